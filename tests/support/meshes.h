#pragma once

#include "engine/render/mesh.h"

namespace tambrel {

/// Of size 1 around the origin, with flat faces.
std::shared_ptr<Mesh> cubeMesh();
/// Of radius 0.5 around the origin, with 2 × `rings`² triangles.
std::shared_ptr<Mesh> ballMesh(int rings = 16);

}  // namespace tambrel
