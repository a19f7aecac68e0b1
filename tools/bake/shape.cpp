/*
 * Builds surfaces from points and faces, and measures, copies and transforms them. makeSolid first
 * gathers the area vector of each face and the faces around each point, then derives corner
 * normals from both. It keeps a face whole only if it is convex and flat, and clips ears off it
 * otherwise. A Shape shares its solids as const, so mapped and transformed change copies and leave
 * other holders untouched.
 */
#include "bake/shape.h"

#include <algorithm>

namespace tambrel::bake {
namespace {

// Positive where the outline turns the way of a convex one.
float turnAt(Vec3 before, Vec3 corner, Vec3 after, Vec3 normal) {
    return glm::dot(glm::cross(corner - before, after - corner), normal);
}

bool isConvex(const Polygon& polygon, Vec3 normal) {
    const auto& corners = polygon.corners;
    const std::size_t count = corners.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3 after = corners[(i + 2) % count].position;
        if (turnAt(corners[i].position, corners[(i + 1) % count].position, after, normal) < -NO_AREA)
            return false;
    }
    return true;
}

// Measures the distance of each corner from the plane through the first one, so the normal must
// have length one.
bool isFlat(const Polygon& polygon, Vec3 normal) {
    return std::ranges::all_of(polygon.corners, [&](const Vertex& corner) {
        return std::abs(glm::dot(corner.position - polygon.corners[0].position, normal)) < 2e-6f;
    });
}

// A corner on the edge of the triangle blocks it too, but one at the same position as a, b or c
// does not.
bool isEar(const std::vector<Vertex>& corners, Vec3 a, Vec3 b, Vec3 c, Vec3 normal) {
    if (turnAt(a, b, c, normal) <= NO_AREA) return false;
    return std::ranges::none_of(corners, [&](const Vertex& other) {
        const Vec3 p = other.position;
        return p != a && p != b && p != c && turnAt(a, b, p, normal) >= -NO_AREA &&
               turnAt(b, c, p, normal) >= -NO_AREA && turnAt(c, a, p, normal) >= -NO_AREA;
    });
}

// Clips the ear with the shortest cut each time, which keeps slivers rare.
void addAsTriangles(std::vector<Vertex> corners, Vec3 normal, Solid& solid) {
    while (corners.size() >= 3) {
        const std::size_t count = corners.size();
        std::size_t best = count;
        float shortest = INFINITE;
        for (std::size_t i = 0; i < count; ++i) {
            const Vec3 before = corners[(i + count - 1) % count].position;
            const Vec3 after = corners[(i + 1) % count].position;
            const float cut = glm::distance(before, after);
            if (cut < shortest && isEar(corners, before, corners[i].position, after, normal)) {
                best = i;
                shortest = cut;
            }
        }
        // No ear is left, as when the remaining corners lie in a line. They are dropped, and best
        // is no valid index here.
        if (best == count) return;
        solid.push_back({{corners[(best + count - 1) % count], corners[best], corners[(best + 1) % count]}});
        corners.erase(corners.begin() + best);
    }
}

Vec3 direction(Vec3 v) {
    const float length = glm::length(v);
    return length > 0 ? v / length : UP;
}

}  // namespace

Vec3 Polygon::areaVector() const {
    Vec3 sum{};
    // A fan from the first corner. In a concave polygon the parts that lie outside count as
    // negative and cancel; fewer than three corners give zero.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        const Vec3 origin = corners[0].position;
        sum += glm::cross(corners[i - 1].position - origin, corners[i].position - origin);
    }
    return sum;
}

Bounds Polygon::bounds() const {
    Bounds bounds;
    for (const Vertex& corner : corners) bounds.include(corner.position);
    return bounds;
}

void Polygon::flip() {
    std::ranges::reverse(corners);
    for (Vertex& corner : corners) corner.normal = -corner.normal;
}

void Shape::add(Solid solid) {
    if (!solid.empty()) solids.push_back(std::make_shared<const Solid>(std::move(solid)));
}

Bounds Shape::bounds() const {
    Bounds bounds;
    for (const auto& solid : solids) bounds.include(boundsOf(*solid));
    return bounds;
}

int Shape::triangleCount() const {
    int count = 0;
    forEachPolygon([&](const Polygon& polygon) { count += static_cast<int>(polygon.corners.size()) - 2; });
    return count;
}

Shape Shape::mapped(const std::function<void(Polygon&)>& change) const {
    Shape result;
    for (const auto& solid : solids) {
        Solid copy = *solid;
        std::ranges::for_each(copy, change);
        result.add(std::move(copy));
    }
    return result;
}

Shape Shape::transformed(const Mat4& transform) const {
    // The inverse transpose keeps normals at right angles to the surface under uneven scale. With
    // x doubled, the slope (1, -1, 0) becomes (2, -1, 0) and its normal (1, 1, 0) points along
    // (0.5, 1, 0). The matrix must be invertible.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(transform)));
    const bool mirrors = glm::determinant(glm::mat3(transform)) < 0;
    return mapped([&](Polygon& polygon) {
        for (Vertex& corner : polygon.corners) {
            corner.position = transform * Vec4{corner.position, 1};
            corner.normal = direction(forNormals * corner.normal);
        }
        // A mirror turns clockwise corners counter-clockwise, and reversing them restores the
        // front. The normals are already right, so flip would be wrong here.
        if (mirrors) std::ranges::reverse(polygon.corners);
    });
}

Solid makeSolid(std::span<const Vertex> points, std::span<const Face> faces, float creaseDegrees) {
    Solid flat(faces.size());
    std::vector<Vec3> areas;
    std::vector<std::vector<int>> facesAtPoint(points.size());
    for (std::size_t i = 0; i < faces.size(); ++i) {
        for (const int point : faces[i]) {
            // An index out of range, negative ones included, throws here, before the unchecked
            // reads of points and, further down, of facesAtPoint.
            facesAtPoint.at(point).push_back(static_cast<int>(i));
            flat[i].corners.push_back(points[point]);
        }
        areas.push_back(flat[i].areaVector());
    }

    // The small allowance lets faces in one plane count as smooth despite rounding, even with a
    // crease of 0 degrees.
    const float smoothCosine = std::cos(creaseDegrees * DEG_TO_RAD) - 1e-4f;
    Solid solid;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const float area = glm::length(areas[i]);
        if (area < NO_AREA) continue;
        const Vec3 normal = areas[i] / area;
        for (std::size_t corner = 0; corner < faces[i].size(); ++corner) {
            Vec3 sum{};
            for (const int other : facesAtPoint[faces[i][corner]]) {
                const Vec3 relative = areas[other] / area;
                const float weight = glm::length(relative);
                // Compares the angle without normalising relative, whose length is weight. The
                // pull grows with weight to the power of 1.5, so a neighbour four times as large
                // as this face pulls eight times as hard. The face itself is in the list too, with
                // weight 1.
                if (glm::dot(relative, normal) >= smoothCosine * weight) sum += relative * std::sqrt(weight);
            }
            flat[i].corners[corner].normal = direction(sum);
        }

        if (isConvex(flat[i], normal) && isFlat(flat[i], normal)) {
            solid.push_back(std::move(flat[i]));
        } else {
            addAsTriangles(std::move(flat[i].corners), normal, solid);
        }
    }
    return solid;
}

// Mixed normals come out shorter than one, hence direction; opposite ones that cancel halfway give
// UP.
Vertex blend(const Vertex& from, const Vertex& to, float t) {
    return {glm::mix(from.position, to.position, t), direction(glm::mix(from.normal, to.normal, t)),
            glm::mix(from.color, to.color, t), glm::mix(from.uv, to.uv, t)};
}

Bounds boundsOf(const Solid& solid) {
    Bounds bounds;
    for (const Polygon& polygon : solid) bounds.include(polygon.bounds());
    return bounds;
}

}  // namespace tambrel::bake
