#pragma once

#include "engine/ui/pointer_events.h"

namespace tambrel {

/// What all controls share. A control is touched through a graphic on its object or below it.
class Selectable : public PointerHandler {
public:
    /// `Shade` draws the control sunken and darker while pressed, and faded while its own flag is off. It
    /// changes neither transform nor colours, so it never fights a tween.
    enum class Transition { None, Shade };

    bool interactable = true;
    Transition transition = Transition::Shade;

    /// The control's own flag and those of all groups on and above its object.
    bool isInteractable() const;
    /// A finger went down on the control and is still over it.
    bool isPressed() const;

    void onPointer(PointerEventType type, const PointerEventData& data) final;
    /// Makes the parts of the control show its value; called before it is drawn.
    virtual void refreshLook() {}
    /// Every frame while this is the control last pressed. True if it wants typed text.
    virtual bool updateSelected() { return false; }

    void describe(Fields& fields) override {
        fields("interactable", interactable);                        // true unless given
        fields.choice("transition", transition, {"None", "Shade"});  // shade unless given
    }

protected:
    // Called only while the control is interactable.
    virtual void pressed(const PointerEventData&) {}
    virtual void clicked(const PointerEventData&) {}
};

}  // namespace tambrel
