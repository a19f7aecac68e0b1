#pragma once

#include <string_view>
#include <vector>

#include "engine/math/geometry.h"

namespace tambrel {

enum class FullScreenMode { ExclusiveFullScreen, FullScreenWindow, MaximizedWindow, Windowed };

/// The enumerator's name.
std::string_view nameOf(FullScreenMode mode);

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;

    bool operator==(const Resolution&) const = default;
};

/// The window's picture, or what stands in for it when headless. Sizes are in pixels and never 0.
namespace Screen {

inline constexpr Vec2i DEFAULT_SIZE{720, 1280};

/// `DEFAULT_SIZE` while there is no `Runtime`.
Vec2i size();
int width();
int height();
/// The part that nothing covers: on a desktop, all of it.
Rect safeArea();
float dpi();

FullScreenMode fullScreenMode();
/// What the display offers, smallest first; never empty.
std::vector<Resolution> resolutions();
/// The size follows by the next frame.
void setResolution(int width, int height, FullScreenMode mode);

}  // namespace Screen
}  // namespace tambrel
