#pragma once

#include "engine/render/camera.h"

namespace tambrel {

/// Shrinks the picture once, and then again in each of `passes`, blurring it across and down as it goes.
std::shared_ptr<RenderTexture> blurred(const Texture& source, const Material& blurMat, float shrink,
                                       int passes);

/// Blurs the picture of the camera on its object, at an eighth of its size.
class BlurCamera : public CameraEffect {
public:
    std::shared_ptr<Material> blurMat = std::make_shared<Material>();

    void onRenderImage(const RenderTexture& source, RenderTexture& destination) override;
    void describe(Fields& fields) override { fields("blurMat", blurMat); }
};

}  // namespace tambrel
