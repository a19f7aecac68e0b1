#pragma once

#include <array>
#include <optional>

#include "bake/shape.h"

namespace tambrel::bake {

/// A shape's triangles in a tree of boxes, for casting millions of rays.
class RayTree {
public:
    struct Hit {
        float distance;
        bool onFront;
        /// The triangle's corners, and the weights of the second and third at the hit.
        const std::array<Vertex, 3>* corners;
        Vec2 weights;
    };

    explicit RayTree(const Shape& shape);

    /// How far behind its origin a ray still meets a front. One that starts in a surface is thus stopped by
    /// it when it heads in, and not when it heads out, whatever the rounding.
    static constexpr float SKIN = 0.0002f;

    std::optional<Hit> cast(const Ray& ray, float reach) const;

private:
    struct Triangle {
        Vec3 origin;
        Vec3 edge1;
        Vec3 edge2;
        int source;
    };

    /// A leaf holds `count` triangles from `first`; a branch has none, and its two nodes from `first`.
    struct Node {
        Bounds bounds;
        int first = 0;
        int count = 0;
    };

    void divide(int node);
    void intersect(const Triangle& triangle, const Ray& ray, float& reach, std::optional<Hit>& nearest) const;

    std::vector<std::array<Vertex, 3>> sources_;
    std::vector<Triangle> triangles_;
    std::vector<Node> nodes_;
};

}  // namespace tambrel::bake
