#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace tambrel {

/// Something that cameras draw while it is live.
class Renderer : public Component {
public:
    /// In the world; empty when there is nothing to draw.
    virtual Bounds bounds() const = 0;

    /// Field "enabled": false to start switched off.
    void describe(Fields& fields) override;
};

class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;
    /// One for each sub-mesh, shared with other renderers. Plain white stands in for a missing one.
    std::vector<std::shared_ptr<Material>> sharedMaterials;
    bool castShadows = true;
    bool receiveShadows = true;

    /// This renderer's own instance of a material, copied from the shared one at the first call and drawn
    /// from then on. A deep copy gets instances of its own. Hold `materialInstance` to keep it longer.
    Material& material(std::size_t index = 0) { return *materialInstance(index); }
    const std::shared_ptr<Material>& materialInstance(std::size_t index = 0);
    /// What a sub-mesh is drawn with: the instance if there is one, else the shared material.
    const Material& drawnMaterial(std::size_t index) const;

    Bounds bounds() const override;
    void describe(Fields& fields) override;

    /// For the renderer: the mesh in its present shape.
    virtual const std::shared_ptr<Mesh>& shapedMesh() const { return mesh; }

private:
    struct Instances : std::vector<std::shared_ptr<Material>> {
        Instances() = default;
        Instances(const Instances& other);
    };

    Instances instances_;
};

/// A mesh bent by its blend shapes.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    /// 0…100 for each blend shape; 0 where the list ends.
    std::vector<float> weights;

    float blendShapeWeight(int index) const;
    /// Does nothing for a shape that the mesh lacks.
    void setBlendShapeWeight(int index, float weight);

    void describe(Fields& fields) override;
    const std::shared_ptr<Mesh>& shapedMesh() const override;

private:
    mutable std::shared_ptr<Mesh> shaped_;
    mutable std::shared_ptr<Mesh> shapedFrom_;
    mutable std::vector<float> shapedWeights_;
};

}  // namespace tambrel
