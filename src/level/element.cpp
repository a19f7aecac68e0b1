#include "level/element.h"

#include "engine/render/renderer.h"
#include "level/elements/element_parts.h"

namespace tambrel {

// No scene file sets these. They are named so that a copy of a level refers to itself.
void Element::describe(Fields& fields) {
    fields.optional("area", area);
    fields("audioEvents", audioEvents);
}

void AnimatedElement::describe(Fields& fields) {
    Element::describe(fields);
    fields.optional("bsRenderer", bsRenderer);
}

void PreferCam::describe(Fields& fields) {
    Element::describe(fields);
    fields.optional("cam", cam);
}

}  // namespace tambrel
