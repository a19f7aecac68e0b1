/*
 * Turns wheel, drag and back input into camera targets, and eases the blur behind them. The
 * handlers move the targets; the present angle is touched only when it is shifted by a full turn
 * together with its target. A restriction on movement replaces the free orbit with a one-way drag
 * that ends at a snap angle. During a replay the input is ignored, while the depth of field still
 * eases.
 */
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/post_volume.h"
#include "level/lifecycle/steps.h"
#include "level/menus/game_ui.h"

namespace tambrel {
namespace {

constexpr float NEAREST_ORBIT = 2.4f;
constexpr float FARTHEST_ORBIT = 4.45f;
constexpr float RESTRICTION_SNAP_ANGLE = 0.25f;

constexpr float ORBIT_FOCAL_LENGTH = 50;
constexpr float SHARPENING_SPEED = 70;
constexpr float SOFTENING_SPEED = 60;

void applyWheel(Level& level) {
    const float distance =
        level.normalCameraDistanceTarget - level.cameraDistanceDragSpeed * Input::wheelDelta();
    // The unzoomed distance below follows the wheel, because a zoom-out takes its distance target
    // from there.
    level.normalCameraDistanceTarget = std::clamp(distance, NEAREST_ORBIT, FARTHEST_ORBIT);
    level.cameraUnzoomedDistance = level.normalCameraDistanceTarget;
}

bool mayOrbit(const Level& level) {
    return !level.inArMode() && !level.cameraZoomed && level.cameraInIntroModeTimer <= 0 &&
           !level.selectedItem && !level.preventNonArCamMovement && !level.debugFly.active &&
           !level.isAnyMenuOpen();
}

// The present angle is shifted with its target, so that the camera does not spin the long way round.
void keepAngleWithinHalfTurn(CameraState& camera) {
    if (std::abs(camera.normalCameraAngleTarget) <= PI) return;

    // With a target of 3.3 and a present angle of 3.0, both lose 6.283 and become -2.983 and
    // -3.283, so the 0.3 still to go is unchanged.
    const float turn = 2 * PI * sign(camera.normalCameraAngleTarget);
    camera.normalCameraAngleTarget -= turn;
    camera.normalCameraAngle -= turn;
}

void dragRestricted(CameraState& camera, MoveRestriction& restriction, float drag) {
    // A drag of zero matches neither side, so a resting finger cannot trigger the snap.
    const bool allowed = (drag < 0 && restriction.direction == DirectionRestriction::OnlyRight) ||
                         (drag > 0 && restriction.direction == DirectionRestriction::OnlyLeft);
    if (!allowed || restriction.snapped) return;

    camera.normalCameraAngleTarget += drag * camera.cameraAngleDragSpeed;
    // With a snap angle of 1.0, a target of 0.8 is near enough: it becomes exactly 1.0, and
    // further drags are ignored until the restriction is replaced.
    if (std::abs(camera.normalCameraAngleTarget - restriction.snapCameraAngle) < RESTRICTION_SNAP_ANGLE) {
        camera.normalCameraAngleTarget = restriction.snapCameraAngle;
        restriction.snapped = true;
    }
    keepAngleWithinHalfTurn(camera);
}

void dragOrbit(CameraState& camera, Vec2 drag) {
    if (camera.cameraRestrictions.move)
        return dragRestricted(camera, *camera.cameraRestrictions.move, drag.x);

    camera.normalCameraAngleTarget += drag.x * camera.cameraAngleDragSpeed;
    keepAngleWithinHalfTurn(camera);
    const float height = camera.normalCameraHeightTarget - drag.y * camera.cameraHeightDragSpeed;
    // If the two limits ever cross, the upper one wins, whereas std::clamp would be undefined.
    camera.normalCameraHeightTarget =
        std::min(std::max(height, camera.cameraMinHeight), camera.cameraHeightClamp);
}

bool wantsToZoomOut(const Level& level) {
    if (!level.cameraZoomed || level.unzoomingCameraOnPath) return false;
    // A child has no Back button, but a zoom-out that the game has begun must still end.
    if (level.inKidsMode()) return level.forceUnzoomCamera;

    // Even a forced zoom-out waits here until the Back button is visible and no menu inside the
    // level is open.
    return (level.eventBack || level.eventPinchOut || level.forceUnzoomCamera) && !level.insideLevelMenu &&
           level.gameUI->NormalMode_Back->object()->activeInHierarchy();
}

void easeDepthOfField(const Level& level) {
    PostVolume* volume = level.postMedium ? level.postMedium->get<PostVolume>() : nullptr;
    if (!volume || !volume->depthOfField) return;

    float& focalLength = volume->depthOfField->focalLength;
    // A hint goes into close-ups that the level knows nothing of.
    focalLength = level.currentZoomElement || level.isReplayInProgress()
                      ? moveTowards(focalLength, 0, SHARPENING_SPEED * Time::deltaTime())
                      : moveTowards(focalLength, ORBIT_FOCAL_LENGTH, SOFTENING_SPEED * Time::deltaTime());
}

}  // namespace

void Steps::steerCamera(Level& level) {
    if (!level.isReplayInProgress()) {
        if (!level.cameraZoomed && !level.inHub()) applyWheel(level);
        if (mayOrbit(level)) dragOrbit(level, level.changeRelative);
        // Zooming out comes last, so that the drag of this same step does not alter the orbit
        // targets it has just set.
        if (wantsToZoomOut(level)) level.zoomOutCamera();
    }
    easeDepthOfField(level);
}

}  // namespace tambrel
