#include "engine/ui/pointer_events.h"

namespace tambrel {

void EventTrigger::onPointer(PointerEventType type, const PointerEventData& data) {
    // A callback may add entries.
    for (const Entry& entry : std::vector(entries)) {
        if (entry.type == type) entry.callback(data);
    }
}

}  // namespace tambrel
