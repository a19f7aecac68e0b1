#pragma once

#include "engine/render/gpu/device.h"
#include "engine/render/mesh.h"

namespace tambrel {

struct GpuMesh {
    /// A run of triangles that is culled as one, so that a merged mesh costs only what of it is in view.
    struct Chunk {
        SubMesh range;
        Bounds bounds;
    };

    Gpu::Name array;
    Gpu::Name vertices;
    Gpu::Name indices;
    /// For each sub-mesh.
    std::vector<std::vector<Chunk>> chunks;
};

namespace Gpu {

/// What a transform to clip space can see, in the space that it starts from.
class Frustum {
public:
    explicit Frustum(const Mat4& toClip);

    /// May be true for a box just outside a corner.
    bool touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes_;
};

/// The side of the triangles to draw, which a mirroring transform turns over.
Faces visibleFaces(const Mat4& toWorld, bool doubleSided);

/// Draws what of a sub-mesh is in the frustum with the current program. Its attributes are the position, the
/// normal, the colour and the texture coordinates, at locations 0 to 3.
void drawSubMesh(const Mesh& mesh, std::size_t subMesh, const Frustum& frustum);

/// The same in one colour, for ids and for depth alone.
void drawSilhouette(const Mesh& mesh, std::size_t subMesh, const Mat4& toClip, Vec4 color = WHITE);

}  // namespace Gpu
}  // namespace tambrel
