#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/math/rotation.h"

namespace tambrel {

class ARBase;
class Object;
class ParticleSystem;
class RenderTexture;

enum class ARSetupState { NotPlaced, Placing, Configuring, Placed };

/// A particle system that waits for the model's scale, and the scale that the scene gave it.
struct SuspendedParticles {
    Handle<ParticleSystem> system;
    Vec3 ownScale{1};
};

struct ArState {
    /// 1 outside AR mode. Scripts multiply their world-space tolerances by it.
    static inline float levelScale = 1;
    /// How far the model is above its base.
    static inline float gearHeight = 0;
    /// Of the turntable, in degrees.
    static inline float rotatorRotation = 0;
    static inline bool arPlaced = false;
    /// The spot on the floor; once the model is placed, its own position.
    static inline Pose levelContainerPose;

    /// Back to the start of a run, the AR session included.
    static void resetArStatics();
    static void resetPlacementStatics();

    /// Set by the scene.
    Object* rotatorMain = nullptr;
    float floorY = 0;

    ARSetupState arSetupState = ARSetupState::NotPlaced;
    /// The player has chosen the spot.
    bool arModelRaised = false;
    std::intptr_t levelContainerAnchor = 0;
    /// None before a floor is found, and in a scene without a base prop.
    ARBase* arCenterObject = nullptr;
    std::vector<SuspendedParticles> allParticles;
    Object* debugPlaneContainer = nullptr;
    bool rotatorColliderFocused = false;

    /// What the device's camera sees; none while it has shown nothing, as in the simulation.
    std::shared_ptr<RenderTexture> cameraPicture;
    /// Lies over the picture, for the people in front of the model. The simulation leaves it clear.
    std::shared_ptr<RenderTexture> depthTexture;
    std::shared_ptr<RenderTexture> cvLegsRenderTexture;
    /// Seconds since a cat last danced.
    float touchCatDelay = 0;
};

}  // namespace tambrel
