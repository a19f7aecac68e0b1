#include "engine/render/gpu/texture_pixels.h"

#include <GLES3/gl3.h>
// Only after the core names, which it uses.
#include <GLES2/gl2ext.h>

namespace tambrel::Gpu {
namespace {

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
        place(level, {bitmap.width, bitmap.height}, bitmap.pixels.data(), false);
    }
}

}  // namespace

std::unique_ptr<GpuTexture> upload(const Texture& texture) {
    auto gpu = std::make_unique<GpuTexture>();
    gpu->texture = Name{Name::Kind::Texture};
    glActiveTexture(UPLOAD_UNIT);
    glBindTexture(GL_TEXTURE_2D, gpu->texture);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);

    const Vec2i size = texture.size();
    const bool isPicture = !dynamic_cast<const RenderTexture*>(&texture);
    Bitmap bitmap = isPicture ? texture.read() : Bitmap{size.x, size.y};
    if (isPicture && !texture.isOpaque()) premultiply(bitmap.pixels);
    gpu->inScreenOrder = !isPicture && offersScreenOrder();
    // A render texture starts clear, so the order of its bytes does not matter.
    place(0, size, bitmap.pixels.data(), gpu->inScreenOrder);
    gpu->mipmapped = isPicture && texture.mipmaps;
    if (gpu->mipmapped) uploadMipmaps(std::move(bitmap));
    glBindTexture(GL_TEXTURE_2D, 0);
    return gpu;
}

void place(int level, Vec2i size, const Pixel* pixels, bool inScreenOrder) {
    const GLenum layout = inScreenOrder ? GL_BGRA_EXT : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, level, inScreenOrder ? GL_BGRA_EXT : GL_RGBA8, size.x, size.y, 0, layout,
                 GL_UNSIGNED_BYTE, pixels);
}

Bitmap readBack(const RenderTexture& target) {
    bindTarget(target);
    Bitmap bitmap = readPixels(target.size());
    straighten(bitmap.pixels);
    return bitmap;
}

}  // namespace tambrel::Gpu
