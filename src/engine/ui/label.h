#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/text_picture.h"

namespace tambrel {

/// Text in the graphic's colour. It is set only when it is drawn and its text, style or size has changed, so
/// assigning the same text, tinting, fading and scaling cost nothing.
class Label : public Graphic {
public:
    Label() { raycastTarget = false; }

    std::string text;
    TextStyle style;
    /// Draws a caret after the text.
    bool showCaret = false;

    void draw(Brush& brush, const Rect& rect) override {
        picture_.draw(brush, rect, text, style, color, showCaret);
    }
    void describe(Fields& fields) override {
        Graphic::describe(fields);
        fields("text", text);                      // UTF-8
        fields("fontSize", style.fontSize);        // in canvas units; the largest size when fitting
        fields("minFontSize", style.minFontSize);  // above zero: shrink as far as this to fit
        fields("bold", style.bold);                // false unless given
        fields("wrap", style.wrap);                // true unless given
        fields("richText", style.richText);        // true unless given
        fields.choice("align", style.align, {"Left", "Center", "Right"});  // centred unless given
        fields.choice("verticalAlign", style.verticalAlign, {"Top", "Middle", "Bottom"});  // likewise
        fields("outlineWidth", style.outlineWidth);                                        // in canvas units
        fields("outlineColor", style.outlineColor);  // of outline and shadow
        fields("shadowOffset", style.shadowOffset);  // {x, y} in canvas units
    }

private:
    TextPicture picture_;
};

}  // namespace tambrel
