#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/geometry.h"

namespace tambrel {

struct Vertex {
    Vec3 position{};
    Vec3 normal = UP;
    /// Linear paint, which multiplies the material's colour, and in alpha how open the spot is to the sky:
    /// 1 in the open, towards 0 in a crease.
    Vec4 color{1};
    /// From the bottom left of the texture.
    Vec2 uv{};
};

/// Triangles of one material. Their fronts wind clockwise.
struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// Offsets for every vertex at full weight.
struct BlendShape {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
};

struct GpuMesh;

/// Not changed once it has been drawn or collided with.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;
    std::vector<BlendShape> blendShapes;
    /// Around the vertices at every blend weight; see `updateBounds`.
    Bounds bounds;

    /// The renderer's copy, made at the first draw.
    mutable std::shared_ptr<GpuMesh> gpu;

    void updateBounds();
};

}  // namespace tambrel
