/*
 * Finds on the CPU which opaque surface is nearest at each point of a screen grid. `surfacesAt`
 * brings the vertices of each solid renderer into grid units, still multiplied by their depth, and
 * passes the triangles to a `Rasteriser`. That cuts them at the near plane, divides by depth and
 * keeps the smallest depth for each point, so the renderers can come in any order.
 */
#include "dev/depth_grid.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace tambrel::dev {
namespace {

bool isSolid(const Material& material) {
    return !material.hidden && material.blending == Blending::Opaque;
}

// For two edges of a triangle this is twice its signed area, positive when they turn
// counter-clockwise.
float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Its corners are (column, row, 1) times their depth.
class Rasteriser {
public:
    Rasteriser(const ScreenGrid& grid, float nearClip)
        : surfaces(grid.count()), grid_(grid), near_(nearClip) {}

    // `front` is the sign of a visible triangle's area, or 0 for both.
    void draw(const std::array<Vec3, 3>& corners, float front, const Object* object) {
        // One plane cuts a triangle into at most four corners. With the near plane at 1 and depths
        // 0.5, 2 and 2, the first corner gives way to two points on its edges, at 1/3 and 2/3 of
        // their length, and the other two stay.
        std::array<Vec3, 4> kept;
        int count = 0;
        for (int i = 0; i < 3; ++i) {
            const Vec3 from = corners[i], to = corners[(i + 1) % 3];
            if (from.z >= near_) kept[count++] = from;
            if ((from.z >= near_) != (to.z >= near_))
                kept[count++] = lerp(from, to, (near_ - from.z) / (to.z - from.z));
        }
        // A fan of triangles round the first corner: two for four corners, one for three, none
        // when all lay too near.
        for (int i = 2; i < count; ++i) fill({kept[0], kept[i - 1], kept[i]}, front, object);
    }

    std::vector<Surface> surfaces;

private:
    void fill(const std::array<Vec3, 3>& corners, float front, const Object* object) {
        const Vec3 nearness = 1.0f / Vec3{corners[0].z, corners[1].z, corners[2].z};
        const Vec2 a{corners[0] * nearness.x}, b{corners[1] * nearness.y}, c{corners[2] * nearness.z};
        const float area = cross(b - a, c - a);
        // With `front` at 0 the product is never negative, so both sides pass and only triangles
        // seen edge-on are dropped.
        if (area == 0 || area * front < 0) return;

        // Limits the loops to grid points within the triangle's bounds: columns 2.3 to 4.6 try 3
        // and 4. Clamping to the grid keeps the index below in range, and a triangle wholly
        // outside runs no loop.
        const Vec2 least = glm::max(glm::ceil(glm::min(a, glm::min(b, c))), Vec2{0});
        const Vec2 most = glm::min(glm::max(a, glm::max(b, c)), Vec2(grid_.columns - 1, grid_.rows - 1));
        for (Vec2 p = least; p.y <= most.y; ++p.y) {
            for (p.x = least.x; p.x <= most.x; ++p.x) {
                // Dividing by the signed area makes the weights positive inside for either
                // winding. A point on an edge has a zero weight and counts as inside.
                const Vec3 weights =
                    Vec3{cross(b - p, c - p), cross(c - p, a - p), cross(a - p, b - p)} / area;
                if (weights.x < 0 || weights.y < 0 || weights.z < 0) continue;

                // Across the screen it is 1/depth that changes evenly, not depth. Halfway between
                // depths 1 and 3 the result is 1 / (0.5 + 0.5 / 3) = 1.5, not 2.
                const float depth = 1 / glm::dot(weights, nearness);
                Surface& surface = surfaces[static_cast<int>(p.y) * grid_.columns + static_cast<int>(p.x)];
                if (depth < surface.depth) surface = {object, depth};
            }
        }
    }

    ScreenGrid grid_;
    float near_;
};

}  // namespace

bool isSolid(const MeshRenderer& renderer) {
    if (!renderer.isLive() || !renderer.mesh) return false;
    // One opaque part is enough here; `surfacesAt` tests each part again and leaves out those that
    // can be seen through.
    for (std::size_t i = 0; i < renderer.mesh->subMeshes.size(); ++i) {
        if (isSolid(renderer.drawnMaterial(i))) return true;
    }
    return false;
}

std::vector<Surface> surfacesAt(const ScreenGrid& grid, const Camera& camera, Object& root) {
    const Mat4 worldToClip = camera.projectionMatrix() * camera.viewMatrix();
    const Vec2 halfScreen = Vec2{Screen::size()} / 2.0f;
    Rasteriser rasteriser(grid, camera.nearClip);
    std::vector<Vec3> corners;

    for (const MeshRenderer* renderer : root.getAllInChildren<MeshRenderer>()) {
        if (!isSolid(*renderer)) continue;
        const Mesh& mesh = *renderer->shapedMesh();
        const Mat4& toWorld = renderer->object()->localToWorld();
        const Mat4 toClip = worldToClip * toWorld;

        corners.clear();
        for (const Vertex& vertex : mesh.vertices) {
            const Vec4 clip = toClip * Vec4{vertex.position, 1};
            // Equals the grid position times `clip.w`. With half a screen of 360, no origin and a
            // spacing of 10, a central point at depth 2 gives (0 + 2) * 360 / 10 = 72, which is
            // column 36 once divided. The division waits until after clipping, as corners at or
            // behind the camera have no valid quotient.
            corners.emplace_back(((Vec2{clip} + clip.w) * halfScreen - grid.origin * clip.w) / grid.spacing,
                                 clip.w);
        }
        for (std::size_t i = 0; i < mesh.subMeshes.size(); ++i) {
            const Material& material = renderer->drawnMaterial(i);
            if (!isSolid(material)) continue;
            // An object mirrored by a negative scale has its winding reversed, so the sign of the
            // determinant turns the test round with it. Unmirrored, visible triangles have a
            // negative area.
            const float front = material.doubleSided ? 0 : -sign(glm::determinant(toWorld));
            const auto indices =
                std::span(mesh.indices).subspan(mesh.subMeshes[i].firstIndex, mesh.subMeshes[i].indexCount);
            for (std::size_t k = 0; k + 2 < indices.size(); k += 3) {
                rasteriser.draw({corners[indices[k]], corners[indices[k + 1]], corners[indices[k + 2]]},
                                front, renderer->object());
            }
        }
    }
    // A member of a local is copied on return unless it is moved explicitly.
    return std::move(rasteriser.surfaces);
}

}  // namespace tambrel::dev
