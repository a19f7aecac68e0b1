/*
 * Builds test meshes quad by quad. The finishing step runs last, since it spans one submesh over
 * all indices and computes the bounds.
 */
#include "support/meshes.h"

#include <array>

#include "engine/math/rotation.h"

namespace tambrel {
namespace {

/// Corners clockwise from the front.
void addQuad(Mesh& mesh, const std::array<Vertex, 4>& corners) {
    // The indices are computed before the corners go in, while the vertex count is still the
    // number of this quad's first corner.
    for (const int corner : {0, 1, 2, 0, 2, 3})
        mesh.indices.push_back(static_cast<std::uint32_t>(mesh.vertices.size() + corner));
    mesh.vertices.insert(mesh.vertices.end(), corners.begin(), corners.end());
}

std::shared_ptr<Mesh> finished(Mesh mesh) {
    mesh.subMeshes = {{0, static_cast<std::uint32_t>(mesh.indices.size())}};
    mesh.updateBounds();
    return std::make_shared<Mesh>(std::move(mesh));
}

}  // namespace

std::shared_ptr<Mesh> cubeMesh() {
    Mesh mesh;
    for (const Vec3 normal : {RIGHT, UP, FORWARD, -RIGHT, -UP, -FORWARD}) {
        // Shifting the components round gives a vector at right angles to an axis: (1, 0, 0)
        // becomes (0, 0, 1).
        const Vec3 u{normal.y, normal.z, normal.x};
        const Vec3 v = glm::cross(normal, u);
        const auto corner = [&](Vec3 offset) { return Vertex{(normal + offset) * 0.5f, normal}; };
        addQuad(mesh, {corner(-u - v), corner(u - v), corner(u + v), corner(v - u)});
    }
    return finished(std::move(mesh));
}

std::shared_ptr<Mesh> ballMesh(int rings) {
    const auto corner = [step = 180.0f / static_cast<float>(rings)](int ring, int meridian) {
        // With 16 rings, a ring tilts 11.25° further from the pole and a meridian turns 22.5°.
        const Vec3 normal =
            euler(static_cast<float>(ring) * step, static_cast<float>(meridian) * 2 * step, 0) * UP;
        return Vertex{normal * 0.5f, normal};
    };
    Mesh mesh;
    for (int i = 0; i < rings; ++i) {
        for (int j = 0; j < rings; ++j) {
            // The last quad wraps to meridian 0 and reuses its exact positions, which closes the
            // seam.
            const int next = (j + 1) % rings;
            addQuad(mesh, {corner(i, j), corner(i + 1, j), corner(i + 1, next), corner(i, next)});
        }
    }
    return finished(std::move(mesh));
}

}  // namespace tambrel
