#pragma once

#include "engine/ui/graphic.h"

namespace tambrel {

/// A sprite, or without one a plain rectangle of the graphic's colour.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillFrom { Left, Right, Bottom, Top };

    std::shared_ptr<Texture> sprite;
    Type type = Type::Simple;
    /// Simple and filled: the sprite keeps its shape, as large as fits the rectangle.
    bool preserveAspect = false;
    /// Sliced: the left, bottom, right and top edges that do not stretch, in canvas units.
    Vec4 border{};
    /// Sliced: the sprite's pixels for each canvas unit.
    float pixelsPerUnit = 2;
    /// Filled: the fraction that shows, and the side it grows from.
    float fillAmount = 1;
    FillFrom fillFrom = FillFrom::Left;

    void draw(Brush& brush, const Rect& rect) override;
    void describe(Fields& fields) override {
        Graphic::describe(fields);
        fields("sprite", sprite);                                          // a path: "Sprites/card"
        fields.choice("imageType", type, {"Simple", "Sliced", "Filled"});  // simple unless given
        fields("preserveAspect", preserveAspect);                          // false unless given
        fields("border", border);                                          // {left, bottom, right, top}
        fields("pixelsPerUnit", pixelsPerUnit);                            // 2 unless given
        fields("fillAmount", fillAmount);                                  // 0…1
        fields.choice("fillFrom", fillFrom, {"Left", "Right", "Bottom", "Top"});  // left unless given
    }
};

/// A texture, such as a camera's target, stretched over the rectangle. Without one it draws nothing.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;

    void draw(Brush& brush, const Rect& rect) override;
    void describe(Fields& fields) override {
        Graphic::describe(fields);
        fields("texture", texture);  // a resource path
    }
};

}  // namespace tambrel
