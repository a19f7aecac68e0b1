/*
 * Writes eased values to scene objects and materials. Each method needs a live target, which
 * `eval` checks before `apply`.
 */
#include "zelm/tween_kinds.h"

#include "engine/render/material.h"

namespace tambrel::ZelmTween {

void TweenPos::apply(float progress) const {
    const Vec3 position = valueAt(progress);
    local ? transform->setLocalPosition(position) : transform->setPosition(position);
}

void TweenRot::apply(float progress) const {
    const Quat rotation = slerpUnclamped(start, end, progress);
    local ? transform->setLocalRotation(rotation) : transform->setRotation(rotation);
}

Color TweenMatCol::currentValue() const {
    // `lock()` gives null once the material is gone.
    return material.lock()->color;
}

void TweenMatCol::apply(float progress) const {
    material.lock()->color = valueAt(progress);
}

void TweenAnchorPos::apply(float progress) const {
    // Blending both legs and then their results gives the curve: from (0, 0) by (1, 2) to (2, 0),
    // halfway is (1, 1).
    const Vec2 from = controlPoint ? lerpUnclamped(start, *controlPoint, progress) : start;
    const Vec2 to = controlPoint ? lerpUnclamped(*controlPoint, end, progress) : end;
    transform->setAnchoredPosition(lerpUnclamped(from, to, progress));
}

}  // namespace tambrel::ZelmTween
