/*
 * Hands the settings of the sky, the surrounding light and the fog to the visitor one by one, each
 * under the name of its own member.
 */
#include "engine/render/environment.h"

namespace tambrel {

void Environment::describe(Fields& fields) {
    fields("skyColor", skyColor);
    fields("horizonColor", horizonColor);
    fields("horizonLevel", horizonLevel);
    fields("skyHeight", skyHeight);
    fields("sunGlow", sunGlow);
    fields("ambientSky", ambientSky);
    fields("ambientGround", ambientGround);
    fields("fillColor", fillColor);
    fields("rim", rim);
    fields("fog", fog);
    fields("fogStart", fogStart);
    fields("fogEnd", fogEnd);
}

}  // namespace tambrel
