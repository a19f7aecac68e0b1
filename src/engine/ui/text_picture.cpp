/*
 * Draws text from textures that are set again only when text, style, box size, scale or language
 * changes. `draw` refreshes them first, then stacks backing, letters, coloured letters and caret.
 * Colour and caret visibility are applied at drawing time, so changing them sets nothing anew.
 */
#include "engine/ui/text_picture.h"

#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "engine/ui/brush.h"

namespace tambrel {
namespace {

constexpr float CARET_PERIOD = 1;

std::shared_ptr<Texture> textureOf(Bitmap bitmap) {
    // A layer without pixels gets no texture, and `draw` skips it.
    if (bitmap.pixels.empty()) return nullptr;
    auto texture = std::make_shared<Texture>(std::move(bitmap));
    texture->mipmaps = false;
    return texture;
}

}  // namespace

void TextPicture::draw(Brush& brush, const Rect& box, const std::string& text, const TextStyle& style,
                       Color color, bool withCaret) {
    if (text.empty() && !withCaret) return;
    refresh(text, style, box.size, brush.pixelsPerUnit);

    Vec2 origin = box.min;
    if (withCaret) {
        // Keeps the caret in view. In a box 100 wide, a caret ending at 130 moves the text left by
        // 30; one 10 below the bottom moves it up by 10.
        origin += Vec2{std::min(0.0f, box.size.x - caret_.max().x), std::max(0.0f, -caret_.min.y)};
    }
    const Rect place{origin + place_.min, place_.size};
    Brush pen = brush;
    pen.snapToPixel(place.min);

    // Coloured letters carry their own colours, so they take only the alpha.
    const Color fade{1, 1, 1, color.a};
    if (backing_) pen.fill(place, style.outlineColor * fade, backing_);
    if (letters_) pen.fill(place, color, letters_);
    if (coloredLetters_) pen.fill(place, fade, coloredLetters_);
    if (withCaret && repeat(Time::now(), CARET_PERIOD) < CARET_PERIOD / 2) {
        pen.fill({origin + caret_.min, caret_.size}, color);
    }
}

void TextPicture::refresh(const std::string& text, const TextStyle& style, Vec2 boxSize, float scale) {
    if (text == text_ && style == style_ && boxSize == boxSize_ && scale == scale_ &&
        language_ == Typesetter::language()) {
        return;
    }
    text_ = text;
    style_ = style;
    boxSize_ = boxSize;
    scale_ = scale;
    language_ = Typesetter::language();

    SetText set = Typesetter::set(text, style, boxSize, scale);
    letters_ = textureOf(std::move(set.letters));
    coloredLetters_ = textureOf(std::move(set.coloredLetters));
    backing_ = textureOf(std::move(set.backing));
    // The typesetter works in pixels; dividing by the scale gives the canvas units that `draw`
    // adds to the box.
    place_ = {set.place.min / scale, set.place.size / scale};
    caret_ = {set.caret.min / scale, set.caret.size / scale};
}

}  // namespace tambrel
