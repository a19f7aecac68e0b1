#pragma once

#include "engine/math/vector.h"

/// What the screen is drawn in: the window's back buffer, or a texture when headless.
namespace tambrel::Gpu::ScreenBuffer {

/// The screen counts as black from now on, without a call to the context.
void begin(Vec2i size);
Vec2i size();
/// Makes it the target. A caller who is about to replace every pixel spares the clearing.
void bind(bool replacesAll = false);

}  // namespace tambrel::Gpu::ScreenBuffer
