#include "engine/render/gpu/view.h"

#include "engine/scene/scene.h"

namespace tambrel::Gpu {
namespace {

constexpr float FULL_FOCAL_LENGTH = 50;

/// The first live light that belongs to this camera, or for none to no camera.
const Light* lightOf(Scene& scene, const Camera* camera) {
    for (const Light* light : scene.all<Light>()) {
        if (light->isLive() && light->object()->getInParents<Camera>() == camera) return light;
    }
    return nullptr;
}

Environment studio() {
    Environment environment;
    environment.ambientSky = environment.ambientGround = environment.fillColor = BLACK;
    environment.rim = 0;
    environment.fog = false;
    return environment;
}

Finish finishOf(Scene& scene) {
    Finish finish;
    for (const PostVolume* volume : scene.all<PostVolume>()) {
        if (!volume->isLive()) continue;
        if (const auto& depthOfField = volume->depthOfField) {
            finish.blurRamp = DepthRamp::between(depthOfField->start, depthOfField->end);
            finish.blur = clamp01(depthOfField->focalLength / FULL_FOCAL_LENGTH);
        }
        finish.vignette = volume->vignette.value_or(finish.vignette);
        finish.saturation = volume->saturation.value_or(finish.saturation);
        finish.contrast = volume->contrast.value_or(finish.contrast);
    }
    return finish;
}

}  // namespace

DepthRamp DepthRamp::between(float start, float end) {
    const float slope = 1 / std::max(end - start, 0.001f);
    return {slope, -start * slope};
}

View::View(const Camera& camera)
    : eye(camera.object()->pose()),
      worldToClip(camera.projectionMatrix() * camera.viewMatrix()),
      frustum(worldToClip) {
    Scene& scene = camera.scene();
    sun = lightOf(scene, &camera);
    if (sun) {
        environment = studio();
    } else {
        sun = lightOf(scene, nullptr);
        hasShadows = sun && sun->shadowStrength > 0;
        if (const Environment* found = scene.firstLive<Environment>()) environment = *found;
    }
    if (sun) toSun = -sun->object()->forward();
    if (environment.fog) fog = DepthRamp::between(environment.fogStart, environment.fogEnd);

    if (camera.postProcessing) finish = finishOf(scene);
    // The blur is noted in the picture's alpha, which a see-through picture needs for itself.
    if (camera.clearMode != ClearMode::Sky || camera.background) finish.blur = 0;
}

float View::pixelWidthAt(Vec3 world, Vec2i pictureSize) const {
    // A step across the view keeps its depth, so the picture shows it at a width in proportion to its length.
    const Vec4 from = worldToClip * Vec4{world, 1};
    const Vec4 to = worldToClip * Vec4{world + eye.rotation * RIGHT, 1};
    if (from.w <= 0 || to.w <= 0) return INFINITE;
    const float pixels = glm::length((Vec2{to} / to.w - Vec2{from} / from.w) * Vec2{pictureSize} / 2.0f);
    return pixels > 0 ? 1 / pixels : INFINITE;
}

}  // namespace tambrel::Gpu
