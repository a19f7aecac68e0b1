/*
 * Computes how far a ray or moving sphere goes before it meets a box, a sphere or a triangle, and
 * which point of a triangle is nearest to another point. The triangle test tries the face first
 * and then falls back on the corners and edges, which both reduce to the ray against sphere test.
 * That test takes the ray's direction to have length 1. A miss is `INFINITE`, so results can be
 * combined by taking the least.
 */
#include "engine/physics/sweep.h"

namespace tambrel {
namespace {

/// As a share of a triangle's size; no ray slips between two neighbours.
constexpr float SEAM = 0.0001f;

// Looks along the normal and asks whether the point is on the inner side of all three edges. With
// corners (0, 0, 0), (1, 0, 0) and (0, 1, 0), a point at y = -0.00005 still passes the first edge,
// and one at y = -0.001 does not. A triangle without area accepts every point, so callers must
// rule that out.
bool liesOver(const Triangle& triangle, Vec3 normal, Vec3 point) {
    const float least = -SEAM * squaredLength(normal);
    for (int i = 0; i < 3; ++i) {
        const Vec3 from = triangle.corners[i];
        const Vec3 to = triangle.corners[(i + 1) % 3];
        if (glm::dot(glm::cross(to - from, point - from), normal) < least) return false;
    }
    return true;
}

/// To the side of the cylinder around an edge.
float distanceToEdge(const Ray& ray, float radius, Vec3 from, Vec3 to) {
    const Vec3 edge = to - from;
    const float edgeSquared = squaredLength(edge);
    // An edge without length has no direction to flatten along; the spheres at the corners cover
    // it.
    if (edgeSquared == 0) return INFINITE;

    // Seen along the edge, the cylinder is a circle.
    const auto flatten = [&](Vec3 v) { return v - edge * (glm::dot(v, edge) / edgeSquared); };
    const Vec3 across = flatten(ray.direction);
    const float speed = glm::length(across);
    if (speed < TINY_LENGTH) return INFINITE;
    // The flattened direction is brought to length 1 for the sphere test, and the result is
    // divided by `speed` to get back to the real ray. At speed 0.5, a flat distance of 1 is 2
    // along the ray.
    const float distance =
        distanceToSphere({flatten(ray.origin - from), across / speed}, Vec3{}, radius) / speed;
    if (distance == INFINITE) return INFINITE;

    // Past either end of the edge, the sphere at that corner takes over. `along` carries a factor
    // of the edge's length, hence the comparison with its square.
    const float along = glm::dot(ray.at(distance) - from, edge);
    return along >= 0 && along <= edgeSquared ? distance : INFINITE;
}

/// Whether the sphere meets a ball around the triangle within the limit: a cheap way out for most triangles.
bool mayReach(const Ray& ray, float radius, const Triangle& triangle, float limit) {
    const auto& [a, b, c] = triangle.corners;
    const Vec3 middle = (a + b + c) / 3.0f;
    const float reach = radius + std::sqrt(std::max({squaredLength(a - middle), squaredLength(b - middle),
                                                     squaredLength(c - middle)}));
    // The point of the path nearest to the middle, kept between the start and the limit.
    const float passing = std::max(0.0f, std::min(glm::dot(middle - ray.origin, ray.direction), limit));
    return squaredLength(ray.at(passing) - middle) <= reach * reach;
}

}  // namespace

Vec3 Triangle::closestTo(Vec3 point) const {
    const Vec3 n = normal();
    const float squared = squaredLength(n);
    if (squared > 0 && liesOver(*this, n, point))
        return point - n * (glm::dot(point - corners[0], n) / squared);

    Vec3 closest = corners[0];
    for (int i = 0; i < 3; ++i) {
        const Vec3 edge = corners[(i + 1) % 3] - corners[i];
        // Skipped because it would divide by zero. Its ends are still covered by the other edges
        // or by the first corner.
        if (edge == Vec3{}) continue;
        const Vec3 onEdge =
            corners[i] + edge * clamp01(glm::dot(point - corners[i], edge) / squaredLength(edge));
        if (squaredLength(onEdge - point) < squaredLength(closest - point)) closest = onEdge;
    }
    return closest;
}

// Narrows the stretch of the ray that is inside the box, axis by axis. From x = -2 at speed 1, a
// box from 0 to 1 with margin 0.5 is entered at 1.5 and left at 3.5. A box behind the ray has a
// negative `leave`, so it is missed. The grown box keeps square corners, so near them the result
// can come before a sphere would touch.
float distanceToBounds(const Ray& ray, const Bounds& bounds, float margin) {
    float enter = 0;
    float leave = INFINITE;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = bounds.min[axis] - margin - ray.origin[axis];
        const float high = bounds.max[axis] + margin - ray.origin[axis];
        const float speed = ray.direction[axis];
        if (speed == 0) {
            if (low > 0 || high < 0) return INFINITE;
            continue;
        }
        enter = std::max(enter, (speed > 0 ? low : high) / speed);
        leave = std::min(leave, (speed > 0 ? high : low) / speed);
    }
    return enter <= leave ? enter : INFINITE;
}

// Goes to the point of the ray nearest to the centre, then back by half the chord. With the centre
// 5 ahead and 3 aside and a radius of 5, that is 5 - sqrt(25 - 9) = 1.
float distanceToSphere(const Ray& ray, Vec3 center, float radius) {
    const float nearest = glm::dot(center - ray.origin, ray.direction);
    const float halfChordSquared = radius * radius - squaredLength(center - ray.at(nearest));
    if (halfChordSquared < 0) return INFINITE;
    const float distance = nearest - std::sqrt(halfChordSquared);
    return distance >= 0 ? distance : INFINITE;
}

float distanceToTriangle(const Ray& ray, float radius, const Triangle& triangle, float limit) {
    if (radius > 0 && !mayReach(ray, radius, triangle, limit)) return INFINITE;

    const Vec3 normal = triangle.normal();
    const float approach = glm::dot(ray.direction, normal);
    if (approach != 0) {
        const float height = glm::dot(ray.origin - triangle.corners[0], normal);
        // The centre stops one radius short of the plane, on the side it comes from. The normal is
        // not of unit length, so the radius is scaled to match. From height 3 straight down with
        // radius 0.5 and a unit normal, this gives (0.5 - 3) / -1 = 2.5.
        const float distance = (-sign(approach) * radius * glm::length(normal) - height) / approach;
        // An approaching sphere cannot reach a corner or edge before it reaches their plane, so
        // nothing nearer is lost.
        if (distance > limit) return INFINITE;
        if (distance >= 0 && liesOver(triangle, normal, ray.at(distance))) return distance;
    }
    if (radius == 0) return INFINITE;

    float distance = INFINITE;
    for (int i = 0; i < 3; ++i) {
        const Vec3 corner = triangle.corners[i];
        distance = std::min({distance, distanceToSphere(ray, corner, radius),
                             distanceToEdge(ray, radius, corner, triangle.corners[(i + 1) % 3])});
    }
    return distance;
}

}  // namespace tambrel
