/*
 * Decides which material and mesh a renderer is drawn with. A renderer's own material instances
 * lie over the shared list at the same indices, and a skinned renderer builds a reshaped copy of
 * its mesh when asked, then reuses it until the mesh or the weights change.
 */
#include "engine/render/renderer.h"

namespace tambrel {

void Renderer::describe(Fields& fields) {
    fields("enabled", enabled);
}

MeshRenderer::Instances::Instances(const Instances& other) : vector() {
    // Copies the materials, not the pointers, and keeps null slots so that the indices still match
    // the sub-meshes.
    for (const auto& instance : other) push_back(instance ? std::make_shared<Material>(*instance) : nullptr);
}

const std::shared_ptr<Material>& MeshRenderer::materialInstance(std::size_t index) {
    if (index >= instances_.size()) instances_.resize(index + 1);
    // The slot is still null here, so `drawnMaterial` yields the shared material, or the plain
    // one, to copy from.
    if (!instances_[index]) instances_[index] = std::make_shared<Material>(drawnMaterial(index));
    return instances_[index];
}

const Material& MeshRenderer::drawnMaterial(std::size_t index) const {
    static const Material PLAIN;
    if (index < instances_.size() && instances_[index]) return *instances_[index];
    return index < sharedMaterials.size() && sharedMaterials[index] ? *sharedMaterials[index] : PLAIN;
}

Bounds MeshRenderer::bounds() const {
    return mesh ? mesh->bounds.transformed(object()->localToWorld()) : Bounds{};
}

void MeshRenderer::describe(Fields& fields) {
    Renderer::describe(fields);
    fields("mesh", mesh);
    fields("sharedMaterials", sharedMaterials);
    fields("castShadows", castShadows);
    fields("receiveShadows", receiveShadows);
}

float SkinnedMeshRenderer::blendShapeWeight(int index) const {
    return index >= 0 && index < std::ssize(weights) ? weights[index] : 0;
}

void SkinnedMeshRenderer::setBlendShapeWeight(int index, float weight) {
    if (!mesh || index < 0 || index >= std::ssize(mesh->blendShapes)) return;
    // Grows only as far as needed: setting shape 3 in an empty list makes four weights, the first
    // three 0.
    if (index >= std::ssize(weights)) weights.resize(index + 1);
    weights[index] = weight;
}

void SkinnedMeshRenderer::describe(Fields& fields) {
    MeshRenderer::describe(fields);
    fields("weights", weights);
}

const std::shared_ptr<Mesh>& SkinnedMeshRenderer::shapedMesh() const {
    // Also true for an empty list, so an unbent mesh is handed out itself, without a copy.
    if (!mesh || std::ranges::all_of(weights, [](float weight) { return weight == 0; })) return mesh;
    // The mesh is compared by pointer, so vertices edited in place do not cause a rebuild.
    if (shapedFrom_ == mesh && shapedWeights_ == weights) return shaped_;

    shapedFrom_ = mesh;
    shapedWeights_ = weights;
    shaped_ = std::make_shared<Mesh>(Mesh{mesh->vertices, mesh->indices, mesh->subMeshes});
    // Weights may outnumber the shapes after `mesh` is exchanged; the surplus is ignored.
    for (std::size_t index = 0; index < std::min(weights.size(), mesh->blendShapes.size()); ++index) {
        const BlendShape& shape = mesh->blendShapes[index];
        // A weight of 25 adds a quarter of the shape's offsets, and the offsets of several shapes
        // add up.
        const float share = weights[index] / 100;
        for (std::size_t i = 0; i < shaped_->vertices.size(); ++i) {
            shaped_->vertices[i].position += shape.positions[i] * share;
            if (i < shape.normals.size()) shaped_->vertices[i].normal += shape.normals[i] * share;
        }
    }
    shaped_->updateBounds();
    return shaped_;
}

}  // namespace tambrel
