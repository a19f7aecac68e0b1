#include "levels/level_script.h"

namespace tambrel {

void makeUsable(Elements elements) {
    for (Element* element : elements) element->usable = true;
}

void makeUnusable(Elements elements) {
    for (Element* element : elements) element->usable = false;
}

void makeVisible(Elements elements) {
    for (Element* element : elements) element->visible = true;
}

void makeInvisible(Elements elements) {
    for (Element* element : elements) element->visible = false;
}

void setCurrents(AnimatedElements elements, float current) {
    for (AnimatedElement* element : elements) element->current = current;
}

bool restOn(AnimatedElements parts, std::span<const int> code) {
    return std::ranges::equal(parts, code,
                              [](auto* part, int detent) { return Level::isAtHotspot(part, detent); });
}

void closeOnceTaken(Element* zoomArea, const Element* prize) {
    if (!prize->visible) zoomArea->usable = false;
}

}  // namespace tambrel
