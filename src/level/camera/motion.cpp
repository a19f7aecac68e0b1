/*
 * Moves the scene camera each frame in one of three ways: toward a close-up, along the intro
 * curves or around the orbit. `placeCameraAtStart` sets the values these begin from,
 * `trackZoomCamera` refreshes the target of a close-up, and `moveCamera` chooses the way. Close-up
 * flights read the camera's present pose and continue from there, while the intro and the orbit
 * compute the pose afresh from angle, height and distance, overwriting whatever it was.
 */
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "level/camera/camera_geometry.h"
#include "level/lifecycle/steps.h"
#include "level/menus/top_ui.h"

namespace tambrel {
namespace {

constexpr float START_HEIGHT = 1.6f;
constexpr float START_DISTANCE = 2.35f;
// The camera starts this many radians short, and sweeps in as the scene appears.
constexpr float START_SWEEP = 2;
constexpr float HIGHEST_ORBIT = 1.7f;

constexpr float INTRO_DELAY = 2.5f;
constexpr float INTRO_FLIGHT_END = 500;
constexpr float INTRO_PITCH_POWER = 1.5f;

constexpr float PATH_UNZOOM_SPEED = 0.5f;
constexpr float SETTLED_DEGREES = 0.001f;

Object& eye(const CameraState& camera) {
    return *camera.sceneCamera->object();
}

float remainingPathLength(const CameraState& camera) {
    float length = 0;
    Vec3 from = eye(camera).position();
    for (const Vec3 point : std::span(camera.cameraCurvePath).subspan(camera.curPointIndex)) {
        length += glm::distance(from, point);
        from = point;
    }
    return length;
}

void walkPath(CameraState& camera, float deltaTime) {
    // The velocity is not kept between frames, so the step is nearly twice the remaining length
    // per second and shrinks as the path runs out. With 10 units left, a frame of 0.016 s moves
    // just under 0.32.
    float fromRest = 0;
    float step = smoothDamp(remainingPathLength(camera), 0, fromRest, camera.cameraZoomTime, deltaTime) *
                 deltaTime * 2;

    Vec3 position = eye(camera).position();
    while (step > 0 && camera.curPointIndex < std::ssize(camera.cameraCurvePath)) {
        const Vec3 point = camera.cameraCurvePath[camera.curPointIndex];
        const float distance = glm::distance(position, point);
        position = moveTowards(position, point, step);
        if (distance <= step) ++camera.curPointIndex;
        // What is left of the step carries on to the next point, so a long frame can pass several.
        // With a step of 0.5 and gaps of 0.2 and 0.4, the first point is reached and 0.3 goes
        // toward the second; the step then turns negative and ends the loop.
        step -= distance;
    }
    eye(camera).setPosition(position);
    camera.cameraOnPath = camera.curPointIndex < std::ssize(camera.cameraCurvePath);
}

void turnAlongPath(CameraState& camera) {
    const int legs = static_cast<int>(camera.pathCameras.size()) - 1;
    if (legs < 1) return;

    // Relies on the curve having exactly this many points per leg. With three cameras and 20
    // points, index 20 would give leg 2, so it is capped at 1, the last leg.
    const int leg = std::min(camera.curPointIndex / CameraState::POINTS_PER_PATH_LEG, legs - 1);
    const Pose from = camera.pathCameras[leg]->object()->pose();
    const Pose to = camera.pathCameras[leg + 1]->object()->pose();
    const float behind = glm::distance(eye(camera).position(), from.position);
    const float ahead = glm::distance(eye(camera).position(), to.position);
    // The turn follows distance, not the point index: 1 behind and 3 ahead gives a quarter of it.
    // With nothing ahead the share is 1, which also avoids 0 / 0 when both cameras stand in one
    // place.
    eye(camera).setRotation(nlerp(from.rotation, to.rotation, ahead > 0 ? behind / (behind + ahead) : 1));
}

float zoomTime(const CameraState& camera, float override) {
    return override == -1 ? camera.cameraZoomTime : override;
}

void approachZoom(Level& level, float deltaTime) {
    const Vec3 position = eye(level).position();
    const Vec3 target = level.zoomCameraTargetPosition;
    // Measured before this frame's move, so an arrival is acted on in the following frame.
    const bool arrived = glm::distance(position, target) < CameraState::ARRIVAL_DISTANCE;

    if (level.unzoomingCameraOnPath) {
        // Moves at constant speed, unlike the damped approach below, and leaves any
        // `nextPathCamera` waiting.
        eye(level).setPosition(moveTowards(position, target, PATH_UNZOOM_SPEED * deltaTime));
        if (arrived) {
            level.unzoomingCameraOnPath = false;
            level.forceUnzoomCamera = true;
        }
        return;
    }

    eye(level).setPosition(smoothDamp(position, target, level.cameraCurrentVelocity,
                                      zoomTime(level, level.cameraTranslationTimeOverride), deltaTime));
    // The field is cleared before the call, so a next camera set during the switch is not wiped
    // out.
    if (arrived && level.nextPathCamera) level.switchZoomCamera(std::exchange(level.nextPathCamera, nullptr));
}

void turnTowardZoom(CameraState& camera, float deltaTime) {
    const Quat rotation = eye(camera).rotation();
    const float angle = angleBetween(rotation, camera.zoomCameraTargetRotation);
    // The angle itself is damped, and the camera then turns by the share that was removed: from 20
    // degrees down to 15 is a quarter of the way.
    const float rest = smoothDamp(angle, SETTLED_DEGREES, camera.cameraCurrentAngleVelocity,
                                  zoomTime(camera, camera.cameraRotationTimeOverride), deltaTime);
    if (angle > 0)
        eye(camera).setRotation(nlerp(rotation, camera.zoomCameraTargetRotation, (angle - rest) / angle));
}

void flyZoomed(Level& level, float deltaTime) {
    if (level.cameraOnPath) {
        walkPath(level, deltaTime);
        turnAlongPath(level);
    } else if (level.noSmoothFollow && level.currentZoomCamera) {
        eye(level).setPose(level.currentZoomCamera->object()->pose());
    } else {
        approachZoom(level, deltaTime);
        turnTowardZoom(level, deltaTime);
    }
}

void placeOnOrbit(CameraState& camera, float pitchPower) {
    const Pose pose =
        orbitPose({camera.normalCameraAngle, camera.normalCameraHeight, camera.normalCameraDistance},
                  camera.pivotDiff, camera, pitchPower);
    // `pivotDiff` serves as the pivot itself, so the orbit centres on the origin once it has eased
    // to zero. The leftover rotation turns only the view and does not move the camera.
    eye(camera).setPose({pose.position, camera.unzoomRotation * pose.rotation});
}

void easeUnzoomRotation(CameraState& camera, float deltaTime) {
    camera.unzoomRotation = nlerp(camera.unzoomRotation, NO_ROTATION, deltaTime / camera.cameraZoomTime);
}

void flyIntro(CameraState& camera, float deltaTime) {
    // Until the delay has run out, the camera is not touched here.
    camera.cameraInIntroModeTimerDelay -= deltaTime;
    if (camera.cameraInIntroModeTimerDelay >= 0) return;

    camera.cameraInIntroModeTimer -= deltaTime;
    // Progress is a share of the whole time, though the flight stops at 500. With a time of 510
    // the flight lasts ten seconds and covers only the first 0.02 or so of the curves.
    const float progress = 1 - camera.cameraInIntroModeTimer / camera.cameraInIntroModeTime;
    // The curves set the current values and not the targets, so the orbit afterwards eases from
    // wherever the flight ended.
    camera.normalCameraAngle = camera.introCameraAngleAnimation.evaluate(progress);
    camera.normalCameraHeight = camera.introCameraHeightAnimation.evaluate(progress);
    camera.normalCameraDistance = camera.introCameraDistanceAnimation.evaluate(progress);
    placeOnOrbit(camera, INTRO_PITCH_POWER);
    easeUnzoomRotation(camera, deltaTime);
}

void easeToward(float& value, float target, float share) {
    // Moves by a share of the gap: a gap of 2 and a share of 0.1 give 0.2. A share above 1, as in
    // a very long frame, stops at the target.
    value = moveTowards(value, target, std::abs(value - target) * share);
}

void orbit(CameraState& camera, float deltaTime) {
    camera.normalCameraHeightTarget = std::clamp(camera.normalCameraHeightTarget, 0.0f, HIGHEST_ORBIT);
    // A brake of 1 holds the orbit still and 0 lets it move freely.
    const float brakedTime = deltaTime * (1 - camera.cameraUnzoomSmoothCurrent);

    const float yaw = camera.normalCameraAngle * RAD_TO_DEG + 180;
    const float targetYaw = camera.normalCameraAngleTarget * RAD_TO_DEG + 180;
    // Angles are compared around the circle, so going from 350 to 10 degrees is a turn of 20, not
    // 340.
    const float turn = brakedTime * camera.cameraAngleSnapSpeed * std::abs(deltaAngle(yaw, targetYaw));
    camera.normalCameraAngle = (moveTowardsAngle(yaw, targetYaw, turn) - 180) / RAD_TO_DEG;

    easeToward(camera.normalCameraHeight, camera.normalCameraHeightTarget,
               brakedTime * camera.cameraHeightSnapSpeed);
    const float distanceShare = brakedTime * camera.cameraDistanceSnapSpeed;
    easeToward(camera.normalCameraDistance, camera.normalCameraDistanceTarget, distanceShare);
    // Uses the same share as the distance, so the centre and the radius settle together.
    camera.pivotDiff = moveTowards(camera.pivotDiff, Vec3{}, glm::length(camera.pivotDiff) * distanceShare);

    // The exponential makes the decay independent of the frame rate: at a rate of 2, about 14
    // percent is left after a second.
    camera.cameraUnzoomSmoothCurrent *= std::exp(-camera.cameraUnzoomSmoothDecay * deltaTime);
    easeUnzoomRotation(camera, deltaTime);
    placeOnOrbit(camera, 1);
}

void useDesktopHeights(CameraTuning& tuning) {
    tuning.cameraMinHeight = 1.5f;
    tuning.cameraMaxHeight = 2.4f;
    tuning.cameraHeightClamp = 1.7f;
}

}  // namespace

void Steps::placeCameraAtStart(Level& level) {
    if (level.inHub()) {
        level.cameraMinHeight = 1;
        level.cameraMaxHeight = 2.35f;
        level.cameraUnzoomedDistance = 2.65f;
    } else {
        level.cameraZoomed = false;
        if (Level::steamVersion) useDesktopHeights(level);
    }
    level.normalCameraAngleTarget = level.startCameraAngle;
    // Angle and distance start away from their targets and the orbit closes the gaps; the height
    // starts on its target. The targets are read from the tuning, so the changes for the hub and
    // the desktop must come first.
    level.normalCameraAngle = level.startCameraAngle - START_SWEEP;
    level.normalCameraHeightTarget = level.normalCameraHeight = START_HEIGHT;
    level.normalCameraDistanceTarget = level.cameraUnzoomedDistance;
    level.normalCameraDistance = START_DISTANCE;

    level.preventNonArCamMovement = false;
    level.cameraTranslationTimeOverride = level.cameraRotationTimeOverride = -1;
    level.cameraUnzoomSmoothCurrent = 0;
    level.cameraInIntroModeTimer = level.cameraInIntroModeTime;
    level.cameraInIntroModeTimerDelay = INTRO_DELAY;
}

void Steps::moveCamera(Level& level) {
    if ((level.inArMode() && !level.inHub()) || level.debugFly.active || level.isReplayInProgress()) return;

    const float deltaTime = Time::deltaTime();
    // Without a zoom camera a path has no destination, so it is dropped before the flight is
    // chosen.
    if (!level.currentZoomCamera) level.cameraOnPath = false;
    if (level.cameraZoomed) {
        flyZoomed(level, deltaTime);
    } else if (level.cameraInIntroModeTimer > INTRO_FLIGHT_END) {
        flyIntro(level, deltaTime);
    } else if (level.topUI->Fader->color.a < 1) {
        // Waits while the fader is fully opaque, so the opening sweep is not spent unseen.
        orbit(level, deltaTime);
    }
}

void Steps::trackZoomCamera(Level& level) {
    if (!level.cameraZoomed || !level.currentZoomCamera) return;

    // Copied anew at each call, so a zoom camera that moves is followed. Without one, the last
    // target stays.
    level.zoomCameraTargetPosition = level.currentZoomCamera->position();
    level.zoomCameraTargetRotation = level.currentZoomCamera->object()->rotation();
}

}  // namespace tambrel
