#pragma once

#include <functional>

#include "bake/shape.h"

namespace tambrel::bake {

/// Triangles over corners that those of one smooth surface share. A corner's alpha is the shade measured
/// there.
struct ShadedSurface {
    std::vector<Vertex> corners;
    std::vector<std::array<int, 3>> triangles;
};

using MeasureShade = std::function<float(const Vertex&)>;

/// For each corner, the shade with which the triangles look most like what is measured across them.
///
/// Measured at the corners alone, shade is smeared into scallops by large triangles, and jumps where a corner
/// lies on another triangle's edge. Detail smaller than `grain` is given up for evenness.
std::vector<float> fitShade(const ShadedSurface& surface, const MeasureShade& measure, float grain);

}  // namespace tambrel::bake
