#pragma once

#include "bake/ray_tree.h"

namespace tambrel::bake {

struct Shading {
    /// How far a surface darkens what lies near it. With 0 nothing is darkened.
    float reach = 0;
    /// Edges are halved down to this length wherever the shade between their ends calls for it.
    float finestEdge = INFINITE;
    /// Triangles are sorted into cubes of this size, so that a close-up can cull most of them.
    float chunkSize = INFINITE;
    /// Halved edges are made whole again where the shade at their middle lies this close to that of their
    /// ends.
    float evenness = 0.01f;
};

/// The triangles of one material in one chunk.
struct Patch {
    int chunk = 0;
    int material = UNPAINTED;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// Turns a shape into indexed triangles, with how open each vertex lies among `occluders` in its alpha.
/// The patches come ordered by chunk.
std::vector<Patch> shade(const Shape& shape, const RayTree& occluders, const Shading& shading);

/// 1 in the open, towards 0 in a crease.
float openness(const RayTree& occluders, Vec3 position, Vec3 normal, float reach);

}  // namespace tambrel::bake
