/*
 * Turns a part by shifting its current value as the finger circles it or sweeps across it. rotate
 * chooses between the two ways by the angle between axis and view, and keeps its choice until
 * release. The results differ: rotateAbove also returns true while the finger is off the ring,
 * rotateFacing only on release.
 */
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "level/toolkit/toolkit.h"

namespace tambrel {
namespace {

// An axis that is within this many degrees of lying across the view is seen from the side.
constexpr float SIDE_VIEW_ANGLE = 30;

}  // namespace

bool Level::rotateAbove(AnimatedElement* element, float rotateSpeed, float deadZoneMin, float deadZoneMax,
                        bool overrideFocusedCheck) {
    if (!Toolkit::isHandling(*this, element, overrideFocusedCheck)) return false;

    const Vec2 arm = pointerPosition - screenPointOf(element->position());
    const float depth = glm::distance(element->position(), sceneCamera->object()->position());
    // Estimates the finger's distance from the part in world units. 150 pixels at depth 4 on a
    // 2000 by 1000 screen give 150 * 4 / 1500 = 0.4.
    const float radius =
        glm::length(arm) * depth / static_cast<float>((Screen::width() + Screen::height()) / 2);
    const float scale = Toolkit::arScale(*this);
    const bool onRing = scale * deadZoneMin < radius && radius < scale * deadZoneMax;
    if (!onRing || currentEvent == InteractionEvent::Up) return true;

    // Taking away this frame's change gives the arm of the frame before. A quarter turn at speed 1
    // shifts the value by 0.25.
    offsetCurrent(element, signedAngle(arm - changeInPixels, arm) * rotateSpeed / 360);
    return false;
}

bool Level::rotateFacing(AnimatedElement* element, Vec3 rotationAxis, float rotationRadius,
                         float rotationSpeed, bool overrideFocusedCheck) {
    if (!Toolkit::isHandling(*this, element, overrideFocusedCheck)) return false;

    const Vec3 facing = projectOnPlane(-sceneCamera->object()->forward(), rotationAxis);
    const Vec3 finger = Toolkit::fingerOnPlane(*this, element->position(), facing);
    // Zero means that no position is remembered, so the first frame has no sweep and turns
    // nothing.
    if (isZero(rotateFacingPointerPosLastFrame)) rotateFacingPointerPosLastFrame = finger;

    const Vec3 sweep = finger - rotateFacingPointerPosLastFrame;
    // The sweep across the axis is divided by the circumference: at radius 1, scale 1 and speed 1,
    // a sweep of 3.14 is half a turn. A length has no sign, so the direction is worked out below.
    const float turns = glm::length(projectOnPlane(sweep, rotationAxis)) * rotationSpeed /
                        (2 * PI * rotationRadius * Toolkit::arScale(*this));
    offsetCurrent(element, glm::dot(facing, glm::cross(rotationAxis, sweep)) < 0 ? turns : -turns);

    const bool released = currentEvent == InteractionEvent::Up;
    rotateFacingPointerPosLastFrame = released ? Vec3{} : finger;
    return released;
}

bool Level::rotate(AnimatedElement* element, Vec3 rotationAxis, float rotationRadius, float rotateSpeed,
                   float deadZoneMin, float deadZoneMax, bool overrideFocusedCheck) {
    const float viewAngle = angleBetween(rotationAxis, sceneCamera->object()->forward());
    DragRotateMode& mode = element->dragRotateMode;
    // Fixing the mode keeps a moving camera from switching methods in mid-drag. An angle of 75 is
    // 15 away from 90 and gives Facing; 20 is 70 away and gives Above.
    if (mode == DragRotateMode::None) {
        mode = std::abs(viewAngle - 90) < SIDE_VIEW_ANGLE ? DragRotateMode::Facing : DragRotateMode::Above;
    }

    const bool result =
        mode == DragRotateMode::Above
            ? rotateAbove(element, viewAngle > 90 ? -rotateSpeed : rotateSpeed, deadZoneMin, deadZoneMax,
                          overrideFocusedCheck)
            : rotateFacing(element, rotationAxis, rotationRadius, rotateSpeed, overrideFocusedCheck);
    if (currentEvent == InteractionEvent::Up) mode = DragRotateMode::None;
    return result;
}

Vec2 Level::rotatePoint(Vec2 point, float degrees) {
    const float cos = std::cos(degrees * DEG_TO_RAD);
    const float sin = std::sin(degrees * DEG_TO_RAD);
    // Positive degrees turn from x towards y: (1, 0) by 90 becomes (0, 1).
    return {point.x * cos - point.y * sin, point.y * cos + point.x * sin};
}

}  // namespace tambrel
