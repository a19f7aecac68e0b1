/*
 * Small per-frame helpers that level scripts share: they compare parts with detents, shut views
 * whose prize is gone, and measure or drive a part's movement.
 */
#include "levels/level_script.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace tambrel {

// Lists of different lengths never match, so `code` needs exactly one detent for each part.
bool restOn(AnimatedElements parts, std::span<const int> code) {
    return std::ranges::equal(parts, code,
                              [](auto* part, int detent) { return Level::isAtHotspot(part, detent); });
}

bool allRestOn(AnimatedElements parts, int detent) {
    return std::ranges::all_of(parts, [detent](auto* part) { return Level::isAtHotspot(part, detent); });
}

void closeOnceTaken(Element* zoomArea, const Element* prize) {
    if (!prize->visible) zoomArea->usable = false;
}

void hideOnceTaken(Element* zoomArea, const Element* prize) {
    if (!prize->visible) zoomArea->visible = false;
}

float stepThisFrame(const AnimatedElement* part) {
    return part->current - part->currentPastFrame;
}

float turnThisFrame(const AnimatedElement* part) {
    // A finger turns a part by far less than half a turn in a frame.
    const float step = stepThisFrame(part);
    // Going from 0.98 to 0.03 gives a step of -0.95, which is the seam and not a turn, so the
    // result is 0.
    return std::abs(step) < 0.5f ? step : 0;
}

void approach(AnimatedElement* part, float target, float speed) {
    part->current = moveTowards(part->current, target, speed * Time::deltaTime());
}

}  // namespace tambrel
