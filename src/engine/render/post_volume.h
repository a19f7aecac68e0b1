#pragma once

#include "engine/scene/object.h"

namespace tambrel {

/// Softens the far background.
struct DepthOfField {
    /// How strongly: 0 not at all, 50 in full.
    float focalLength = 50;
    /// The distances in front of the camera at which the softening begins and is complete.
    float start = 5.5f;
    float end = 12;

    void describe(Fields& fields);
};

/// Finishing touches for cameras with `postProcessing`. Every live volume applies; where two set the same
/// thing, the later one holds.
class PostVolume : public Component {
public:
    std::optional<DepthOfField> depthOfField;
    /// 0…1: how much darker the corners are; about 0.2 is gentle.
    std::optional<float> vignette;
    /// 1 changes nothing.
    std::optional<float> saturation;
    /// 1 changes nothing.
    std::optional<float> contrast;

    void describe(Fields& fields) override;
};

}  // namespace tambrel
