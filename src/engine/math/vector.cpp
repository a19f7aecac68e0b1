/*
 * Splits vectors along a direction, measures angles, steps points towards a target and converts
 * colours between sRGB and linear light. The steps keep no state of their own: a caller of
 * `smoothDamp` must hand back the same velocity each time.
 */
#include "engine/math/vector.h"

namespace tambrel {

Vec3 project(Vec3 v, Vec3 onto) {
    const float squared = squaredLength(onto);
    return squared < EPSILON ? Vec3{} : onto * glm::dot(v, onto) / squared;
}

Vec3 projectOnPlane(Vec3 v, Vec3 normal) {
    return v - project(v, normal);
}

float angleBetween(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(squaredLength(a) * squaredLength(b));
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine just past 1, where `acos` has no answer.
    return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * RAD_TO_DEG;
}

float signedAngle(Vec2 from, Vec2 to) {
    return angleBetween({from, 0}, {to, 0}) * sign(from.x * to.y - from.y * to.x);
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance) {
    const Vec3 way = target - current;
    const float squared = squaredLength(way);
    // A negative `maxDistance` moves away from the target, so its square must not count as being
    // within reach.
    if (squared == 0 || (maxDistance >= 0 && squared <= maxDistance * maxDistance)) return target;
    return current + way / std::sqrt(squared) * maxDistance;
}

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec3 offset = current - target;
    const Vec3 drift = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * drift) * decay;

    const Vec3 result = target + (offset + drift) * decay;
    // The new offset pointing against the old one means that the step went past the target; it
    // then stops there, at rest.
    if (glm::dot(offset, result - target) >= 0) return result;
    velocity = {};
    return target;
}

Vec4 toLinear(Color color) {
    const auto channel = [](float c) {
        // The curve is a straight line near black and a power above it: 0.5 becomes about 0.214.
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

Color toSrgb(Vec4 linear) {
    const auto channel = [](float c) {
        return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
    };
    return {channel(linear.r), channel(linear.g), channel(linear.b), linear.a};
}

}  // namespace tambrel
