/*
 * Gives `Fields` each setting of a light under the name that scene data uses.
 */
#include "engine/render/light.h"

namespace tambrel {

void Light::describe(Fields& fields) {
    fields("color", color);
    fields("intensity", intensity);
    fields("shadowStrength", shadowStrength);
    fields("shadowCenter", shadowCenter);
    fields("shadowRadius", shadowRadius);
}

}  // namespace tambrel
