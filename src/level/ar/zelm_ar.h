#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/rotation.h"

namespace tambrel {

class Object;
class Texture;

enum class ARTrackingState { ARTrackingStateNotAvailable, ARTrackingStateLimited, ARTrackingStateNormal };

enum class ARTrackingStateReason {
    ARTrackingStateReasonNone,
    ARTrackingStateReasonInitializing,
    ARTrackingStateReasonExcessiveMotion,
    ARTrackingStateReasonInsufficientFeatures,
    ARTrackingStateReasonRelocalizing,
};

enum class ARPlaneClassification {
    ARPlaneClassificationNone,
    ARPlaneClassificationWall,
    ARPlaneClassificationFloor,
    ARPlaneClassificationCeiling,
    ARPlaneClassificationTable,
    ARPlaneClassificationSeat,
    ARPlaneClassificationWindow,
    ARPlaneClassificationDoor,
};

enum class ARSupportLevel { None, Tier1_WorldTracking, Tier2_DepthAndStencil, Tier3_MeshReconstruction };

struct ARAnchor {
    std::string name;
    std::string uuid;
    Vec3 position{};
    Quat rotation = NO_ROTATION;
    std::intptr_t ptr = 0;
};

struct ARPlane : ARAnchor {
    Vec3 center{};
    Vec3 extent{};
    Object* gameObject = nullptr;
    ARPlaneClassification classification{};
};

struct AREnvironmentProbe : ARAnchor {
    Vec3 extent{};
    std::shared_ptr<Texture> environmentTexture;
    Object* gameObject = nullptr;
};

/// What is known of the device and the room, as of the last `ZelmAR::update`.
struct ZelmARState {
    /// The camera's picture, and where and how far away people are in it. The simulation has none.
    std::shared_ptr<Texture> textureY;
    std::shared_ptr<Texture> textureCbCr;
    std::shared_ptr<Texture> textureStencil;
    std::shared_ptr<Texture> textureDepth;

    ARTrackingState trackingState{};
    ARTrackingStateReason trackingStateReason{};
    float ambientIntensity = 1;
    float ambientColorTemperature = 0;
    Vec3 cameraPosition{0, 1.3f, 0};
    Quat cameraRotation = NO_ROTATION;
    Mat4 projectionMatrix{1};
    Mat4 displayTransform{1};

    std::vector<ARPlane> planes;
    std::vector<AREnvironmentProbe> probes;
    std::vector<ARAnchor> anchors;
    std::vector<Vec3> pointCloudVertices;

    bool inited = false;
    bool running = false;
    float nearZ = 0.01f;
    float farZ = 30;

    // The simulation's own

    Vec2 lastMousePosition{};
    /// Yaw and pitch, in degrees.
    float currentRotationX = 0;
    float currentRotationY = 0;
    /// Seconds until tracking is normal.
    float arInitTimer = 0;
    /// The last anchor handle given out.
    int ptrCounter = 1;
};

/// The augmented-reality session. Its one backend is a simulation: a floor is found after a second, every ray
/// meets it at the origin, and the mouse and W, A, S, D, Q and E fly the camera while the right button is
/// held.
namespace ZelmAR {

inline ZelmARState state;

void init();
void runSession(bool planeDetect);
void stopSession();
/// Once a frame.
void update();
void setNearAndFarZPlanes(float nearZ, float farZ);
ARSupportLevel supportedFeatures();

/// Where the room is behind a point given in fractions of the screen. Without tracking it is false, and
/// leaves `pose` alone.
bool raycast(float screenX, float screenY, Pose& pose);

std::intptr_t addAnchor(std::string name, Vec3 position, Quat rotation);
/// Does nothing for a handle that no anchor has.
void removeAnchor(std::intptr_t anchorPtr);
void addEnvironmentProbeAchor(Vec3 position);

/// Back to the start of a run.
void reset();

}  // namespace ZelmAR
}  // namespace tambrel
