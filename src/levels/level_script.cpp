#include "levels/level_script.h"

namespace tambrel {

bool restOn(AnimatedElements parts, std::span<const int> code) {
    return std::ranges::equal(parts, code,
                              [](auto* part, int detent) { return Level::isAtHotspot(part, detent); });
}

void closeOnceTaken(Element* zoomArea, const Element* prize) {
    if (!prize->visible) zoomArea->usable = false;
}

}  // namespace tambrel
