/*
 * Moves a value a share of the way to its target, and lands on it exactly once the rest is
 * negligible.
 */
#include "engine/core/time.h"
#include "level/collecting/collection_state.h"

namespace tambrel {
namespace {

template <class Value>
Value blend(Value current, Value target, float slowdownFactor, float deltaTime) {
    if (deltaTime < 0) deltaTime = Time::deltaTime();
    // With a slowdown of 0.16 and a frame of 0.016 seconds this is 10, so a step from 0 toward 100
    // gives 10.
    const float frames = deltaTime == 0 ? slowdownFactor : slowdownFactor / deltaTime;
    return (target + current * (frames - 1)) / frames;
}

}  // namespace

float weightedAverage(float current, float target, float slowdownFactor, float deltaTime) {
    const float result = blend(current, target, slowdownFactor, deltaTime);
    // The tolerance grows with the values, as float precision coarsens: near 300 it is at least
    // 0.0003.
    const float tolerance = std::max(1e-6f * std::max(std::abs(result), std::abs(target)), 8 * EPSILON);
    return std::abs(target - result) < tolerance ? target : result;
}

Vec2 weightedAverage(Vec2 current, Vec2 target, float slowdownFactor, float deltaTime) {
    const Vec2 result = blend(current, target, slowdownFactor, deltaTime);
    return isZero(target - result) ? target : result;
}

}  // namespace tambrel
