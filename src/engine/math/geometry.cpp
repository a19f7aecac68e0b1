/*
 * Meets rays with planes and grows, tests and transforms boxes, with empty boxes and parallel rays
 * as the special cases.
 */
#include "engine/math/geometry.h"

namespace tambrel {

Plane3 Plane3::through(Vec3 point, Vec3 normal) {
    const Vec3 unit = normalized(normal);
    return {unit, -glm::dot(unit, point)};
}

Plane3 Plane3::through(Vec3 a, Vec3 b, Vec3 c) {
    return through(a, glm::cross(b - a, c - a));
}

float Plane3::distanceAlong(const Ray& ray) const {
    const float approach = glm::dot(ray.direction, normal);
    // The 0 for a parallel ray is also what makes `cast` report no hit.
    if (std::abs(approach) < 8 * EPSILON) return 0;
    return (-distance - glm::dot(ray.origin, normal)) / approach;
}

std::optional<Vec3> Plane3::cast(const Ray& ray) const {
    const float along = distanceAlong(ray);
    if (along > 0) return ray.at(along);
    return std::nullopt;
}

bool Rect::contains(Vec2 point) const {
    // The far edges are left out, so rectangles side by side never both claim a point on their
    // border.
    return point.x >= min.x && point.y >= min.y && point.x < max().x && point.y < max().y;
}

void Bounds::include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::transformed(const Mat4& transform) const {
    // The infinite corners of an empty box would give a centre that is not a number.
    if (isEmpty()) return {};
    const Vec3 middle = transform * Vec4{center(), 1};
    const Vec3 half = size() * 0.5f;
    Vec3 reach{};
    // Each column is where an axis lands, and its absolute parts add up to the new half size: a
    // unit box turned 45° about z reaches 0.5 · 0.707 twice, 0.707, along x.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3{transform[axis]}) * half[axis];
    return {middle - reach, middle + reach};
}

}  // namespace tambrel
