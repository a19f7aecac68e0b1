#pragma once

#include <span>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/render/texture.h"

namespace tambrel {

struct PaintVertex {
    /// In pixels from the bottom left.
    Vec2 position{};
    Vec2 uv{};
    /// Multiplies the texture.
    Color color = WHITE;
};

/// Lets paint through as far as a texture is opaque, and none outside it.
struct PaintMask {
    /// None for a solid shape.
    std::shared_ptr<const Texture> texture;
    /// Where the texture's bottom left corner lies, and its bottom and left edges from there, in pixels.
    Vec2 origin{};
    Vec2 right{1, 0};
    Vec2 up{0, 1};

    bool operator==(const PaintMask&) const = default;
};

/// Paints flat triangles in the order given, blended in sRGB. Calls with the same texture, clip and mask are
/// drawn together, at the latest when the painter ends. Where a texture is none, the paint is plain.
class Painter {
public:
    /// On the screen.
    Painter();
    /// On a texture, which must outlive the painter.
    explicit Painter(RenderTexture& target);
    Painter(const Painter&) = delete;
    ~Painter();

    /// Three vertices a triangle, wound either way.
    void triangles(std::shared_ptr<const Texture> texture, std::span<const PaintVertex> vertices);
    /// Corners in order round the edge. An upright, untinted quad of an opaque texture is a plain copy.
    void quad(std::shared_ptr<const Texture> texture, const std::array<PaintVertex, 4>& corners);
    void image(std::shared_ptr<const Texture> texture, const Rect& rect, Color color = WHITE,
               const Rect& uv = {{0, 0}, {1, 1}});
    void fill(const Rect& rect, Color color) { image(nullptr, rect, color); }
    /// Paints every pixel of the target in an opaque colour, as a fill of the whole would, but without a
    /// shader, which a software driver would first have to compile.
    void clear(Color color);

    /// Both hold for what is painted from now on.
    void setClip(std::optional<Rect> clip);
    void setMask(std::optional<PaintMask> mask);

    /// Draws what is waiting.
    void flush();

private:
    /// `copy` is the rectangle of a lone quad that needs neither tint nor blending.
    void draw(const std::optional<Rect>& copy);

    RenderTexture* target_ = nullptr;
    std::shared_ptr<const Texture> texture_;
    std::optional<Rect> clip_;
    std::optional<PaintMask> mask_;
    std::vector<PaintVertex> vertices_;
};

}  // namespace tambrel
