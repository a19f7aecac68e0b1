#pragma once

#include <array>

#include "engine/math/geometry.h"
#include "engine/scene/object.h"

namespace tambrel {

/// The rectangle of an interface object, tied to its parent's rectangle by two anchors.
///
/// Position, rotation and scale stay with the object, whose origin is the rectangle's pivot. Below a canvas,
/// world space is screen pixels from the bottom left and local space is canvas units. The anchored position
/// is the object's local position seen from the anchors, so setting either one changes the other at once.
class RectTransform : public Component {
public:
    /// Fractions of the parent's rectangle. Anchors that lie apart stretch the rectangle with its parent.
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    /// The object's origin, in fractions of this rectangle.
    Vec2 pivot() const { return pivot_; }
    /// How much larger the rectangle is than the span of its anchors.
    Vec2 sizeDelta() const { return sizeDelta_; }
    /// From the anchors to the pivot.
    Vec2 anchoredPosition() const;

    // Each of these keeps the other properties, and the anchored positions of all rectangles below.
    void setAnchors(Vec2 min, Vec2 max);
    void setPivot(Vec2 pivot);
    void setSizeDelta(Vec2 sizeDelta);
    void setAnchoredPosition(Vec2 position);

    /// In the object's own space.
    Rect rect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> worldCorners() const;
    /// A screen point in the object's own space.
    Vec2 screenToLocal(Vec2 screenPoint) const;
    /// False for every point while the object is scaled to nothing.
    bool containsScreenPoint(Vec2 screenPoint) const;

    void describe(Fields& fields) override {
        fields("anchorMin", anchorMin_);        // {x, y}; the parent's centre unless given
        fields("anchorMax", anchorMax_);        // likewise
        fields("pivot", pivot_);                // {x, y}; the centre unless given
        fields("sizeDelta", sizeDelta_);        // {x, y}; 100 by 100 unless given
        fields("anchoredPosition", anchored_);  // {x, y}; leave the object's own position at zero
    }

private:
    Rect parentRect() const;
    Vec2 anchorPoint() const;
    template <class Change>
    void reshape(Change change);

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 sizeDelta_{100};

    // The anchored position last set, which holds exactly for as long as the object stays where that put it.
    Vec2 anchored_{};
    Vec2 placedAt_{};
    const Object* placedUnder_ = nullptr;
};

/// The object's rectangle, which is added if it has none.
RectTransform* rectTransformOf(Object& object);

}  // namespace tambrel
