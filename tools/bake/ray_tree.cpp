/*
 * Cuts a shape's polygons into triangles, groups them into a tree of boxes and finds the nearest
 * triangle along a ray. The constructor fills the triangle list, then divide reorders it in place,
 * so that each leaf owns one consecutive run. A cast walks the boxes with its own stack, and
 * intersect shortens the reach at each hit, which rules out boxes farther off. Hits point into the
 * tree's own corner list, so they must not outlive it.
 */
#include "bake/ray_tree.h"

#include <algorithm>

namespace tambrel::bake {
namespace {

constexpr int LEAF_SIZE = 4;
constexpr int BINS = 12;
// A branch takes one entry off the stack and puts two on, so the stack grows by at most one per
// level.
constexpr int MAX_PENDING_NODES = 256;

float halfSurface(const Bounds& bounds) {
    if (bounds.isEmpty()) return 0;
    const Vec3 size = bounds.size();
    return size.x * size.y + size.y * size.z + size.z * size.x;
}

bool crosses(const Bounds& bounds, Vec3 origin, Vec3 inverseDirection, float reach) {
    const Vec3 a = (bounds.min - origin) * inverseDirection;
    const Vec3 b = (bounds.max - origin) * inverseDirection;
    const Vec3 near = glm::min(a, b);
    const Vec3 far = glm::max(a, b);
    // Starts at -SKIN rather than 0, because intersect accepts fronts that far behind the origin
    // and their boxes must not be skipped.
    const float enters = std::max(std::max(near.x, near.y), std::max(near.z, -RayTree::SKIN));
    const float leaves = std::min(std::min(far.x, far.y), std::min(far.z, reach));
    return enters <= leaves;
}

}  // namespace

RayTree::RayTree(const Shape& shape) {
    shape.forEachPolygon([&](const Polygon& polygon) {
        const auto& corners = polygon.corners;
        for (std::size_t i = 2; i < corners.size(); ++i) {
            const Vec3 origin = corners[0].position;
            // The index into sources_ is kept because divide shuffles triangles_ but leaves
            // sources_ in order. A fan turns five corners into three triangles.
            triangles_.push_back({origin, corners[i - 1].position - origin, corners[i].position - origin,
                                  static_cast<int>(sources_.size())});
            sources_.push_back({corners[0], corners[i - 1], corners[i]});
        }
    });
    if (triangles_.empty()) return;
    nodes_.push_back({{}, 0, static_cast<int>(triangles_.size())});
    divide(0);
}

// Splits where the surface of the halves' boxes, times their triangles, is least.
void RayTree::divide(int node) {
    const auto boundsOf = [](const Triangle& triangle) {
        Bounds bounds;
        for (const Vec3 edge : {Vec3{}, triangle.edge1, triangle.edge2})
            bounds.include(triangle.origin + edge);
        return bounds;
    };
    // Nodes are reached by index throughout, since the push_back calls below may move them.
    const int first = nodes_[node].first;
    const std::span triangles(triangles_.data() + first, nodes_[node].count);
    Bounds centres;
    for (const Triangle& triangle : triangles) {
        nodes_[node].bounds.include(boundsOf(triangle));
        centres.include(boundsOf(triangle).center());
    }
    const Vec3 spread = centres.size();
    const int axis = spread.x > std::max(spread.y, spread.z) ? 0 : spread.y > spread.z ? 1 : 2;
    // Centres that all but coincide stay in one leaf, however many they are; binOf would otherwise
    // divide by about zero.
    if (triangles.size() <= LEAF_SIZE || spread[axis] < 1e-6f) return;

    const auto binOf = [&](const Triangle& triangle) {
        const float share = (boundsOf(triangle).center()[axis] - centres.min[axis]) / spread[axis];
        // With centres from 2 to 8, one at 5 falls in bin 6; the one at 8 gives 12 and is held to
        // 11.
        return std::min(static_cast<int>(share * BINS), BINS - 1);
    };
    std::array<Node, BINS> bins{};
    for (const Triangle& triangle : triangles) {
        Node& bin = bins[binOf(triangle)];
        bin.bounds.include(boundsOf(triangle));
        ++bin.count;
    }
    // The outermost centres land in the first and last bins, so any split leaves triangles on both
    // sides and the recursion ends.
    int bestSplit = 1;
    float leastCost = INFINITE;
    for (int split = 1; split < BINS; ++split) {
        std::array<Node, 2> halves{};
        for (int bin = 0; bin < BINS; ++bin) {
            halves[bin >= split].bounds.include(bins[bin].bounds);
            halves[bin >= split].count += bins[bin].count;
        }
        float cost = 0;
        for (const Node& half : halves) cost += halfSurface(half.bounds) * static_cast<float>(half.count);
        if (cost < leastCost) {
            leastCost = cost;
            bestSplit = split;
        }
    }

    const auto upper =
        std::ranges::partition(triangles, [&](const Triangle& t) { return binOf(t) < bestSplit; });
    const int upperCount = static_cast<int>(upper.size());
    const int lowerCount = nodes_[node].count - upperCount;
    const int children = static_cast<int>(nodes_.size());
    // From here the node is a branch: first now names a node, not a triangle, so the counts had to
    // be taken before.
    nodes_[node].first = children;
    nodes_[node].count = 0;
    nodes_.push_back({{}, first, lowerCount});
    nodes_.push_back({{}, first + lowerCount, upperCount});
    divide(children);
    divide(children + 1);
}

std::optional<RayTree::Hit> RayTree::cast(const Ray& ray, float reach) const {
    std::optional<Hit> nearest;
    if (nodes_.empty()) return nearest;

    // The tiny addend turns a zero component into 1e20 instead of infinity, which times a zero
    // offset would give NaN in crosses.
    const Vec3 inverseDirection = 1.0f / (ray.direction + 1e-20f);
    std::array<int, MAX_PENDING_NODES> pending;
    pending[0] = 0;
    for (int count = 1; count > 0;) {
        const Node& node = nodes_[pending[--count]];
        if (!crosses(node.bounds, ray.origin, inverseDirection, reach)) continue;
        if (node.count == 0) {
            pending.at(count++) = node.first;
            pending.at(count++) = node.first + 1;
        }
        for (int i = 0; i < node.count; ++i) intersect(triangles_[node.first + i], ray, reach, nearest);
    }
    return nearest;
}

void RayTree::intersect(const Triangle& triangle, const Ray& ray, float& reach,
                        std::optional<Hit>& nearest) const {
    const Vec3 across = glm::cross(ray.direction, triangle.edge2);
    const float determinant = glm::dot(triangle.edge1, across);
    if (std::abs(determinant) < 1e-14f) return;

    const Vec3 offset = ray.origin - triangle.origin;
    const float u = glm::dot(offset, across) / determinant;
    if (u < 0 || u > 1) return;
    const Vec3 along = glm::cross(offset, triangle.edge1);
    const float v = glm::dot(ray.direction, along) / determinant;
    const float distance = glm::dot(triangle.edge2, along) / determinant;
    // Positive when the ray runs against the cross product of edge1 and edge2, so the corners'
    // winding decides which side is the front.
    const bool onFront = determinant > 0;
    if (v < 0 || u + v > 1 || distance <= (onFront ? -SKIN : SKIN) || distance >= reach) return;

    reach = distance;
    nearest = Hit{distance, onFront, &sources_[triangle.source], {u, v}};
}

}  // namespace tambrel::bake
