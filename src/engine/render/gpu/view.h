#pragma once

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/gpu/frustum.h"
#include "engine/render/light.h"
#include "engine/render/post_volume.h"

namespace tambrel::Gpu {

/// An amount that rises from 0 to 1 with the distance in front of the camera.
struct DepthRamp {
    float slope = 0;
    float offset = 0;

    static DepthRamp between(float start, float end);
    float at(float depth) const { return clamp01(depth * slope + offset); }
};

/// The live post volumes, combined.
struct Finish {
    DepthRamp blurRamp;
    /// 0…1.
    float blur = 0;
    float vignette = 0;
    float saturation = 1;
    float contrast = 1;

    bool changesAnything() const { return blur > 0 || vignette != 0 || saturation != 1 || contrast != 1; }
};

/// What one picture of a camera depends on, gathered from its scene.
struct View {
    explicit View(const Camera& camera);

    float depthOf(Vec3 world) const { return glm::dot(world - eye.position, eye.rotation * FORWARD); }
    /// In the world, at `world`: a pixel across, in a picture of `pictureSize`. Infinite where that lies
    /// behind the eye.
    float pixelWidthAt(Vec3 world, Vec2i pictureSize) const;

    Pose eye;
    Mat4 worldToClip;
    Frustum frustum;
    Environment environment;
    /// None in a scene without a light.
    const Light* sun = nullptr;
    Vec3 toSun = UP;
    bool hasShadows = false;
    DepthRamp fog;
    Finish finish;
};

}  // namespace tambrel::Gpu
