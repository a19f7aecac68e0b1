/*
 * Turns points between the world, the viewport and the screen, and hands the drawing itself to the
 * GPU's camera pass. The screen variants only scale by the pixel size and go through the viewport
 * ones. The projection matrix is the one source for both directions, so an override holds for
 * points and rays too.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/screen.h"
#include "engine/render/gpu/camera_pass.h"
#include "engine/scene/scene.h"

namespace tambrel {
namespace {

/// The point at `depth` in front of the camera that shows at `viewport`, in the camera's view space.
Vec3 unproject(const Mat4& projection, Vec2 viewport, float depth) {
    // At z = -depth, clip x is P00 * x - P20 * depth and w is depth, so x / depth is (ndc + P20) /
    // P00. The P20 and P21 terms count when a projection is off centre.
    const Vec2 slope =
        (viewport * 2.0f - 1.0f + Vec2{projection[2]}) / Vec2{projection[0].x, projection[1].y};
    return Vec3{slope, -1} * depth;
}

// Objects look along +z but view space along -z; the flip is its own inverse and serves both ways.
Vec3 flipZ(Vec3 v) {
    return {v.x, v.y, -v.z};
}

}  // namespace

Mat4 perspective(float fieldOfView, float aspect, float nearClip, float farClip) {
    return glm::perspectiveRH_NO(fieldOfView * DEG_TO_RAD, aspect, nearClip, farClip);
}

Camera* Camera::main(Scene& scene) {
    for (Camera* camera : scene.all<Camera>()) {
        if (camera->isMain && camera->isLive()) return camera;
    }
    return nullptr;
}

Vec2i Camera::pixelSize() const {
    return targetTexture ? targetTexture->size() : Screen::size();
}

float Camera::aspect() const {
    const Vec2 size = pixelSize();
    return size.x / size.y;
}

Mat4 Camera::viewMatrix() const {
    return glm::scale(Mat4{1}, {1, 1, -1}) * glm::mat4_cast(glm::conjugate(object()->rotation())) *
           glm::translate(Mat4{1}, -object()->position());
}

Mat4 Camera::projectionMatrix() const {
    return projectionOverride ? *projectionOverride : perspective(fieldOfView, aspect(), nearClip, farClip);
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const {
    const Vec3 local = glm::conjugate(object()->rotation()) * (world - object()->position());
    const Vec4 clip = projectionMatrix() * Vec4{flipZ(local), 1};
    // A point in the camera's own plane has no place in the picture. One behind it still gets a
    // result, with a negative z.
    if (clip.w == 0) return {};
    return {Vec2{clip} / clip.w * 0.5f + 0.5f, local.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    return worldToViewportPoint(world) * Vec3{pixelSize(), 1};
}

Vec3 Camera::viewportToWorldPoint(Vec3 viewport) const {
    return object()->position() +
           object()->rotation() * flipZ(unproject(projectionMatrix(), viewport, viewport.z));
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    return viewportToWorldPoint(screen / Vec3{pixelSize(), 1});
}

Ray Camera::viewportPointToRay(Vec2 viewport) const {
    const Mat4 projection = projectionMatrix();
    // For perspective this is (-2fn / (f - n)) / (-2f / (f - n)) = n; read from the matrix, it
    // follows an override too.
    const float nearDepth = projection[3].z / (projection[2].z - 1);
    // One unit deep, not one unit long: scaled by the near depth it ends on the near plane, even
    // at the picture's edge.
    const Vec3 unitDeep = object()->rotation() * flipZ(unproject(projection, viewport, 1));
    return {object()->position() + unitDeep * nearDepth, normalized(unitDeep)};
}

Ray Camera::screenPointToRay(Vec2 screen) const {
    return viewportPointToRay(screen / Vec2{pixelSize()});
}

void Camera::render() {
    Gpu::renderCamera(*this);
}

void Camera::describe(Fields& fields) {
    fields("enabled", enabled);
    fields("fieldOfView", fieldOfView);
    fields("nearClip", nearClip);
    fields("farClip", farClip);
    fields.choice("clearMode", clearMode, {"sky", "solid", "nothing"});
    fields("backgroundColor", backgroundColor);
    fields("postProcessing", postProcessing);
    fields("isMain", isMain);
}

}  // namespace tambrel
