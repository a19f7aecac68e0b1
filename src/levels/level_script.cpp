#include "levels/level_script.h"

#include "engine/core/time.h"

namespace tambrel {

bool restOn(AnimatedElements parts, std::span<const int> code) {
    return std::ranges::equal(parts, code,
                              [](auto* part, int detent) { return Level::isAtHotspot(part, detent); });
}

void closeOnceTaken(Element* zoomArea, const Element* prize) {
    if (!prize->visible) zoomArea->usable = false;
}

void approach(AnimatedElement* part, float target, float speed) {
    part->current = moveTowards(part->current, target, speed * Time::deltaTime());
}

}  // namespace tambrel
