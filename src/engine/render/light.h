#pragma once

#include "engine/scene/object.h"

namespace tambrel {

/// Parallel light along its object's forward axis. The first live one is the scene's sun.
///
/// A light on or below a camera's object is a studio lamp instead: that camera sees by it alone, without the
/// scene's sun, ambient light, fog and shadows, and no other camera sees it.
class Light : public Component {
public:
    Color color{1, 0.95f, 0.86f, 1};
    /// At 1, with the default ambient light, a face turned to the sun shows about its own colour.
    float intensity = 1;
    /// 0…1: how much of the sun a shadow takes away.
    float shadowStrength = 0.9f;
    /// The ball in the world inside which things cast shadows. The smaller it is, the finer they are.
    Vec3 shadowCenter{0, 0.8f, 0};
    float shadowRadius = 1.5f;

    void describe(Fields& fields) override;
};

}  // namespace tambrel
