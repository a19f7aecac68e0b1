/*
 * Fits a mesh's box around its vertices, at rest and moved by each blend shape at full weight.
 */
#include "engine/render/mesh.h"

namespace tambrel {

void Mesh::updateBounds() {
    bounds = {};
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        bounds.include(vertices[i].position);
        for (const BlendShape& shape : blendShapes) bounds.include(vertices[i].position + shape.positions[i]);
    }
}

}  // namespace tambrel
