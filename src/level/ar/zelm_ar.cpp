/*
 * Simulates a tracking session by writing plausible results into the one global `state`, which
 * callers read directly. `init` starts a countdown that `update` runs down; when it ends, tracking
 * turns normal and one floor plane is added. Each `update` also rebuilds the point cloud and the
 * projection, and lets the mouse and keys move the camera. The countdown does not look at
 * `running`, which is only recorded here, so it is `init` and not `runSession` that gets tracking
 * going.
 */
#include "level/ar/zelm_ar.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"

namespace tambrel::ZelmAR {
namespace {

using enum ARTrackingState;
using enum ARTrackingStateReason;

constexpr float FIELD_OF_VIEW = 60;
constexpr float DEGREES_PER_PIXEL = 0.1f;
constexpr float FLYING_SPEED = 2;
constexpr std::pair<Key, Vec3> FLYING_KEYS[]{{Key::W, {0, 0, 1}}, {Key::S, {0, 0, -1}}, {Key::A, {-1, 0, 0}},
                                             {Key::D, {1, 0, 0}}, {Key::Q, {0, -1, 0}}, {Key::E, {0, 1, 0}}};

void advanceTracking() {
    if (state.arInitTimer <= 0) return;
    // At 0 the timer is idle, both before `init` and after the countdown, so the part below runs
    // once for each `init`.
    state.arInitTimer -= Time::deltaTime();
    if (state.arInitTimer > 0) return;

    state.trackingState = ARTrackingStateNormal;
    state.trackingStateReason = ARTrackingStateReasonNone;
    ARPlane& floor = state.planes.emplace_back();
    floor.uuid = "fake";
    floor.extent = {10, 0, 10};
    floor.classification = ARPlaneClassification::ARPlaneClassificationFloor;
}

void flyCamera() {
    // Starting the drag from here makes its first difference zero. Otherwise the view would jump
    // by as far as the mouse had moved while the button was up.
    if (Input::wentDown(MouseButton::Right)) state.lastMousePosition = Input::mousePosition();
    const Vec2 turn = (Input::mousePosition() - state.lastMousePosition) * DEGREES_PER_PIXEL;
    state.lastMousePosition = Input::mousePosition();
    state.currentRotationX -= turn.x;
    state.currentRotationY += turn.y;

    // Only the yaw goes into the heading, so W flies level even when the camera looks down. Held
    // keys add up: W and D together move about 1.4 times as fast as W alone.
    const Quat heading = angleAxis(state.currentRotationX, UP);
    for (const auto& [key, direction] : FLYING_KEYS) {
        if (Input::isKeyHeld(key))
            state.cameraPosition += heading * direction * FLYING_SPEED * Time::deltaTime();
    }
    state.cameraRotation = euler(state.currentRotationY, state.currentRotationX, 0);
}

}  // namespace

void init() {
    Log::info("Simulated AR session");
    state.inited = true;
    state.arInitTimer = 1;
    state.trackingState = ARTrackingStateLimited;
    state.trackingStateReason = ARTrackingStateReasonInitializing;
}

void runSession(bool /*planeDetect*/) {
    state.running = true;
}

void stopSession() {
    state.running = false;
    state.trackingState = ARTrackingStateNotAvailable;
    state.trackingStateReason = ARTrackingStateReasonNone;
}

void update() {
    advanceTracking();
    state.pointCloudVertices = {UP * 0.1f * std::cos(Time::now()), FORWARD, RIGHT, -FORWARD, -RIGHT};
    const float aspect = static_cast<float>(Screen::width()) / Screen::height();
    state.projectionMatrix = perspective(FIELD_OF_VIEW, aspect, state.nearZ, state.farZ);
    if (Input::isMouseHeld(MouseButton::Right)) flyCamera();
}

// Takes effect at the next `update`, which rebuilds the projection.
void setNearAndFarZPlanes(float nearZ, float farZ) {
    state.nearZ = nearZ;
    state.farZ = farZ;
}

ARSupportLevel supportedFeatures() {
    return ARSupportLevel::Tier3_MeshReconstruction;
}

// Limited tracking is enough for a hit, so rays already succeed after `init`, before the floor is
// found.
bool raycast(float /*screenX*/, float /*screenY*/, Pose& pose) {
    if (state.trackingState == ARTrackingStateNotAvailable) return false;
    pose = {};
    return true;
}

std::intptr_t addAnchor(std::string name, Vec3 position, Quat rotation) {
    // The counter is raised before use, so the first handle is 2. Removing an anchor does not free
    // its handle for reuse, but `reset` starts the count again.
    state.anchors.push_back(
        {.name = std::move(name), .position = position, .rotation = rotation, .ptr = ++state.ptrCounter});
    return state.ptrCounter;
}

void removeAnchor(std::intptr_t anchorPtr) {
    std::erase_if(state.anchors, [&](const ARAnchor& anchor) { return anchor.ptr == anchorPtr; });
}

void addEnvironmentProbeAchor(Vec3 position) {
    // A probe gets no handle, and `removeAnchor` does not search the probes.
    state.probes.emplace_back().position = position;
}

void reset() {
    // This also restores the default near and far planes and clears the timer, so tracking stays
    // unavailable until `init` is called again.
    state = {};
}

}  // namespace tambrel::ZelmAR
