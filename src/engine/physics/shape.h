#pragma once

#include <functional>

#include "engine/physics/collider.h"
#include "engine/physics/sweep.h"

namespace tambrel {

struct Surface;

/// The triangles of a box or mesh collider, placed in the world. Good while the collider does not change.
class Shape {
public:
    using Visit = std::function<void(const Triangle&)>;

    /// For a collider that is no sphere and whose bounds are not empty.
    Shape(const Collider& collider, const Mat4& localToWorld);

    /// Convex, with an inside.
    bool isSolid() const;
    /// Of a solid.
    std::vector<Vec3> corners() const;

    void forEachTriangle(const Visit& visit) const;
    /// At least those that come within `radius` of the segment.
    void forTrianglesNear(Vec3 from, Vec3 to, float radius, const Visit& visit) const;

private:
    Triangle placed(const Triangle& local) const;

    const Surface* surface_;
    Mat4 toWorld_;
    float determinant_;
};

/// The hull of some points, grown by a radius.
struct Convex {
    std::vector<Vec3> points;
    float radius = 0;
};

/// How far one would have to move to be clear of the other; 0 when it is.
float penetrationDepth(const Convex& a, const Convex& b);

}  // namespace tambrel
