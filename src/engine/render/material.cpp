/*
 * Lists a material's settings by name for `Fields`, with the blending mode as a word instead of a
 * number.
 */
#include "engine/render/material.h"

namespace tambrel {

void Material::describe(Fields& fields) {
    fields("name", name);
    fields("color", color);
    fields("emission", emission);
    fields("texture", texture);
    fields("metallic", metallic);
    fields("roughness", roughness);
    fields("unlit", unlit);
    // The words stand in the order of the `Blending` enumerators.
    fields.choice("blending", blending, {"opaque", "blend", "additive"});
    fields("doubleSided", doubleSided);
    fields("fog", fog);
    fields("water", water);
    fields("rippleSize", rippleSize);
    fields("hidden", hidden);
    fields("blurSpread", blurSpread);
}

}  // namespace tambrel
