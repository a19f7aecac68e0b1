/*
 * Turns an object towards a camera, once at the start or on every update.
 */
#include "zelm/look_at_camera.h"

namespace tambrel {

void LookAtCamera::LookCam() {
    if (!lookAtCamera) return;
    const Vec3 towardsCamera = lookAtCamera->object()->position() - object()->position();
    // At the camera's own position there is no direction, so the rotation stays.
    if (!isZero(towardsCamera)) object()->setRotation(lookRotation(towardsCamera));
}

void LookAtCamera::start() {
    if (!lookAtCamera) lookAtCamera = Camera::main(scene());
    if (lookOnlyOnAwake) LookCam();
}

void LookAtCamera::update() {
    if (!lookOnlyOnAwake) LookCam();
}

}  // namespace tambrel
