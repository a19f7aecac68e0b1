/*
 * Passes each tuning value of the camera, with its name, to a `Fields` object. The state that
 * `CameraState` adds for the running camera is not passed.
 */
#include "level/camera/camera_state.h"

#include "engine/scene/component.h"

namespace tambrel {

// A value added to `CameraTuning` reaches `fields` only once it has a line here. The names are
// plain strings, separate from the members: renaming a member leaves its string as it was, and
// changing a string changes the name under which the value is known to `fields`.
void CameraTuning::describeCameraTuning(Fields& fields) {
    fields("cameraAngleDragSpeed", cameraAngleDragSpeed);
    fields("cameraHeightDragSpeed", cameraHeightDragSpeed);
    fields("cameraDistanceDragSpeed", cameraDistanceDragSpeed);
    fields("cameraAngleSnapSpeed", cameraAngleSnapSpeed);
    fields("cameraHeightSnapSpeed", cameraHeightSnapSpeed);
    fields("cameraDistanceSnapSpeed", cameraDistanceSnapSpeed);
    fields("cameraHeightTopLevelLimit", cameraHeightTopLevelLimit);
    fields("cameraMinHeight", cameraMinHeight);
    fields("cameraMaxHeight", cameraMaxHeight);
    fields("cameraHeightClamp", cameraHeightClamp);
    fields("cameraLookDownAngle", cameraLookDownAngle);
    fields("cameraTopMaxLookDownAngle", cameraTopMaxLookDownAngle);
    fields("rotationHeightToAngle", rotationHeightToAngle);
    fields("cameraZoomTime", cameraZoomTime);
    fields("cameraUnzoomedDistance", cameraUnzoomedDistance);
    fields("cameraUnzoomSmooth", cameraUnzoomSmooth);
    fields("cameraUnzoomSmoothDecay", cameraUnzoomSmoothDecay);
    fields("startCameraAngle", startCameraAngle);
    fields("cameraInIntroModeTime", cameraInIntroModeTime);
    fields("introCameraAngleAnimation", introCameraAngleAnimation);
    fields("introCameraHeightAnimation", introCameraHeightAnimation);
    fields("introCameraDistanceAnimation", introCameraDistanceAnimation);
}

}  // namespace tambrel
