#pragma once

#include "bake/shape.h"
#include "engine/core/bitmap.h"

namespace tambrel::bake {

/// A lit picture of the shape seen along z, filling a square on a clear ground.
Bitmap drawIcon(const Shape& shape, int side);

}  // namespace tambrel::bake
