/*
 * Writes one field across a row of elements, none of which may be null; the element step later
 * notices the change and applies it.
 */
#include "level/elements/element_flags.h"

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

// Stored as given, without the wrapping and clamping of `Level::setCurrent`.
void setCurrents(AnimatedElements elements, float current) {
    for (AnimatedElement* element : elements) element->current = current;
}

}  // namespace tambrel
