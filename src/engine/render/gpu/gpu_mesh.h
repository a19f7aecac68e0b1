#pragma once

#include <functional>

#include "engine/render/gpu/sieve.h"
#include "engine/render/renderer.h"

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

/// Replaces the loose triangles: vertices not tied to a mesh, and three indices into them to a triangle.
void uploadLooseTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
/// Draws some of them with the current program, counted in indices, with the attributes of a mesh.
void drawLooseTriangles(std::size_t first, std::size_t count);

/// The meshes' triangles handed to the driver so far in this process.
std::uint64_t trianglesDrawnSoFar();
/// Told how many triangles of each renderer go to the driver, in pictures and in the shadow map, for a tool
/// that finds where they go. None unless set.
inline std::function<void(const MeshRenderer&, std::size_t triangles)> noteDrawnBy;

/// Draws a sub-mesh solid and in one colour, for ids and for depth alone. Gives the triangles drawn.
std::size_t drawSilhouette(const Mesh& mesh, std::size_t subMesh, const Mat4& toClip, Faces faces,
                           Vec4 color = WHITE);

}  // namespace Gpu
}  // namespace tambrel
