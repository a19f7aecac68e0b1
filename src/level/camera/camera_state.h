#pragma once

#include <optional>
#include <vector>

#include "engine/math/curve.h"
#include "engine/math/rotation.h"

namespace tambrel {

class Camera;
class Element;
class Fields;

enum class DirectionRestriction { Nowhere, OnlyRight, OnlyLeft };

/// Lets the orbit turn one way only, until it snaps to an angle.
struct MoveRestriction {
    DirectionRestriction direction = DirectionRestriction::Nowhere;
    float snapCameraAngle = 0;
    bool snapped = false;
};

/// What a tutorial forbids the player to do with the camera.
struct CameraRestrictions {
    std::optional<MoveRestriction> move;
    bool noZoom = false;
    /// When set, the only area that a tap opens.
    Element* zoomArea = nullptr;
    bool noBack = false;
};

/// A development camera. While it is active the level's frame stops before any input is read.
struct CameraOrbit {
    bool active = false;
    bool show = false;
    float speed = -0.138f;
    float introDelay = 1;
    float startRadius = 2.75f;
    float endRadius = 2.75f;
    float transitionStart = 0.1f;
    float time = 0;
};

/// A development camera. While it is active the level leaves the scene camera alone.
struct CameraFly {
    float baseSpeed = 1;
    float shiftSpeedMul = 2;
    float moveSmooth = 1;
    float baseLookSpeed = 1;
    float ctrlLookSpeed = 0.25f;
    float baseLookSmooth = 0.25f;
    float altLookSmooth = 1;
    float speedPlusMinusMulti = 1.1f;
    bool active = false;
    bool modeLook = false;
    Vec3 goalRotation{};
    Vec3 lookVelocity{};
    Vec3 goalPosition{};
    Vec3 moveVelocity{};
    float speedMul = 0;
};

/// What a scene may tune. Angles around the model are in radians, angles of the view in degrees.
struct CameraTuning {
    void describeCameraTuning(Fields& fields);

    float cameraAngleDragSpeed = 2;
    float cameraHeightDragSpeed = 1.5f;
    float cameraDistanceDragSpeed = 0.1f;
    float cameraAngleSnapSpeed = 5;
    float cameraHeightSnapSpeed = 5;
    float cameraDistanceSnapSpeed = 5;
    /// Above this height the camera leaves its cylinder and climbs a sphere.
    float cameraHeightTopLevelLimit = 1.4f;
    float cameraMinHeight = 1.3f;
    float cameraMaxHeight = 2.3f;
    /// As high as a drag goes.
    float cameraHeightClamp = 1.7f;
    float cameraLookDownAngle = 10;
    float cameraTopMaxLookDownAngle = 80;
    float rotationHeightToAngle = 1.5f;
    float cameraZoomTime = 0.45f;
    float cameraUnzoomedDistance = 3.65f;
    float cameraUnzoomSmooth = 1;
    float cameraUnzoomSmoothDecay = 2;
    float startCameraAngle = 0;
    /// Anything above 0 locks orbit input and zoom taps; above 500 it also flies the intro curves.
    float cameraInIntroModeTime = 0;
    Curve introCameraAngleAnimation;
    Curve introCameraHeightAnimation;
    Curve introCameraDistanceAnimation;
};

/// The scene camera either orbits the model or rests at one of the level's zoom cameras.
struct CameraState : CameraTuning {
    /// From this near a zoom camera, the flight to it counts as over.
    static constexpr float ARRIVAL_DISTANCE = 0.1f;
    static constexpr int POINTS_PER_PATH_LEG = 10;

    Camera* sceneCamera = nullptr;
    float cameraFOV = 0;
    CameraRestrictions cameraRestrictions;
    bool preventNonArCamMovement = false;

    // The orbit

    float normalCameraAngle = 0;
    float normalCameraHeight = 0;
    float normalCameraDistance = 0;
    float normalCameraAngleTarget = 0;
    float normalCameraHeightTarget = 0;
    float normalCameraDistanceTarget = 0;
    /// What is left of a close-up after zooming out: an offset centre, a turn and a brake, all easing away.
    Vec3 pivotDiff{};
    Quat unzoomRotation = NO_ROTATION;
    float cameraUnzoomSmoothCurrent = 0;
    float cameraInIntroModeTimer = 0;
    float cameraInIntroModeTimerDelay = 0;

    // Close-ups

    /// Paired by index. An area is none for a view that only code opens.
    std::vector<Element*> zoomAreas;
    std::vector<Element*> zoomCameras;
    bool cameraZoomed = false;
    Element* currentZoomElement = nullptr;
    Element* currentZoomCamera = nullptr;
    /// Areas whose camera moves, and is therefore followed closely.
    std::vector<Element*> followZoomElements;
    /// Glues the scene camera to the zoom camera.
    bool noSmoothFollow = false;
    Vec3 zoomCameraTargetPosition{};
    Quat zoomCameraTargetRotation = NO_ROTATION;
    /// -1 for `cameraZoomTime`.
    float cameraTranslationTimeOverride = -1;
    float cameraRotationTimeOverride = -1;
    Vec3 cameraCurrentVelocity{};
    float cameraCurrentAngleVelocity = 0;

    // Flights by way of other cameras

    /// Where to go on from the camera that is being approached.
    Element* nextPathCamera = nullptr;
    bool unzoomingCameraOnPath = false;
    bool forceUnzoomCamera = false;
    bool cameraOnPath = false;
    std::vector<Element*> pathCameras;
    std::vector<Vec3> cameraCurvePath;
    int curPointIndex = 0;

    CameraOrbit debugOrbit;
    CameraFly debugFly;
};

}  // namespace tambrel
