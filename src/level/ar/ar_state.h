#pragma once

#include "engine/math/rotation.h"

namespace tambrel {

class Object;

enum class ARSetupState { NotPlaced, Placing, Configuring, Placed };

struct ArState {
    /// 1 outside AR mode. Scripts multiply their world-space tolerances by it.
    static inline float levelScale = 1;
    static inline float gearHeight = 0;
    static inline float rotatorRotation = 0;
    static inline bool arPlaced = false;
    static inline Pose levelContainerPose;

    /// Back to the start of a run.
    static void resetArStatics() {
        levelScale = 1;
        gearHeight = rotatorRotation = 0;
        arPlaced = false;
        levelContainerPose = {};
    }

    /// Set by the scene.
    Object* rotatorMain = nullptr;
    float floorY = 0;

    ARSetupState arSetupState = ARSetupState::NotPlaced;
    Object* debugPlaneContainer = nullptr;
    bool rotatorColliderFocused = false;
};

}  // namespace tambrel
