/*
 * Judges whether a sound's recorded samples hold enough movement, by summing the steps between
 * neighbours against its threshold.
 */
#include "level/elements/motion_sound.h"

namespace tambrel {

bool hasCurrentChanged(const AnimationSound& sound) {
    const float newest = sound.values[decrementPointer(sound.pointer)];
    if (newest <= 0.01f || newest >= 0.99f) return false;
    return sound.travel([](float a, float b) { return std::abs(b - a); }) > sound.requiredDiff;
}

bool hasPositionChanged(const MovementSound& sound) {
    // A step of length 0.01 adds 0.01.
    return sound.travel([](Vec3 a, Vec3 b) { return squaredLength(b - a) * 100; }) > sound.requiredDiff;
}

}  // namespace tambrel
