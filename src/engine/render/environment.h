#pragma once

#include "engine/scene/object.h"

namespace tambrel {

/// The sky, the light that comes from all round, and the fog. The first live one holds; a scene without one
/// gets these defaults.
class Environment : public Component {
public:
    /// The sky overhead.
    Color skyColor{0.36f, 0.62f, 0.90f, 1};
    /// The sky at and below the horizon, and the fog.
    Color horizonColor{0.98f, 0.89f, 0.76f, 1};
    /// The sine of the horizon's angle above the level; negative for a world that curves away.
    float horizonLevel = 0;
    /// The sine of the angle above the horizon at which the sky has all but reached `skyColor`. The orbit
    /// camera sees little above 0.15.
    float skyHeight = 0.25f;
    /// The glow round the sun; alpha is its strength.
    Color sunGlow{1, 0.95f, 0.8f, 0.6f};

    /// Light on faces that look up.
    Color ambientSky{0.66f, 0.71f, 0.84f, 1};
    /// Light on faces that look down.
    Color ambientGround{0.66f, 0.55f, 0.47f, 1};
    /// Light from beside the camera on what the sun misses, so that no side of a model is dull.
    Color fillColor{0.58f, 0.53f, 0.47f, 1};
    /// 0…1: the sheen on faces seen at a glancing angle.
    float rim = 0.2f;

    bool fog = true;
    /// The distances in front of the camera at which the fog begins and hides everything.
    float fogStart = 5;
    float fogEnd = 40;

    void describe(Fields& fields) override;
};

}  // namespace tambrel
