/*
 * Poses the scene's animators, clears the target to black, then draws each live mesh renderer flat
 * in a colour that holds its id. Submeshes are drawn one by one because face culling depends on
 * each one's material.
 */
#include "engine/render/id_pass.h"

#include "engine/render/gpu/camera_pass.h"
#include "engine/render/gpu/gpu_mesh.h"

namespace tambrel {

void renderIds(const Camera& camera, std::span<const IdDraw> draws, RenderTexture& target) {
    Gpu::poseAnimators(camera.scene());
    Gpu::bindTargetWithDepth(target);
    Gpu::clearColor(BLACK);
    Gpu::clearDepth();
    target.setOpaque(true);

    const Mat4 worldToClip = camera.projectionMatrix() * camera.viewMatrix();
    for (const auto& [drawn, id] : draws) {
        const auto* renderer = dynamic_cast<const MeshRenderer*>(drawn);
        if (!renderer || !renderer->isLive() || !renderer->mesh) continue;

        const Mesh& mesh = *renderer->shapedMesh();
        const Mat4& toWorld = renderer->object()->localToWorld();
        const Mat4 toClip = worldToClip * toWorld;
        for (std::size_t subMesh = 0; subMesh < mesh.subMeshes.size(); ++subMesh) {
            const Gpu::Faces faces = Gpu::visibleFaces(toWorld, renderer->drawnMaterial(subMesh).doubleSided);
            // The shader takes 0…1, so bytes are divided by 255: id 300 becomes red 44, green 1,
            // which `idOf` reads back.
            Gpu::drawSilhouette(mesh, subMesh, toClip, faces, Vec4{id % 256, id / 256, 0, 255} / 255.0f);
        }
    }
}

}  // namespace tambrel
