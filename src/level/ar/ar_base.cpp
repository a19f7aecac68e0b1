/*
 * Turns three sets of gears by a fixed step on every update, and opens the cage in two stages, a
 * slide and then a swing, either by tweens or at once.
 */
#include "level/ar/ar_base.h"

#include "zelm/zelm_tween.h"

namespace tambrel {

using namespace ZelmTween;

namespace {

constexpr Vec3 DOOR_SLIDE{0, 0, -0.15f};
constexpr Vec3 DOOR_SWING{0, 30, 0};
constexpr float DOOR_TIME = 0.5f;

void spin(const std::vector<Object*>& gears, float degrees, Vec3 axis) {
    const Quat turn = angleAxis(degrees, axis);
    // Each turn builds on the last one's result, so rounding errors would add up without the
    // normalizing.
    for (Object* gear : gears) gear->setLocalRotation(glm::normalize(gear->localRotation() * turn));
}

Quat swung(const Object* door) {
    // Multiplying from the left swings the door about the world's axes, not its own.
    return euler(DOOR_SWING) * door->rotation();
}

}  // namespace

void ARBase::playOpenCageAnim(bool snapToEnd) {
    for (Object* door : doors) {
        if (snapToEnd) {
            // Relative to where the door is now, so a second call would slide it by another 0.15.
            door->setLocalPosition(door->localPosition() + DOOR_SLIDE);
            door->setRotation(swung(door));
        } else {
            // The swing's goal is worked out in the callback, from the door's rotation when the
            // slide ends.
            tweenLocPos(twPlayer, door, door->localPosition() + DOOR_SLIDE, DOOR_TIME,
                        [this, door] { tweenRot(twPlayer, door, swung(door), DOOR_TIME); });
        }
    }
}

void ARBase::update() {
    spin(rotateLeft, rotationSpeed, FORWARD);
    spin(rotateRight, -rotationSpeed, FORWARD);
    spin(rotateVertical, rotationSpeed, RIGHT);
}

void ARBase::describe(Fields& fields) {
    fields("rotateLeft", rotateLeft);
    fields("rotateRight", rotateRight);
    fields("rotateVertical", rotateVertical);
    fields("rotationSpeed", rotationSpeed);
    fields.optional("effect1", effect1);
    fields.optional("effect2", effect2);
    fields("gearsMover", gearsMover);
    fields("doors", doors);
    fields("rotatorCollider", rotatorCollider);
}

}  // namespace tambrel
