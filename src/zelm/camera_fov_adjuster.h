#pragma once

#include "engine/render/camera.h"

namespace tambrel::ZelmUtils::CameraFovAdjuster {

/// Gives the camera the reference's vertical view, or on a narrower screen its horizontal view.
void adjust(Camera& camera, float refAspectRatio, float refVerticalFovDeg);

float calcHorizontalFovDeg(float verticalFovDeg, float aspectRatio);
float calcVerticalFovDeg(float horizontalFovDeg, float aspectRatio);

}  // namespace tambrel::ZelmUtils::CameraFovAdjuster
