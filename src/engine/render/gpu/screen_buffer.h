#pragma once

#include <functional>

#include "engine/math/vector.h"

/// What the screen is drawn in: the window's back buffer, or a texture when headless.
namespace tambrel::Gpu::ScreenBuffer {

/// The screen counts as black from now on, without a call to the context.
void begin(Vec2i size);
Vec2i size();
/// Makes it the target, once the last frame has been shown. A caller who is about to replace every pixel
/// spares the clearing.
void bind(bool replacesAll = false);

/// Hands what is drawn to the device at once, and calls `show` at the next `bind`, or at `showUnshown`.
/// Meanwhile the device draws the frame while the next one's scenes are sifted and drawn into their targets.
void showWhenDrawn(std::function<void()> show);
void showUnshown();
/// For a context or a window that is going away.
void forgetUnshown();

}  // namespace tambrel::Gpu::ScreenBuffer
