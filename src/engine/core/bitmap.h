#pragma once

#include <glm/gtc/type_precision.hpp>
#include <optional>

#include "engine/core/bytes.h"

namespace tambrel {

/// Red, green, blue and straight alpha.
using Pixel = glm::u8vec4;

/// A picture in memory. Like the screen, it has its origin at the bottom left.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = Pixel{0})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Pixel at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

inline constexpr int MAX_PNG_SIDE = 4096;

/// What a PNG tells before it is decoded.
struct PngHeader {
    int width;
    int height;
    bool hasAlpha;
};

/// Empty for a bitmap without pixels.
Bytes encodePng(const Bitmap& bitmap);
/// Nothing for bytes that are no PNG, or for a picture with a side longer than `maxSide`.
std::optional<Bitmap> decodePng(ByteSpan png, int maxSide = MAX_PNG_SIDE);
/// Likewise.
std::optional<PngHeader> readPngHeader(ByteSpan png);

}  // namespace tambrel
