#pragma once

#include "engine/render/gpu/device.h"
#include "engine/render/gpu/occlusion.h"
#include "engine/render/mesh.h"

namespace tambrel::Gpu {

/// The bare form of a sub-mesh.
struct Wireframe {
    Wireframe(const Mesh& mesh, const SubMesh& subMesh);

    /// Each once, however many vertices with different normals and colours share it.
    std::vector<Vec3> places;
    /// Three to a triangle: the mesh's own indices, and those of the same corners in `places`.
    std::vector<std::uint32_t> indices;
    std::vector<std::uint32_t> corners;
};

/// Finds the triangles of a picture that may colour a pixel.
///
/// Most face away, lie outside, slip between the pixels or are hidden. A software rasteriser learns that only
/// after it has lit their corners, on one thread, and telling it here is many times cheaper.
class Sieve {
public:
    void begin(const Raster& raster);
    /// Gives the number of the batch. `hides` if the wireframe is opaque and likely to stand before others.
    /// The wireframe must stay until it is sifted.
    std::size_t add(const Wireframe& wireframe, const Mat4& toClip, Faces faces, bool hides);
    void sift();
    /// After sifting: the indices to draw.
    std::span<const std::uint32_t> survivors(std::size_t batch) const;
    /// Those of every batch in one span, with gaps between them. Each batch's lie within it.
    std::span<const std::uint32_t> allSurvivors() const;

private:
    struct Candidate {
        PixelBox box;
        float nearness;
        std::uint32_t firstIndex;
    };

    struct Occluder {
        Occlusion::Triangle triangle;
        PixelBox box;
        float nearness;
    };

    struct Batch {
        const Wireframe* wireframe;
        Mat4 toClip;
        Faces faces;
        bool hides;
        /// Of its room in `candidates_` and `indices_`, in triangles.
        std::size_t start;
        /// Its triangles that are still in the running.
        std::size_t count = 0;
        std::vector<Occluder> occluders;
    };

    void findCandidates(Batch& batch);
    void coverBand(int bottom);
    void keepUnhidden(Batch& batch, bool isOccluded);

    Raster raster_;
    std::vector<Batch> batches_;
    std::size_t triangleCount_ = 0;
    /// These only grow, so that nothing is cleared from picture to picture.
    std::vector<Candidate> candidates_;
    std::vector<std::uint32_t> indices_;
    Occlusion occlusion_;
};

}  // namespace tambrel::Gpu
