/*
 * Turns box and mesh colliders into world triangles and measures how deep two convex hulls reach
 * into each other. A `Shape` points to a cached surface in local space and keeps a matrix, so
 * triangles are placed anew at each visit. Surfaces with many triangles also carry a Bullet tree,
 * which narrows the search along a segment. What goes to Bullet is scaled up first, and depths are
 * scaled back on return.
 */
#include "engine/physics/shape.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btConvexHullComputer.h>

#include <map>

#include "engine/render/mesh.h"

namespace tambrel {

/// Triangles in their own space, shared by every collider of the same mesh.
struct Surface {
    // Their order is that of `indexed`, so an index reported by the tree can be used here
    // directly.
    std::vector<Triangle> triangles;
    /// Only a solid has them.
    std::vector<Vec3> corners;
    // The tree keeps a pointer to this, so it must be declared before the tree and be destroyed
    // after it.
    btTriangleMesh indexed;
    /// None for so few triangles that looking at all is faster.
    std::unique_ptr<btBvhTriangleMeshShape> tree;
};

namespace {

/// Bullet's tolerances are made for things of about a unit, and ours are about a hundredth.
constexpr float BULLET_SCALE = 100;
// The unit cube, with its 12 triangles, stays below this and has no tree.
constexpr std::size_t FEW_TRIANGLES = 24;

btVector3 toBullet(Vec3 v) {
    return btVector3(v.x, v.y, v.z) * BULLET_SCALE;
}

/// Several times as fast as the full product, which is not inlined.
inline Vec3 transformed(const Mat4& m, Vec3 p) {
    return m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3];
}

// Adds the triangles in their stored order, which `forTrianglesNear` relies on to turn a tree
// index back into a triangle.
void buildTree(Surface& surface) {
    if (surface.triangles.size() <= FEW_TRIANGLES) return;
    for (const auto& [corners] : surface.triangles)
        surface.indexed.addTriangle(toBullet(corners[0]), toBullet(corners[1]), toBullet(corners[2]));
    surface.tree = std::make_unique<btBvhTriangleMeshShape>(&surface.indexed, false);
}

// Needs at least one point, since it takes the address of the first.
std::unique_ptr<Surface> hullOf(const std::vector<Vec3>& points) {
    btConvexHullComputer hull;
    hull.compute(&points[0].x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);

    // The hull's own vertices are rounded to a grid.
    auto surface = std::make_unique<Surface>();
    auto& corners = surface->corners;
    for (int i = 0; i < hull.vertices.size(); ++i) corners.push_back(points[hull.original_vertex_index[i]]);
    for (int i = 0; i < hull.faces.size(); ++i) {
        // Each face is cut into a fan around its first vertex. For a quad h, p, q, r the edges p-q
        // and q-r give the triangles h, p, q and h, q, r, and the edge that returns to h ends the
        // loop.
        const auto* first = &hull.edges[hull.faces[i]];
        const int hub = first->getSourceVertex();
        for (auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != hub;
             edge = edge->getNextEdgeOfFace())
            surface->triangles.push_back(
                {corners[hub], corners[edge->getSourceVertex()], corners[edge->getTargetVertex()]});
    }
    buildTree(*surface);
    return surface;
}

std::unique_ptr<Surface> makeSurface(const Mesh& mesh, bool convex) {
    std::vector<Vec3> points;
    for (const Vertex& vertex : mesh.vertices) points.push_back(vertex.position);
    // A convex mesh without vertices falls through and gets a surface without corners, which does
    // not count as solid.
    if (convex && !points.empty()) return hullOf(points);

    auto surface = std::make_unique<Surface>();
    const auto corner = [&](std::size_t i) { return points.at(mesh.indices[i]); };
    // One or two indices left over at the end are ignored: 7 indices give 2 triangles. An index
    // beyond the vertices throws from `at`.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        surface->triangles.push_back({corner(i), corner(i + 1), corner(i + 2)});
    buildTree(*surface);
    return surface;
}

const Surface& surfaceOf(const MeshCollider& collider) {
    using Both = std::array<std::unique_ptr<Surface>, 2>;
    // Keys are ordered by owner, so their order holds even after a mesh has died. The weak
    // pointers keep no mesh alive.
    static std::map<std::weak_ptr<Mesh>, Both, std::owner_less<>> made;

    auto found = made.find(collider.mesh);
    if (found == made.end()) {
        // Surfaces of dead meshes are dropped only here, when a new mesh comes in. Those of living
        // meshes stay where they are, so a `Shape` may keep a pointer to one.
        std::erase_if(made, [](const auto& entry) { return entry.first.expired(); });
        found = made.try_emplace(collider.mesh).first;
    }
    // Slot 0 holds the plain triangles and slot 1 the hull, each made when first asked for.
    auto& surface = found->second[collider.convex];
    if (!surface) surface = makeSurface(*collider.mesh, collider.convex);
    return *surface;
}

const Surface& unitCube() {
    static const auto cube =
        hullOf({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}});
    return *cube;
}

btConvexHullShape toBullet(const Convex& convex, Vec3 origin) {
    btConvexHullShape shape;
    // Both shapes of a pair must be given the same origin, or their relative place is lost. One
    // near them keeps the coordinates small and so more precise.
    for (const Vec3 point : convex.points) shape.addPoint(toBullet(point - origin), false);
    // The margin is what grows the hull. It must be set even for a radius of 0, because Bullet's
    // default is not zero.
    shape.setMargin(convex.radius * BULLET_SCALE);
    return shape;
}

}  // namespace

Shape::Shape(const Collider& collider, const Mat4& localToWorld) : toWorld_(localToWorld) {
    if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
        surface_ = &surfaceOf(*mesh);
    } else {
        const Bounds box = collider.localBounds();
        surface_ = &unitCube();
        // Maps the unit cube onto the box. With bounds from -1 to 1, cube corner 0 goes to -1 and
        // corner 1 to -1 + 2 = 1.
        toWorld_ *= composeTransform(box.min, NO_ROTATION, box.size());
    }
    determinant_ = glm::determinant(glm::mat3(toWorld_));
}

bool Shape::isSolid() const {
    return !surface_->corners.empty();
}

std::vector<Vec3> Shape::corners() const {
    std::vector<Vec3> corners = surface_->corners;
    for (Vec3& corner : corners) corner = transformed(toWorld_, corner);
    return corners;
}

Triangle Shape::placed(const Triangle& local) const {
    const auto& [a, b, c] = local.corners;
    Triangle world{transformed(toWorld_, a), transformed(toWorld_, b), transformed(toWorld_, c)};
    // A mirror would turn the fronts inward.
    if (determinant_ < 0) std::swap(world.corners[1], world.corners[2]);
    return world;
}

void Shape::forEachTriangle(const Visit& visit) const {
    for (const Triangle& triangle : surface_->triangles) visit(placed(triangle));
}

void Shape::forTrianglesNear(Vec3 from, Vec3 to, float radius, const Visit& visit) const {
    // A matrix that flattens the shape has determinant 0 and no inverse to carry the segment into
    // local space, so all triangles are visited instead.
    if (!surface_->tree || !std::isnormal(determinant_)) return forEachTriangle(visit);

    struct Finder : btNodeOverlapCallback {
        const Shape& shape;
        const Visit& visit;

        Finder(const Shape& shape, const Visit& visit) : shape(shape), visit(visit) {}
        void processNode(int, int index) override { visit(shape.placed(shape.surface_->triangles[index])); }
    } finder(*this, visit);

    const Mat4 toLocal = glm::inverse(toWorld_);
    const Vec3 margin{radius + TINY_LENGTH};
    // The margin box is symmetric about the origin and only turned and scaled, so its upper corner
    // serves as half extents. For a radius of 0.5 under a uniform scale of 2, that is about 0.25
    // locally, or 25 in the tree's units.
    const btVector3 reach = toBullet(Bounds{-margin, margin}.transformed(glm::mat3(toLocal)).max);
    surface_->tree->getOptimizedBvh()->reportBoxCastOverlappingNodex(
        &finder, toBullet(toLocal * Vec4{from, 1}), toBullet(toLocal * Vec4{to, 1}), -reach, reach);
}

// `a` must have a point, since its first one becomes the common origin of both hulls.
float penetrationDepth(const Convex& a, const Convex& b) {
    const btConvexHullShape first = toBullet(a, a.points[0]);
    const btConvexHullShape second = toBullet(b, a.points[0]);
    const btTransform& unmoved = btTransform::getIdentity();
    // A first guess along an axis would meet boxes edge on, where the search can fail.
    const btVector3 guess(0.53f, 0.31f, 0.79f);
    btGjkEpaSolver2::sResults results;
    if (!btGjkEpaSolver2::Penetration(&first, unmoved, &second, unmoved, guess, results)) return 0;
    // Bullet reports penetration as a negative distance in its own scale: -50 becomes a depth of
    // 0.5.
    return -results.distance / BULLET_SCALE;
}

}  // namespace tambrel
