/*
 * Turns a rectangle into brush fills. `Image::draw` sends a sliced sprite to `drawSliced`, which
 * lays nine cells. Everything else becomes one fill, first fitted to the sprite's shape if asked,
 * then cropped to the filled part. `RawImage` stretches its texture over the whole rectangle.
 */
#include "engine/ui/image.h"

#include "engine/render/texture.h"
#include "engine/ui/brush.h"

namespace tambrel {
namespace {

// Takes the smaller of the two ratios, so neither side overflows. A 50 by 50 shape in a 200 by 100
// box scales by min(4, 2) = 2 and sits centred at 100 by 100.
Rect fitted(const Rect& box, Vec2 shape) {
    const Vec2 size = shape * std::min(box.size.x / shape.x, box.size.y / shape.y);
    return {box.center() - size * 0.5f, size};
}

Rect filledPart(Image::FillFrom from, float amount) {
    switch (from) {
        case Image::FillFrom::Left: return {{0, 0}, {amount, 1}};
        case Image::FillFrom::Right: return {{1 - amount, 0}, {amount, 1}};
        case Image::FillFrom::Bottom: return {{0, 0}, {1, amount}};
        case Image::FillFrom::Top: return {{0, 1 - amount}, {1, amount}};
    }
    return Brush::WHOLE;
}

void drawSliced(Brush& brush, const Rect& rect, const Image& image, Vec2 spriteSize) {
    const Vec2 low{image.border[0], image.border[1]};
    const Vec2 high{image.border[2], image.border[3]};
    // In a rectangle too small for its corners they shrink evenly, and so stay round.
    const Vec2 room = rect.size / glm::max(low + high, TINY_LENGTH);
    // Never above 1, so borders do not grow. Borders of 20 and 20 in a width of 30 give 0.75: each
    // becomes 15 and the middle column has no width.
    const float shrink = std::min({1.0f, room.x, room.y});
    // Canvas units to fractions of the sprite. A border of 16 at 2 pixels per unit on a sprite 128
    // wide cuts at 0.25. These cuts ignore `shrink`, so a shrunken corner still shows its whole
    // picture.
    const Vec2 toUv = image.pixelsPerUnit / spriteSize;

    const std::array cuts{rect.min, rect.min + low * shrink, rect.max() - high * shrink, rect.max()};
    const std::array uvCuts{Vec2{0}, low * toUv, 1.0f - high * toUv, Vec2{1}};
    const auto cell = [](const std::array<Vec2, 4>& lines, int x, int y) {
        const Vec2 min{lines[x].x, lines[y].y};
        return Rect{min, Vec2{lines[x + 1].x, lines[y + 1].y} - min};
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x)
            brush.fill(cell(cuts, x, y), image.color, image.sprite, cell(uvCuts, x, y));
    }
}

}  // namespace

void Image::draw(Brush& brush, const Rect& rect) {
    // Without a sprite the shape is the rectangle's own, so `preserveAspect` changes nothing.
    const Vec2 spriteSize = sprite ? Vec2{sprite->size()} : rect.size;
    if (type == Type::Sliced && sprite) return drawSliced(brush, rect, *this, spriteSize);

    const Rect whole = preserveAspect ? fitted(rect, spriteSize) : rect;
    const Rect part = type == Type::Filled ? filledPart(fillFrom, clamp01(fillAmount)) : Brush::WHOLE;
    // The same part crops both the rectangle and the sprite, so a partial fill uncovers the
    // picture instead of squeezing it.
    brush.fill({whole.min + whole.size * part.min, whole.size * part.size}, color, sprite, part);
}

void RawImage::draw(Brush& brush, const Rect& rect) {
    if (texture) brush.fill(rect, color, texture);
}

}  // namespace tambrel
