#pragma once

#include <functional>

#include "bake/shape.h"

namespace tambrel::bake {

// The walls that these two leave have the tool's paint, or the shape's where the tool has none.

/// What lies outside every solid of the tool.
Shape cut(const Shape& shape, const Shape& tool);
/// What lies inside a solid of the tool.
Shape clip(const Shape& shape, const Shape& tool);

/// Without what no camera can see, because it lies inside another of the shape's solids or pressed face to
/// face against one. Only a closed solid with volume buries anything, and only one that `isOpaque` finds all
/// of whose paints opaque. Where two solids share a face, the face is kept once: the first solid's.
Shape withoutBuried(const Shape& shape, const std::function<bool(int material)>& isOpaque);

/// Without the faces that lie face down at `height` or below within `radius` of the y axis, on a floor that
/// hides them from above.
Shape withoutUndersides(const Shape& shape, float height, float radius);

}  // namespace tambrel::bake
