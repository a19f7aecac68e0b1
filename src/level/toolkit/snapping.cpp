/*
 * Drags or turns a part as usual, then plays it on its own once it is past a threshold and no
 * longer focused.
 */
#include "level/level.h"

namespace tambrel {
namespace {

constexpr float RIM_RADIUS = 0.1f;

bool snapToEnd(Level& level, AnimatedElement* part, float threshold) {
    // A part exactly at the threshold stays. Clearing usable below makes later calls return false,
    // so true is reported once for as long as the part stays unusable.
    if (part->current <= threshold || !part->usable || part == level.focused) return false;

    level.play(part);
    part->usable = false;
    return true;
}

}  // namespace

bool Level::dragSnapToEnd(AnimatedElement* target, float snapTreshold) {
    dragLinear(target);
    return snapToEnd(*this, target, snapTreshold);
}

bool Level::rotateAboveSnapToEnd(AnimatedElement* target, float speed, float snapTreshold) {
    rotateAbove(target, speed);
    return snapToEnd(*this, target, snapTreshold);
}

bool Level::rotateFacingSnapToEnd(AnimatedElement* target, Vec3 rotationAxis, float speed,
                                  float snapTreshold) {
    rotateFacing(target, rotationAxis, RIM_RADIUS, speed);
    return snapToEnd(*this, target, snapTreshold);
}

}  // namespace tambrel
