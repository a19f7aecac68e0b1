#pragma once

#include <array>

#include "engine/math/geometry.h"

namespace tambrel {

struct Triangle {
    std::array<Vec3, 3> corners;

    /// Out of the front, and twice as long as the area.
    Vec3 normal() const { return glm::cross(corners[1] - corners[0], corners[2] - corners[0]); }
    Vec3 closestTo(Vec3 point) const;
};

// How far a ray, or the centre of a sphere moving along it, goes before it meets something; `INFINITE` when
// it never does. These are closed forms, because sliders stop a ten-thousandth short of what they hit.

/// 0 from inside.
float distanceToBounds(const Ray& ray, const Bounds& bounds, float margin);
/// Never from inside.
float distanceToSphere(const Ray& ray, Vec3 center, float radius);
/// From either side, for a sphere that does not touch the triangle at first. What lies beyond `limit`
/// may count as missed.
float distanceToTriangle(const Ray& ray, float radius, const Triangle& triangle, float limit = INFINITE);

}  // namespace tambrel
