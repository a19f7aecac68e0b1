#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/bitmap.h"
#include "engine/math/vector.h"

namespace tambrel {

struct GpuTexture;

/// A picture in sRGB that can be drawn; a sprite is just a texture. It reaches the graphics device at its
/// first draw, so making one needs no context. Set the options before then.
class Texture {
public:
    explicit Texture(Bitmap bitmap);
    Texture(const Texture&) = delete;
    virtual ~Texture();

    /// "<resourcePath>.png" of the content folder, shared by all who hold it. None if it is missing, or no
    /// PNG, which is logged. Its pixels are decoded when needed; damaged ones are logged then, and clear.
    static std::shared_ptr<Texture> load(std::string_view resourcePath);

    int width() const { return size_.x; }
    int height() const { return size_.y; }
    Vec2i size() const { return size_; }
    /// Whether it is known to hide all that lies behind it.
    bool isOpaque() const { return opaque_; }

    /// The pixels, with straight alpha.
    virtual Bitmap read() const { return bitmap_; }

    /// The resource path of a loaded texture.
    std::string name;
    /// Off for pictures that are only drawn at their own size, such as text.
    bool mipmaps = true;
    /// Tiles beyond its edges.
    bool repeats = false;

    /// For the renderer: the device's copy, made now if need be.
    GpuTexture& gpu() const;

protected:
    explicit Texture(Vec2i size);

    Vec2i size_;
    bool opaque_ = false;

private:
    Bitmap bitmap_;
    mutable std::unique_ptr<GpuTexture> gpu_;
};

/// A texture that cameras and passes draw into. It starts clear, and its storage is made at its first use.
class RenderTexture : public Texture {
public:
    /// A side below 1 becomes 1.
    RenderTexture(int width, int height, int depth = 0, int samples = 1);

    /// Waits for the drawing and copies the result.
    Bitmap read() const override;
    /// For whoever draws into it.
    void setOpaque(bool opaque) { opaque_ = opaque; }

    /// Bits of its own depth buffer. With 0, a camera draws elsewhere and copies the picture here.
    int depth;
    /// Above 1, cameras smooth their edges as well as the quality level allows.
    int samples;
};

}  // namespace tambrel
