#pragma once

#include "engine/render/gpu/view.h"

namespace tambrel::Gpu {

/// Antialiasing, depth of field, grade and vignette, in one pass from `picture` to a target of its size.
void applyFinish(const RenderTexture& picture, RenderTexture& target, const Finish& finish, bool smoothEdges);

}  // namespace tambrel::Gpu
