#pragma once

#include <functional>
#include <memory>
#include <span>

#include "engine/render/mesh.h"

namespace tambrel::bake {

inline constexpr int UNPAINTED = -1;
/// The length of an area vector below which a polygon is taken for a line or a point.
inline constexpr float NO_AREA = 1e-11f;

/// Convex, and clockwise seen from its front.
struct Polygon {
    std::vector<Vertex> corners;
    int material = UNPAINTED;

    /// Along the front normal, and twice as long as the area.
    Vec3 areaVector() const;
    Bounds bounds() const;
    void flip();
};

/// A surface. Only a closed one can carve.
using Solid = std::vector<Polygon>;

/// Solids that may overlap. They are shared and never changed, so joining shapes is cheap.
struct Shape {
    std::vector<std::shared_ptr<const Solid>> solids;

    void add(Solid solid);
    Bounds bounds() const;
    int triangleCount() const;

    /// A copy with every polygon changed.
    Shape mapped(const std::function<void(Polygon&)>& change) const;
    Shape transformed(const Mat4& transform) const;

    template <class Visit>
    void forEachPolygon(Visit visit) const {
        for (const auto& solid : solids) {
            for (const Polygon& polygon : *solid) visit(polygon);
        }
    }
};

/// Indexes of points, clockwise seen from the front. It need not be convex.
using Face = std::vector<int>;

/// Faces that meet at less than `creaseDegrees` are shaded as one curved surface. Large faces outweigh small
/// ones, so that a bevel rounds an edge and leaves the walls beside it flat.
Solid makeSolid(std::span<const Vertex> points, std::span<const Face> faces, float creaseDegrees);

Vertex blend(const Vertex& from, const Vertex& to, float t);
Bounds boundsOf(const Solid& solid);

}  // namespace tambrel::bake
