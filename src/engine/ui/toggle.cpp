/*
 * Stores the new value before telling listeners, and mirrors it in the checkmark.
 */
#include "engine/ui/toggle.h"

namespace tambrel {

void Toggle::setOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    onValueChanged.invoke(on);
}

void Toggle::refreshLook() {
    if (checkmark) checkmark->enabled = isOn_;
}

}  // namespace tambrel
