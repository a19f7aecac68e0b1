#pragma once

#include "engine/core/bitmap.h"
#include "engine/math/vector.h"

namespace tambrel {

/// Where a finger points in a mask of the people in the camera's picture. Bright runs are traced from row to
/// row into lines, and the answer is the start of the line that starts furthest left; none for a dark mask.
std::optional<Vec2i> findFingertip(const Bitmap& mask);

}  // namespace tambrel
