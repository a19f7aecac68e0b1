#include "engine/render/texture.h"

#include <GLES3/gl3.h>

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
    for (Pixel& pixel : pixels) {
        if (pixel.a != 255) pixel = Pixel{(glm::ivec3{pixel} * int{pixel.a} + 127) / 255, pixel.a};
    }
}

void straighten(std::vector<Pixel>& pixels) {
    for (Pixel& pixel : pixels) {
        const int alpha = pixel.a;
        if (alpha == 0 || alpha == 255) continue;
        pixel = Pixel{glm::min((glm::ivec3{pixel} * 255 + alpha / 2) / alpha, 255), alpha};
    }
}

/// For each pixel of the halved side, the first of the whole side that it averages, and at last the end.
std::vector<int> halvingSteps(int whole) {
    const int half = std::max(whole / 2, 1);
    std::vector<int> steps;
    for (int i = 0; i <= half; ++i) steps.push_back(i * whole / half);
    return steps;
}

Bitmap halved(const Bitmap& whole) {
    const std::vector<int> columns = halvingSteps(whole.width);
    const std::vector<int> rows = halvingSteps(whole.height);
    Bitmap half{static_cast<int>(columns.size()) - 1, static_cast<int>(rows.size()) - 1};
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            glm::ivec4 sum{0};
            for (int v = rows[y]; v < rows[y + 1]; ++v) {
                for (int u = columns[x]; u < columns[x + 1]; ++u) sum += glm::ivec4{whole.at(u, v)};
            }
            const int count = (rows[y + 1] - rows[y]) * (columns[x + 1] - columns[x]);
            half.at(x, y) = Pixel{count == 4 ? (sum + 2) >> 2 : (sum + count / 2) / count};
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

void reportDamage(const std::string& name) {
    Log::error("The picture '" + name + "' is damaged");
}

/// Stays compressed, since a scene names far more pictures than it shows.
class PngTexture : public Texture {
public:
    PngTexture(Bytes png, const PngHeader& header)
        : Texture(Vec2i{header.width, header.height}), png_(std::move(png)) {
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
    if (gpu_ && gpu_->texture) return *gpu_;

    gpu_ = std::make_unique<GpuTexture>();
    gpu_->texture = Gpu::Name{Gpu::Name::Kind::Texture};
    glActiveTexture(UPLOAD_UNIT);
    glBindTexture(GL_TEXTURE_2D, gpu_->texture);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);

    const bool isPicture = !dynamic_cast<const RenderTexture*>(this);
    Bitmap bitmap = isPicture ? read() : Bitmap{size_.x, size_.y};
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
