#include "engine/render/texture.h"

#include <epoxy/gl.h>

#include <mutex>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/gpu/device.h"

namespace tambrel {
namespace {

constexpr int MAX_SIDE = 16384;
/// No draw reads this unit, so an upload in the middle of one disturbs nothing.
constexpr GLenum UPLOAD_UNIT = GL_TEXTURE7;

// Filtering premultiplied pixels keeps the colour of clear ones out of the edges.
void premultiply(std::vector<Pixel>& pixels) {
    for (Pixel& pixel : pixels) pixel = Pixel{(glm::ivec3{pixel} * int{pixel.a} + 127) / 255, pixel.a};
}

void straighten(std::vector<Pixel>& pixels) {
    for (Pixel& pixel : pixels) {
        const int alpha = pixel.a;
        if (alpha == 0 || alpha == 255) continue;
        pixel = Pixel{glm::min((glm::ivec3{pixel} * 255 + alpha / 2) / alpha, 255), alpha};
    }
}

Bitmap halved(const Bitmap& whole) {
    Bitmap half{std::max(whole.width / 2, 1), std::max(whole.height / 2, 1)};
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            glm::ivec4 sum{0};
            int count = 0;
            for (int v = y * whole.height / half.height; v < (y + 1) * whole.height / half.height; ++v) {
                for (int u = x * whole.width / half.width; u < (x + 1) * whole.width / half.width;
                     ++u, ++count)
                    sum += glm::ivec4{whole.at(u, v)};
            }
            half.at(x, y) = Pixel{(sum + count / 2) / count};
        }
    }
    return half;
}

// A software driver would compile shaders for this and wait for the frame so far.
void uploadMipmaps(Bitmap bitmap) {
    for (int level = 1; bitmap.pixels.size() > 1; ++level) {
        bitmap = halved(bitmap);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, bitmap.pixels.data());
    }
}

}  // namespace

Texture::Texture(Bitmap bitmap) : bitmap_(bitmap.pixels.empty() ? Bitmap{1, 1} : std::move(bitmap)) {
    size_ = {bitmap_.width, bitmap_.height};
    opaque_ = std::ranges::all_of(bitmap_.pixels, [](Pixel pixel) { return pixel.a == 255; });
}

Texture::Texture(Vec2i size) : size_(size) {}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::load(std::string_view resourcePath) {
    static std::mutex mutex;
    static std::map<std::string, std::weak_ptr<Texture>> loaded;
    const std::scoped_lock lock{mutex};

    const std::string path{resourcePath};
    if (auto texture = loaded[path].lock()) return texture;

    const auto png = Resources::loadBytes(path, ".png");
    if (!png) return nullptr;
    auto bitmap = decodePng(*png);
    if (!bitmap) {
        Log::error("The picture '" + path + "' is damaged");
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(std::move(*bitmap));
    texture->name = path;
    loaded[path] = texture;
    return texture;
}

GpuTexture& Texture::gpu() const {
    if (gpu_ && gpu_->texture) return *gpu_;

    gpu_ = std::make_unique<GpuTexture>();
    gpu_->texture = Gpu::Name{Gpu::Name::Kind::Texture};
    glActiveTexture(UPLOAD_UNIT);
    glBindTexture(GL_TEXTURE_2D, gpu_->texture);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);

    const bool isPicture = !bitmap_.pixels.empty();
    Bitmap bitmap = isPicture ? bitmap_ : Bitmap{size_.x, size_.y};
    if (isPicture && !opaque_) premultiply(bitmap.pixels);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_.x, size_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    gpu_->mipmapped = isPicture && mipmaps;
    if (gpu_->mipmapped) uploadMipmaps(std::move(bitmap));
    glBindTexture(GL_TEXTURE_2D, 0);
    return *gpu_;
}

RenderTexture::RenderTexture(int width, int height, int depth, int samples)
    : Texture(glm::clamp(Vec2i{width, height}, 1, MAX_SIDE)), depth(depth), samples(samples) {}

Bitmap RenderTexture::read() const {
    Gpu::bindTarget(*this);
    Bitmap bitmap = Gpu::readPixels(size_);
    straighten(bitmap.pixels);
    return bitmap;
}

}  // namespace tambrel
