#pragma once

#include <glm/glm.hpp>

#include "engine/math/scalar.h"

namespace tambrel {

// The world is left-handed: x right, y up, z forward. GLM leaves a vector without an initialiser
// uninitialised, so write `Vec3 v{};`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Mat4 = glm::mat4;

/// Red, green and blue in sRGB, and straight alpha.
using Color = glm::vec4;

inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color CLEAR{0, 0, 0, 0};

/// A vector no longer than this has no direction.
inline constexpr float TINY_LENGTH = 0.00001f;

template <glm::length_t N>
float squaredLength(const glm::vec<N, float>& v) {
    return glm::dot(v, v);
}

/// Of unit length, or zero for a vector too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> normalized(const glm::vec<N, float>& v) {
    const float length = glm::length(v);
    return length > TINY_LENGTH ? v / length : glm::vec<N, float>{};
}

template <glm::length_t N>
bool isZero(const glm::vec<N, float>& v) {
    return squaredLength(v) < TINY_LENGTH * TINY_LENGTH;
}

template <glm::length_t N>
bool isFinite(const glm::vec<N, float>& v) {
    return !glm::any(glm::isnan(v)) && !glm::any(glm::isinf(v));
}

/// The part of `v` along `onto`; zero when `onto` is.
Vec3 project(Vec3 v, Vec3 onto);
/// `v` without its part along `normal`.
Vec3 projectOnPlane(Vec3 v, Vec3 normal);

/// In degrees, 0…180.
float angleBetween(Vec3 a, Vec3 b);
/// In degrees, positive counterclockwise.
float signedAngle(Vec2 from, Vec2 to);

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance);
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

/// Conversions of red, green and blue; alpha stays.
Vec4 toLinear(Color color);
Color toSrgb(Vec4 linear);

}  // namespace tambrel
