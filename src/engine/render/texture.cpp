/*
 * Loads PNG pictures and keeps them compressed, decoding at each `read` and uploading at the first
 * `gpu` call. Loaded textures are shared through a table of weak pointers, which keeps none of
 * them alive.
 */
#include "engine/render/texture.h"

#include <mutex>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/gpu/texture_pixels.h"

namespace tambrel {
namespace {

constexpr int MAX_SIDE = 16384;

void reportDamage(const std::string& name) {
    Log::error("The picture '" + name + "' is damaged");
}

/// Stays compressed, since a scene names far more pictures than it shows.
class PngTexture : public Texture {
public:
    PngTexture(Bytes png, const PngHeader& header)
        : Texture(Vec2i{header.width, header.height}), png_(std::move(png)) {
        // Judged by the header alone: a picture with an alpha channel counts as not opaque even if
        // every pixel is solid.
        opaque_ = !header.hasAlpha;
    }

    Bitmap read() const override {
        if (auto bitmap = decodePng(png_)) return std::move(*bitmap);
        reportDamage(name);
        return {width(), height()};
    }

private:
    Bytes png_;
};

}  // namespace

Texture::Texture(Bitmap bitmap) : bitmap_(bitmap.pixels.empty() ? Bitmap{1, 1} : std::move(bitmap)) {
    // Read from `bitmap_`, since the parameter may have been moved from; an empty bitmap has
    // become 1 by 1.
    size_ = {bitmap_.width, bitmap_.height};
    opaque_ = std::ranges::all_of(bitmap_.pixels, [](Pixel pixel) { return pixel.a == 255; });
}

Texture::Texture(Vec2i size) : size_(size) {}

// Defined here because the header only declares `GpuTexture`, which `unique_ptr` must see in full
// to delete.
Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::load(std::string_view resourcePath) {
    static std::mutex mutex;
    static std::map<std::string, std::weak_ptr<Texture>> loaded;
    // Held through the whole load, so two threads asking for one path get the same texture.
    const std::scoped_lock lock{mutex};

    const std::string path{resourcePath};
    // An expired or failed entry is empty, so the next request reads the file again.
    if (auto texture = loaded[path].lock()) return texture;

    auto png = Resources::loadBytes(path, ".png");
    if (!png) return nullptr;
    const auto header = readPngHeader(*png);
    if (!header) {
        reportDamage(path);
        return nullptr;
    }
    auto texture = std::make_shared<PngTexture>(std::move(*png), *header);
    texture->name = path;
    loaded[path] = texture;
    return texture;
}

GpuTexture& Texture::gpu() const {
    if (!gpu_ || !gpu_->texture) gpu_ = Gpu::upload(*this);
    return *gpu_;
}

RenderTexture::RenderTexture(int width, int height, int depth, int samples)
    : Texture(glm::clamp(Vec2i{width, height}, 1, MAX_SIDE)), depth(depth), samples(samples) {}

Bitmap RenderTexture::read() const {
    return Gpu::readBack(*this);
}

}  // namespace tambrel
