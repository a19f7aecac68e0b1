/*
 * Builds quaternions from angles, axes and directions, turns them back into angles and blends
 * them. A direction or axis too short to normalise yields no rotation instead of invalid numbers.
 * As a quaternion and its negative are the same rotation, blends and comparisons have to allow for
 * either sign.
 */
#include "engine/math/rotation.h"

namespace tambrel {

Quat euler(Vec3 degrees) {
    // The rightmost factor acts first.
    return angleAxis(degrees.y, UP) * angleAxis(degrees.x, RIGHT) * angleAxis(degrees.z, FORWARD);
}

Quat euler(float x, float y, float z) {
    return euler({x, y, z});
}

Vec3 eulerDegrees(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Never negative, so pitch comes out within 90° of level and a steeper one returns as an equal
    // rotation with other angles: (100, 0, 0) reads back as (80, 180, 180).
    const double cosPitch = std::hypot(m[2].x, m[2].z);
    glm::dvec3 radians{std::atan2(-m[2].y, cosPitch), 0, 0};
    if (cosPitch > 1e-5) {
        radians.y = std::atan2(m[2].x, m[2].z);
        radians.z = std::atan2(m[0].y, m[1].y);
    } else {
        // Looking straight up or down, yaw and roll are one turn; yaw takes all of it.
        radians.y = std::atan2(-m[0].z, m[0].x);
    }

    Vec3 degrees = glm::degrees(radians);
    for (int axis = 0; axis < 3; ++axis) {
        // Rounding noise just below zero must not read as a full turn.
        degrees[axis] = degrees[axis] < -0.0001f ? degrees[axis] + 360 : std::max(degrees[axis], 0.0f);
    }
    return degrees;
}

Quat angleAxis(float degrees, Vec3 axis) {
    if (isZero(axis)) return NO_ROTATION;
    return glm::angleAxis(degrees * DEG_TO_RAD, normalized(axis));
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    if (isZero(forward)) return NO_ROTATION;
    forward = normalized(forward);
    Vec3 right = normalized(glm::cross(up, forward));
    // With `up` along `forward` the cross product vanishes. Any axis well away from `forward` then
    // serves to find a right.
    if (isZero(right)) right = normalized(projectOnPlane(std::abs(forward.x) < 0.9f ? RIGHT : UP, forward));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat nlerp(Quat from, Quat to, float t) {
    return nlerpUnclamped(from, to, clamp01(t));
}

Quat nlerpUnclamped(Quat from, Quat to, float t) {
    // A negative dot product means that `to` is written with the sign that leads the long way
    // round.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - t) + to * t);
}

Quat slerp(Quat from, Quat to, float t) {
    return slerpUnclamped(from, to, clamp01(t));
}

Quat slerpUnclamped(Quat from, Quat to, float t) {
    // GLM's `slerp` flips the sign for the shorter way by itself.
    return glm::normalize(glm::slerp(from, to, t));
}

float angleBetween(Quat a, Quat b) {
    const float dot = std::abs(glm::dot(a, b));
    // The dot product is the cosine of half the angle. The cut-off, at about 0.16°, also keeps a
    // product rounded above 1 away from `acos`.
    return dot > 0.999999f ? 0 : 2 * std::acos(dot) * RAD_TO_DEG;
}

bool isFinite(Quat rotation) {
    return isFinite(Vec4{rotation.x, rotation.y, rotation.z, rotation.w});
}

Mat4 composeTransform(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns applies the scale along the object's own axes, before the rotation.
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0},
            Vec4{position, 1}};
}

}  // namespace tambrel
