/*
 * Gates pointer events by the control's own flag and the groups above it, then passes presses and
 * clicks on to the derived control. The flags are read afresh at each event, so a control switched
 * off between press and click gets no click.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"

namespace tambrel {

bool Selectable::isInteractable() const {
    for (const Object* above = object(); above; above = above->parent()) {
        const auto* group = above->get<CanvasGroup>();
        if (group && group->enabled && !group->interactable) return false;
    }
    return interactable;
}

bool Selectable::isPressed() const {
    return EventSystem::isPressing(object()) && isInteractable();
}

void Selectable::onPointer(PointerEventType type, const PointerEventData& data) {
    if (!isInteractable()) return;
    if (type == PointerEventType::Down) {
        // Selected first, so that `pressed` already finds this control selected.
        EventSystem::setSelected(this);
        pressed(data);
    } else if (type == PointerEventType::Click) {
        clicked(data);
    }
}

}  // namespace tambrel
