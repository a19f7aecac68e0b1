#pragma once

#include "engine/render/camera.h"

namespace tambrel::Gpu {

/// Brings the scene's live animators up to the present.
void poseAnimators(Scene& scene);

/// One whole picture, from the shadows to the camera's effects.
void renderCamera(const Camera& camera);

}  // namespace tambrel::Gpu
