#pragma once

#include "engine/scene/object.h"

namespace tambrel {

/// Activates or deactivates the object of a part of the interface.
inline void show(const Component* part, bool shown = true) {
    part->object()->setActive(shown);
}

inline void hide(const Component* part) {
    show(part, false);
}

inline bool isShown(const Component* part) {
    return part->object()->activeSelf();
}

}  // namespace tambrel
