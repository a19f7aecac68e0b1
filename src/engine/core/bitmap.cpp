/*
 * Converts bitmaps to PNG bytes and back through libpng's simplified API. Both directions pass
 * rows bottom up, so a round trip keeps the picture upright. Failures that libpng reports come
 * back as an empty result, not as an exception.
 */
#include "engine/core/bitmap.h"

#include <png.h>

namespace tambrel {
namespace {

// A negative stride tells libpng that the bottom row comes first.
int bottomUpStride(const Bitmap& bitmap) {
    // Counted in 8-bit channels, which here equal bytes: a width of 3 gives -12.
    return -bitmap.width * static_cast<int>(sizeof(Pixel));
}

}  // namespace

Bytes encodePng(const Bitmap& bitmap) {
    if (bitmap.pixels.empty()) return {};
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width),
                    .height = static_cast<png_uint_32>(bitmap.height),
                    .format = PNG_FORMAT_RGBA};
    // An upper bound. The write sets `size` to the bytes really used, and the resize trims to
    // that.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    Bytes png(size);
    const bool written = png_image_write_to_memory(&image, png.data(), &size, 0, bitmap.pixels.data(),
                                                   bottomUpStride(bitmap), nullptr);
    png.resize(written ? size : 0);
    return png;
}

std::optional<Bitmap> decodePng(ByteSpan png, int maxSide) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return std::nullopt;
    // Checked before any pixels are allocated. Leaving here skips `png_image_finish_read`, which
    // would have freed the image, so it is freed by hand.
    if (std::max(image.width, image.height) > static_cast<png_uint_32>(maxSide)) {
        png_image_free(&image);
        return std::nullopt;
    }

    // Replaces the file's own format, so that grey, palette and 16-bit pictures are converted to
    // `Pixel` too.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), bottomUpStride(bitmap), nullptr)) {
        return std::nullopt;
    }
    return bitmap;
}

std::optional<PngHeader> readPngHeader(ByteSpan png) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return std::nullopt;
    const PngHeader header{static_cast<int>(image.width), static_cast<int>(image.height),
                           (image.format & PNG_FORMAT_FLAG_ALPHA) != 0};
    png_image_free(&image);
    return std::max(header.width, header.height) <= MAX_PNG_SIDE ? std::optional{header} : std::nullopt;
}

}  // namespace tambrel
