#pragma once

#include "engine/math/geometry.h"
#include "engine/scene/behaviour.h"

namespace tambrel {

class Camera;
class Label;

/// Builds a small scene with a bit of everything that the engine draws, and counts what reaches it.
class SampleScene : public Behaviour {
public:
    /// In the world: a spot of the ground in the sun, one in the tower's shadow, and the middle of the
    /// sparks.
    static constexpr Vec3 SUNNY_SPOT{-0.5f, 0, -0.5f};
    static constexpr Vec3 SHADED_SPOT{0.4f, 0, 0};
    static constexpr Vec3 SPARKS{0, 1.15f, 0};

    /// Makes it the current scene of the running `Runtime`.
    static SampleScene& load();

    Camera* camera = nullptr;

    Object* button = nullptr;
    /// Latin, Cyrillic, Arabic and Japanese.
    std::vector<Label*> labels;
    int clicks = 0;
    int quits = 0;

    void onApplicationQuit() override { ++quits; }

private:
    void buildWorld();
    void buildCanvas();
};

}  // namespace tambrel
