#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace tambrel {

inline constexpr float PI = 3.14159274f;
inline constexpr float DEG_TO_RAD = 0.017453292f;
inline constexpr float RAD_TO_DEG = 57.29578f;
inline constexpr float INFINITE = std::numeric_limits<float>::infinity();
/// The smallest positive float.
inline constexpr float EPSILON = std::numeric_limits<float>::denorm_min();

constexpr float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// +1 for zero and above, -1 below.
constexpr float sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

/// For numbers, vectors and colours.
template <class T>
constexpr T lerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// For numbers, vectors and colours; `t` is clamped to 0…1.
template <class T>
constexpr T lerp(const T& from, const T& to, float t) {
    return lerpUnclamped(from, to, clamp01(t));
}

/// `value` wrapped into 0…`length`.
float repeat(float value, float length);

/// Lands exactly on `target` when that is at most `maxDelta` away.
float moveTowards(float current, float target, float maxDelta);

/// The shortest signed way from one angle to another, in degrees.
float deltaAngle(float from, float to);
float moveTowardsAngle(float current, float target, float maxDelta);

/// One critically damped step that never passes the target.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// The nearest integer; halves go to the even one.
int roundToInt(float value);

}  // namespace tambrel
