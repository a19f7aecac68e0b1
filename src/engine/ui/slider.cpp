/*
 * Maps a finger's place on the track to a value, and the value back to the anchors of fill and
 * handle. Press and hold share `onPointerHeld`, and their changes pass through `setValue`.
 */
#include "engine/ui/slider.h"

namespace tambrel {

void Slider::setValue(float value) {
    // If the limits are reversed, `minValue` wins.
    value = std::max(minValue, std::min(value, maxValue));
    if (value == value_) return;
    value_ = value;
    onValueChanged.invoke(value);
}

void Slider::onPointerHeld(const PointerEventData& data) {
    if (!isInteractable()) return;
    const RectTransform* track = rectTransformOf(handle ? *handle->object()->parent() : *object());
    const Rect rect = track->rect();
    const int axis = vertical ? 1 : 0;
    if (rect.size[axis] <= 0) return;
    // On a track from -100 to 100, a finger at 50 is 150 along, or 0.75, which gives 7.5 between 0
    // and 10. Beyond the ends `setValue` clamps.
    const float along = track->screenToLocal(data.position)[axis] - rect.min[axis];
    setValue(lerp(minValue, maxValue, along / rect.size[axis]));
}

void Slider::refreshLook() {
    // An empty range would divide by zero, so it shows as 0.
    const float fraction = maxValue > minValue ? clamp01((value_ - minValue) / (maxValue - minValue)) : 0;
    const auto at = [&](float along, float across) {
        return vertical ? Vec2{across, along} : Vec2{along, across};
    };
    if (fill) fill->setAnchors(at(0, 0), at(fraction, 1));
    if (handle) handle->setAnchors(at(fraction, 0.5f), at(fraction, 0.5f));
}

}  // namespace tambrel
