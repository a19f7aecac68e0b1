#pragma once

#include "bake/shape.h"

namespace tambrel::bake {

// The walls that these two leave have the tool's paint, or the shape's where the tool has none.

/// What lies outside every solid of the tool.
Shape cut(const Shape& shape, const Shape& tool);
/// What lies inside a solid of the tool.
Shape clip(const Shape& shape, const Shape& tool);

}  // namespace tambrel::bake
