/*
 * Sets a camera's vertical field of view so that a screen narrower than the reference keeps the
 * reference's horizontal view.
 */
#include "zelm/camera_fov_adjuster.h"

namespace tambrel::ZelmUtils::CameraFovAdjuster {

void adjust(Camera& camera, float refAspectRatio, float refVerticalFovDeg) {
    const float aspect = camera.aspect();
    // From 60° at 16:9, a 4:3 screen keeps about 91.5° across and so gets about 75.2° vertically.
    camera.fieldOfView =
        aspect >= refAspectRatio
            ? refVerticalFovDeg
            : calcVerticalFovDeg(calcHorizontalFovDeg(refVerticalFovDeg, refAspectRatio), aspect);
}

float calcHorizontalFovDeg(float verticalFovDeg, float aspectRatio) {
    return 2 * std::atan(std::tan(verticalFovDeg * DEG_TO_RAD * 0.5f) * aspectRatio) * RAD_TO_DEG;
}

float calcVerticalFovDeg(float horizontalFovDeg, float aspectRatio) {
    return 2 * std::atan(std::tan(horizontalFovDeg * DEG_TO_RAD * 0.5f) / aspectRatio) * RAD_TO_DEG;
}

}  // namespace tambrel::ZelmUtils::CameraFovAdjuster
