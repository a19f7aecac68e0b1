#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace tambrel {

/// A stretch of text in one style.
struct TextRun {
    std::string text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    /// Relative to the label's font size.
    float scale = 1;
    std::optional<Color> color;
};

/// Splits a text at the tags that `TextStyle::richText` lists. A tag that is never closed holds to the end.
std::vector<TextRun> parseRichText(std::string_view text, float fontSize);

}  // namespace tambrel
