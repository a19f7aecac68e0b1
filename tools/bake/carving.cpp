#include "bake/carving.h"

#include <algorithm>

namespace tambrel::bake {
namespace {

constexpr float THICKNESS = 5e-6f;

enum class Side { Outside, Inside };

Plane3 planeOf(const Polygon& polygon) {
    const Vec3 normal = glm::normalize(polygon.areaVector());
    return {normal, -glm::dot(normal, polygon.corners[0].position)};
}

bool touch(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max + THICKNESS)) &&
           glm::all(glm::lessThanEqual(b.min, a.max + THICKNESS));
}

// Adds what lies before and behind the plane to those lists. False for a polygon that lies in it.
bool split(const Polygon& polygon, const Plane3& plane, Solid& before, Solid& behind) {
    const auto height = [&](const Vertex& corner) {
        const float exact = glm::dot(plane.normal, corner.position) + plane.distance;
        return std::abs(exact) < THICKNESS ? 0 : exact;
    };
    const auto& corners = polygon.corners;
    const bool rises = std::ranges::any_of(corners, [&](const Vertex& v) { return height(v) > 0; });
    const bool sinks = std::ranges::any_of(corners, [&](const Vertex& v) { return height(v) < 0; });
    if (!rises && !sinks) return false;
    if (rises != sinks) {
        (rises ? before : behind).push_back(polygon);
        return true;
    }

    Polygon upper{{}, polygon.material};
    Polygon lower = upper;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vertex& next = corners[(i + 1) % corners.size()];
        const float from = height(corners[i]);
        const float to = height(next);
        if (from >= 0) upper.corners.push_back(corners[i]);
        if (from <= 0) lower.corners.push_back(corners[i]);
        if (from * to < 0) {
            upper.corners.push_back(blend(corners[i], next, from / (from - to)));
            lower.corners.push_back(upper.corners.back());
        }
    }
    if (glm::length(upper.areaVector()) > NO_AREA) before.push_back(std::move(upper));
    if (glm::length(lower.areaVector()) > NO_AREA) behind.push_back(std::move(lower));
    return true;
}

// Where a polygon that lies in a solid's own surface belongs.
struct SurfaceRule {
    Side facingOut;
    Side facingIn;
};

// The space that a closed solid fills, as a tree of its faces' planes.
class Partition {
public:
    explicit Partition(Solid faces) {
        // Large faces first: they are flat, and split little.
        const auto largest = std::ranges::max_element(
            faces, {}, [](const Polygon& face) { return squaredLength(face.areaVector()); });
        plane_ = planeOf(*largest);
        faces.erase(largest);

        Solid before;
        Solid behind;
        for (const Polygon& face : faces) split(face, plane_, before, behind);
        if (!before.empty()) before_ = std::make_unique<Partition>(std::move(before));
        if (!behind.empty()) behind_ = std::make_unique<Partition>(std::move(behind));
    }

    // Adds the pieces on the wanted side. True when that is the whole polygon, which then stays in one piece.
    bool collect(const Polygon& polygon, Side wanted, SurfaceRule rule, Solid& pieces) const {
        Solid before;
        Solid behind;
        if (!split(polygon, plane_, before, behind)) {
            const bool facesOut = glm::dot(polygon.areaVector(), plane_.normal) > 0;
            const Side side = facesOut ? rule.facingOut : rule.facingIn;
            (side == Side::Outside ? before : behind).push_back(polygon);
        }

        const std::size_t first = pieces.size();
        const auto descend = [&](const Solid& half, const Partition* next, Side leaf) {
            if (half.empty()) return true;
            if (next) return next->collect(half[0], wanted, rule, pieces);
            if (leaf == wanted) pieces.push_back(half[0]);
            return leaf == wanted;
        };
        const bool allBefore = descend(before, before_.get(), Side::Outside);
        const bool allBehind = descend(behind, behind_.get(), Side::Inside);
        if (!allBefore || !allBehind) return false;
        pieces.resize(first);
        pieces.push_back(polygon);
        return true;
    }

private:
    Plane3 plane_;
    std::unique_ptr<Partition> before_;
    std::unique_ptr<Partition> behind_;
};

// The faces of a closed surface cancel out. A decal or a sheet has no inside that would need walls.
bool isClosed(const Solid& solid) {
    Vec3 sum{};
    float area = 0;
    for (const Polygon& face : solid) {
        sum += face.areaVector();
        area += glm::length(face.areaVector());
    }
    return glm::length(sum) < area * 0.02f;
}

// The solid's faces on the kept side of the tool, closed by the tool's faces inside the solid.
Solid carve(const Solid& solid, const Solid& tool, Side kept) {
    const Bounds toolBounds = boundsOf(tool);
    const Partition toolSpace(tool);
    Solid result;
    for (const Polygon& face : solid) {
        if (touch(face.bounds(), toolBounds)) {
            toolSpace.collect(face, kept, {Side::Inside, Side::Outside}, result);
        } else if (kept == Side::Outside) {
            result.push_back(face);
        }
    }

    if (!isClosed(solid)) return result;

    const Partition solidSpace(solid);
    Solid walls;
    for (const Polygon& face : tool)
        solidSpace.collect(face, Side::Inside, {Side::Outside, Side::Outside}, walls);
    for (Polygon& wall : walls) {
        if (kept == Side::Outside) wall.flip();
        if (wall.material == UNPAINTED) {
            wall.material = solid[0].material;
            for (Vertex& corner : wall.corners) corner.color = solid[0].corners[0].color;
        }
        result.push_back(std::move(wall));
    }
    return result;
}

}  // namespace

Shape cut(const Shape& shape, const Shape& tool) {
    Shape result;
    for (const auto& solid : shape.solids) {
        const Bounds bounds = boundsOf(*solid);
        Solid rest = *solid;
        for (const auto& blade : tool.solids) {
            if (!rest.empty() && touch(bounds, boundsOf(*blade))) rest = carve(rest, *blade, Side::Outside);
        }
        result.add(std::move(rest));
    }
    return result;
}

Shape clip(const Shape& shape, const Shape& tool) {
    Shape result;
    for (const auto& solid : shape.solids) {
        for (const auto& mould : tool.solids) {
            if (touch(boundsOf(*solid), boundsOf(*mould))) result.add(carve(*solid, *mould, Side::Inside));
        }
    }
    return result;
}

}  // namespace tambrel::bake
