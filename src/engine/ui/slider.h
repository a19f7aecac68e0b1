#pragma once

#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace tambrel {

/// A number chosen along a track. The track is the rectangle of the handle's parent, or else the slider's.
class Slider : public Selectable {
public:
    UiEvent<float> onValueChanged;
    float minValue = 0;
    float maxValue = 1;
    /// From bottom to top instead of from left to right.
    bool vertical = false;
    /// The slider sets the anchors of these two.
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;

    float value() const { return value_; }
    /// Clamps the value, and tells the listeners when it changes.
    void setValue(float value);

    void onPointerHeld(const PointerEventData& data) override;
    void refreshLook() override;
    void describe(Fields& fields) override {
        Selectable::describe(fields);
        fields("minValue", minValue);       // 0 unless given
        fields("maxValue", maxValue);       // 1 unless given
        fields("value", value_);            // 0 unless given
        fields("vertical", vertical);       // false unless given
        fields.optional("fill", fill);      // stretched over its parent up to the value
        fields.optional("handle", handle);  // anchored in its parent at the value
    }

private:
    void pressed(const PointerEventData& data) override { onPointerHeld(data); }

    float value_ = 0;
};

}  // namespace tambrel
