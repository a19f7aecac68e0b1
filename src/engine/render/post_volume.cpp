/*
 * `Fields` goes into `DepthOfField::describe` only when that optional holds a value or the walk
 * fills empty ones.
 */
#include "engine/render/post_volume.h"

namespace tambrel {

void DepthOfField::describe(Fields& fields) {
    fields("focalLength", focalLength);
    fields("start", start);
    fields("end", end);
}

void PostVolume::describe(Fields& fields) {
    fields("depthOfField", depthOfField);
    fields("vignette", vignette);
    fields("saturation", saturation);
    fields("contrast", contrast);
}

}  // namespace tambrel
