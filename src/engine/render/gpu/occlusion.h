#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/vector.h"

namespace tambrel::Gpu {

/// Pixels from `min` up to, and without, `max`.
struct PixelBox {
    glm::i16vec2 min;
    glm::i16vec2 max;
};

/// For each tile of a picture, the distance beyond which all is hidden. It errs only towards showing.
///
/// Distances are kept as nearness, their inverse, which changes evenly across a triangle's picture.
class Occlusion {
public:
    /// The side of a tile, which has a bit for each pixel. Threads may cover different tiles at once.
    static constexpr int TILE = 8;

    /// Corners in pixels, with their nearness as z.
    using Triangle = std::array<Vec3, 3>;

    void clear(Vec2i size);
    /// What of the triangle lies in the tiles of `box`. Works best from near to far.
    void cover(const Triangle& triangle, const PixelBox& box);
    bool hides(const PixelBox& box, float nearness) const;

private:
    /// The triangles that have yet to fill a tile between them: their pixels, and the farthest of them.
    struct Patchwork {
        std::uint64_t pixels = 0;
        float nearness = 0;
    };

    void coverTile(int tile, std::uint64_t pixels, float nearness);

    int columns_ = 0;
    std::vector<float> hiddenBelow_;
    std::vector<Patchwork> patchworks_;
};

}  // namespace tambrel::Gpu
