#pragma once

#include <optional>

#include "engine/math/vector.h"

namespace tambrel {

struct Ray {
    Vec3 origin{};
    Vec3 direction = FORWARD;  ///< Of unit length.

    Vec3 at(float distance) const { return origin + direction * distance; }
};

/// The points x with normal·x + distance = 0.
struct Plane3 {
    Vec3 normal{};
    float distance = 0;

    static Plane3 through(Vec3 point, Vec3 normal);
    static Plane3 through(Vec3 a, Vec3 b, Vec3 c);

    /// How far along the ray's line the plane lies: negative behind the origin, 0 for a parallel ray.
    float distanceAlong(const Ray& ray) const;
    /// Where the ray meets the plane in front of its origin.
    std::optional<Vec3> cast(const Ray& ray) const;
};

/// An upright rectangle from its bottom left corner.
struct Rect {
    Vec2 min{};
    Vec2 size{};

    Vec2 max() const { return min + size; }
    Vec2 center() const { return min + size * 0.5f; }
    bool contains(Vec2 point) const;
    bool operator==(const Rect&) const = default;
};

/// A box along the axes. It starts empty.
struct Bounds {
    Vec3 min{INFINITE};
    Vec3 max{-INFINITE};

    bool isEmpty() const { return min.x > max.x; }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    void include(Vec3 point);
    void include(const Bounds& other);
    /// The smallest box around this one after the transform.
    Bounds transformed(const Mat4& transform) const;
};

}  // namespace tambrel
