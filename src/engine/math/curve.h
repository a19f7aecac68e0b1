#pragma once

#include <vector>

namespace tambrel {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A cubic Hermite curve through keyframes in ascending time, level beyond its ends.
struct Curve {
    std::vector<Keyframe> keys;

    /// 0 without keys.
    float evaluate(float time) const;
};

}  // namespace tambrel
