#pragma once

#include "engine/ui/rect_transform.h"

namespace tambrel {

class Brush;

/// Something drawn in its object's rectangle. Parents are drawn before children, and children in order.
/// A graphic that is not enabled is neither drawn nor touched, but its children are.
class Graphic : public Component {
public:
    /// Multiplies the graphic's own colours.
    Color color = WHITE;
    /// Whether a touch inside the rectangle stops here.
    bool raycastTarget = true;

    /// The rectangle beside this graphic, which is added if the object has none.
    RectTransform* rectTransform() const { return rectTransformOf(*object()); }

    /// Draws into `rect`, which is in the object's own space.
    virtual void draw(Brush& brush, const Rect& rect) = 0;

    void describe(Fields& fields) override {
        fields("enabled", enabled);              // true unless given
        fields("color", color);                  // {r, g, b, a} in sRGB, 0…1
        fields("raycastTarget", raycastTarget);  // true unless given, but false for a label
    }
};

/// Cuts everything below its object to the object's rectangle, for drawing and for touches. A simple
/// image beside the mask also cuts the drawing to the shape of its sprite.
class Mask : public Component {};

}  // namespace tambrel
