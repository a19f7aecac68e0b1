/*
 * Finds the two keys around a time by binary search, which needs them sorted, and blends them by
 * their values and tangents.
 */
#include "engine/math/curve.h"

#include <algorithm>

namespace tambrel {

float Curve::evaluate(float time) const {
    if (keys.empty()) return 0;
    // A time equal to a key's starts the segment after it, so `span` is above 0 even where two
    // keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Keyframe& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return rest * rest * ((1 + 2 * t) * from.value + t * span * from.outTangent) +
           t * t * ((3 - 2 * t) * next->value - rest * span * next->inTangent);
}

}  // namespace tambrel
