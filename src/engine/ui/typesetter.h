#pragma once

#include <string>

#include "engine/core/bitmap.h"
#include "engine/math/geometry.h"

namespace tambrel {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text is set. Lengths are in canvas units.
struct TextStyle {
    float fontSize = 32;
    /// Above zero: the text shrinks from `fontSize` as far as this to fit its box without breaking a word.
    float minFontSize = 0;
    bool bold = false;
    bool wrap = true;
    /// Reads the tags b, i, u, s, br, color=#RRGGBB[AA] or a colour's name, and size=N or N%. Anything else
    /// in angle brackets is text.
    bool richText = true;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float outlineWidth = 0;
    Color outlineColor = BLACK;
    /// Where a copy in the outline's colour lies behind the text; zero for none.
    Vec2 shadowOffset{};

    bool operator==(const TextStyle&) const = default;
};

/// A text as up to three pictures of one size. Those that would show nothing are empty.
struct SetText {
    /// In white, to be tinted: the letters that no tag colours.
    Bitmap letters;
    /// The other letters, in their tags' colours.
    Bitmap coloredLetters;
    /// In white: the shape of outline and shadow.
    Bitmap backing;
    /// Where the pictures lie, in pixels from the bottom left of the box.
    Rect place;
    /// The size that fitting chose.
    float fontSize = 0;
    int lineCount = 0;
    bool fits = true;
    int missingGlyphs = 0;
    /// Where the next letter would go, in pixels from the bottom left of the box.
    Rect caret;
};

/// Shapes and rasterises text. The fonts are opened by the first `set`.
namespace Typesetter {

/// A tag such as "en", "ja", "ko", "zh-cn" or "zh-tw". It picks the regional forms of Han characters.
void setLanguage(std::string tag);
const std::string& language();

/// Sets UTF-8 text in a box of canvas units, at `scale` pixels for each unit.
SetText set(std::string_view text, const TextStyle& style, Vec2 box, float scale);

}  // namespace Typesetter
}  // namespace tambrel
