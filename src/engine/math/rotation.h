#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/vector.h"

namespace tambrel {

/// Constructed as (w, x, y, z).
using Quat = glm::quat;

inline constexpr Quat NO_ROTATION{1, 0, 0, 0};

/// From angles in degrees, applied about z, then x, then y.
Quat euler(Vec3 degrees);
Quat euler(float x, float y, float z);
/// The inverse of `euler`, each angle in 0…360.
Vec3 eulerDegrees(Quat rotation);

Quat angleAxis(float degrees, Vec3 axis);
/// Turns the forward axis onto `forward`, with the up axis as near to `up` as that allows.
Quat lookRotation(Vec3 forward, Vec3 up = UP);

/// Normalised linear and spherical blends, by the shorter way. `t` is clamped unless the name says not.
Quat nlerp(Quat from, Quat to, float t);
Quat nlerpUnclamped(Quat from, Quat to, float t);
Quat slerp(Quat from, Quat to, float t);
Quat slerpUnclamped(Quat from, Quat to, float t);

/// In degrees; 0 for rotations that are all but equal.
float angleBetween(Quat a, Quat b);

bool isFinite(Quat rotation);

struct Pose {
    Vec3 position{};
    Quat rotation = NO_ROTATION;
};

/// Scales, then rotates, then translates.
Mat4 composeTransform(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace tambrel
