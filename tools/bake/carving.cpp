#include "bake/carving.h"

#include <algorithm>
#include <span>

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

// A sheet with a front and a back is closed by the measure above, and yet it encloses nothing.
bool enclosesVolume(const Solid& solid) {
    constexpr float LEAST_SHARE_OF_BOX = 0.01f;
    const Bounds bounds = boundsOf(solid);
    const Vec3 size = bounds.size();
    const Vec3 middle = bounds.center();
    float volume = 0;
    for (const Polygon& face : solid)
        volume += glm::dot(face.corners[0].position - middle, face.areaVector()) / 6;
    return volume > LEAST_SHARE_OF_BOX * size.x * size.y * size.z;
}

// A solid that can bury another, with the tree of its space made when first asked for.
struct Burier {
    const Solid* solid;
    Bounds bounds;
    std::unique_ptr<Partition> space;

    const Partition& partition() {
        if (!space) space = std::make_unique<Partition>(*solid);
        return *space;
    }
};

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

Shape withoutBuried(const Shape& shape, const std::function<bool(int material)>& isOpaque) {
    std::vector<Bounds> bounds;
    std::vector<std::optional<Burier>> buriers;
    for (const auto& solid : shape.solids) {
        bounds.push_back(boundsOf(*solid));
        const bool opaque =
            std::ranges::all_of(*solid, [&](const Polygon& face) { return isOpaque(face.material); });
        const bool buries = !solid->empty() && opaque && isClosed(*solid) && enclosesVolume(*solid);
        buriers.push_back(buries ? std::optional<Burier>{{solid.get(), bounds.back(), nullptr}}
                                 : std::nullopt);
    }

    // A face is dropped whole or kept whole: cutting off what is buried of it would leave seams in what is
    // seen, and more triangles than it saves.
    const auto isBuried = [&](const Polygon& face, std::size_t owner, std::span<const std::size_t> nearby) {
        Solid pieces{face};
        const Bounds faceBounds = face.bounds();
        for (const std::size_t j : nearby) {
            Burier& burier = *buriers[j];
            if (pieces.empty()) break;
            if (!touch(faceBounds, burier.bounds)) continue;
            // Of two faces in one plane that face one way, the earlier solid's stays.
            const SurfaceRule rule{j < owner ? Side::Inside : Side::Outside, Side::Inside};
            Solid outside;
            for (const Polygon& piece : pieces)
                burier.partition().collect(piece, Side::Outside, rule, outside);
            pieces = std::move(outside);
        }
        return pieces.empty();
    };

    Shape result;
    std::vector<std::size_t> nearby;
    for (std::size_t i = 0; i < shape.solids.size(); ++i) {
        const Solid& solid = *shape.solids[i];
        nearby.clear();
        for (std::size_t j = 0; j < buriers.size(); ++j) {
            if (buriers[j] && buriers[j]->solid != &solid && touch(bounds[i], buriers[j]->bounds))
                nearby.push_back(j);
        }
        Solid kept;
        std::ranges::copy_if(solid, std::back_inserter(kept),
                             [&](const Polygon& face) { return !isBuried(face, i, nearby); });
        if (kept.size() == solid.size()) {
            result.solids.push_back(shape.solids[i]);
        } else {
            result.add(std::move(kept));
        }
    }
    return result;
}

Shape withoutUndersides(const Shape& shape, float height, float radius) {
    constexpr float FACING_DOWN = -0.999f;
    const auto isHidden = [&](const Polygon& face) {
        const Vec3 area = face.areaVector();
        if (area.y > FACING_DOWN * glm::length(area)) return false;
        return std::ranges::all_of(face.corners, [&](const Vertex& corner) {
            const Vec3 p = corner.position;
            return p.y <= height && p.x * p.x + p.z * p.z <= radius * radius;
        });
    };
    Shape result;
    for (const auto& solid : shape.solids) {
        if (std::ranges::none_of(*solid, isHidden)) {
            result.solids.push_back(solid);
            continue;
        }
        Solid kept;
        std::ranges::copy_if(*solid, std::back_inserter(kept),
                             [&](const Polygon& face) { return !isHidden(face); });
        if (!kept.empty()) result.add(std::move(kept));
    }
    return result;
}

}  // namespace tambrel::bake
