#pragma once

#include "engine/render/gpu/sieve.h"

namespace tambrel {

struct GpuMesh {
    Gpu::Name array;
    Gpu::Name vertices;
    Gpu::Name indices;
    /// For each sub-mesh.
    std::vector<Gpu::Wireframe> wireframes;
};

namespace Gpu {

/// The side of the triangles to draw, which a mirroring transform turns over.
Faces visibleFaces(const Mat4& toWorld, bool doubleSided);

const Wireframe& wireframeOf(const Mesh& mesh, std::size_t subMesh);

/// Indices in a buffer of the device.
struct DeviceIndices {
    unsigned buffer;
    /// Counted in indices.
    std::size_t first;
    std::size_t count;
};

/// Replaces what `buffer` holds.
void uploadIndices(const Name& buffer, std::span<const std::uint32_t> indices);

/// Draws with the current program. Its attributes are the position, the normal, the colour and the texture
/// coordinates, at locations 0 to 3.
void drawTriangles(const Mesh& mesh, std::span<const std::uint32_t> indices);
/// The same from indices that are on the device already.
void drawTriangles(const Mesh& mesh, const DeviceIndices& indices);

/// Draws a sub-mesh solid and in one colour, for ids and for depth alone.
void drawSilhouette(const Mesh& mesh, std::size_t subMesh, const Mat4& toClip, Faces faces,
                    Vec4 color = WHITE);

}  // namespace Gpu
}  // namespace tambrel
