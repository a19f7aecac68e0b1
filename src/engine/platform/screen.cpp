/*
 * Forwards each screen query and change to the current Display, so the answers follow whichever
 * display the Runtime has set; nothing is cached here.
 */
#include "engine/platform/screen.h"

#include "engine/platform/display.h"

namespace tambrel {

std::string_view nameOf(FullScreenMode mode) {
    constexpr std::string_view NAMES[] = {"ExclusiveFullScreen", "FullScreenWindow", "MaximizedWindow",
                                          "Windowed"};
    // The mode is the index, so NAMES must keep the order of the enumerators.
    return NAMES[static_cast<int>(mode)];
}

namespace Screen {

Vec2i size() {
    return Display::current().size();
}

int width() {
    return size().x;
}

int height() {
    return size().y;
}

Rect safeArea() {
    return {Vec2{}, Vec2(size())};
}

float dpi() {
    return Display::current().dpi();
}

FullScreenMode fullScreenMode() {
    return Display::current().mode();
}

std::vector<Resolution> resolutions() {
    return Display::current().resolutions();
}

void setResolution(int width, int height, FullScreenMode mode) {
    Display::current().setResolution({width, height}, mode);
}

}  // namespace Screen
}  // namespace tambrel
