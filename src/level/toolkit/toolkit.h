#pragma once

#include "engine/core/time.h"
#include "level/level.h"

// What the gestures share.
namespace tambrel::Toolkit {

/// The finger is held or let go in this frame, and it is on `part` or that does not matter.
inline bool isHandling(const Level& level, const Element* part, bool overrideFocusedCheck) {
    return level.currentEvent != InteractionEvent::Update && (overrideFocusedCheck || level.focused == part);
}

/// How much AR mode has shrunk the model.
inline float arScale(const Level& level) {
    return level.inArMode() ? level.levelGO->localScale().y : 1;
}

/// Where the finger is on a plane, or where it touched down if it points past the plane.
inline Vec3 fingerOnPlane(const Level& level, Vec3 point, Vec3 normal) {
    return Plane3::through(point, normal)
        .cast(level.pointerRay())
        .value_or(level.pointerDownPositionWorldSpace);
}

/// How far something goes in this frame.
inline float stepAt(float speed) {
    return std::isinf(speed) ? speed : speed * Time::deltaTime();
}

}  // namespace tambrel::Toolkit
