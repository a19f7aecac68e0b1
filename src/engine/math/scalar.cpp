/*
 * Wraps, steps and rounds numbers and angles; the angle functions rest on `repeat`, and the
 * damping runs the vector version along x.
 */
#include "engine/math/scalar.h"

#include "engine/math/vector.h"

namespace tambrel {

float repeat(float value, float length) {
    // `floor` rounds down, so negative values wrap upwards as well: -90 in 360 gives 270.
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float moveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + sign(target - current) * maxDelta;
}

float deltaAngle(float from, float to) {
    const float delta = repeat(to - from, 360);
    // From 10 to 350 the wrapped difference is 340, which becomes -20.
    return delta > 180 ? delta - 360 : delta;
}

float moveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = deltaAngle(current, target);
    if (std::abs(delta) < maxDelta) return target;
    // The goal is restated next to `current`, so a step can leave 0…360: from 350 towards 10 by 15
    // gives 365.
    return moveTowards(current, current + delta, maxDelta);
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    Vec3 alongX{velocity, 0, 0};
    const Vec3 result = smoothDamp(Vec3{current, 0, 0}, Vec3{target, 0, 0}, alongX, smoothTime, deltaTime);
    velocity = alongX.x;
    return result.x;
}

int roundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

}  // namespace tambrel
