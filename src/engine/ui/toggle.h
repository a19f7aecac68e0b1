#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace tambrel {

/// A switch that a click flips.
class Toggle : public Selectable {
public:
    UiEvent<bool> onValueChanged;
    /// Enabled exactly while the toggle is on.
    Graphic* checkmark = nullptr;

    bool isOn() const { return isOn_; }
    /// Tells the listeners when the value changes.
    void setOn(bool on);

    void refreshLook() override;
    void describe(Fields& fields) override {
        Selectable::describe(fields);
        fields("isOn", isOn_);                    // false unless given
        fields.optional("checkmark", checkmark);  // a graphic
    }

private:
    void clicked(const PointerEventData&) override { setOn(!isOn_); }

    bool isOn_ = false;
};

}  // namespace tambrel
