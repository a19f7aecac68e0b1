/*
 * Runs the laser gun puzzle as a chain of gates that `laserPuzzle` tests afresh on each call.
 * Progress lives in the elements' own `usable`, `visible` and `current` values. While the gun is
 * not usable, pyramids are placed and slid. Later a drag turns the gun, `castBeam` finds what it
 * points at, and time on the receiver charges the diamond until alien_9 is freed.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/math/rotation.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "levels/egypt/level10.h"

namespace tambrel {
namespace {

constexpr float SLIDER_RELEASED = 0.2f;
constexpr float SLIDER_SNAP = 0.9f;
constexpr float SLIDER_OPEN = 0.71f;
constexpr float SWITCH_SNAP = 0.8f;

constexpr float GUN_RISEN = 0.9f;
constexpr float AIM_DEGREES_PER_SCREEN = 25;
constexpr float GUN_MOST_YAW = 50;
constexpr float GUN_MOST_ROLL = 35;
constexpr float BEAM_REACH = 1;
constexpr float STRAY_BEAM_LENGTH = 10;
constexpr float DIAMOND_CHARGE_SPEED = 0.5f;

}  // namespace

// The pyramids open the gun's well, two switches bare the diamond and raise the gun, and the beam must then
// rest on the diamond until it is full.
void Level10::laserPuzzle() {
    if (alien_9->usable) {
        showBeam(false);
        stopAudioEvent(laserGun, PlayEvent::Animate);
        return;
    }

    if (!laserGun->usable) {
        placePyramids();
        slidePyramids();
    }
    // The beam's own active flag makes this run once, when the riser passes 0.9, and not on each
    // call.
    if (laserRiser->current > GUN_RISEN && !laser->object()->activeSelf()) {
        showBeam(true);
        playAudioEvent(laserGun, PlayEvent::Animate);
    }
    // Aiming comes before the cast, so that the ray follows the rotation of this same call.
    if (focused == laserGun) aimGun();
    const bool onReceiver = castBeam();

    if (dragSnapToEnd(s1, SWITCH_SNAP)) play(doors_1);
    if (dragSnapToEnd(s2, SWITCH_SNAP)) play(doors_2);
    if (areCurrent({s1, s2}, 1)) {
        // Nothing here lowers the charge, so a beam that strays only pauses it. At 0.5 a second,
        // an empty diamond needs two seconds of contact in all.
        if (onReceiver) offsetCurrent(diamondColor, DIAMOND_CHARGE_SPEED * Time::deltaTime());
        play(laserRiser);
        laserGun->usable = true;
    }
    if (diamondColor->current < 1) return;

    play(upperCat);
    alien_9->usable = true;
    finishQuest("openLaser");
}

// The pyramids are alike, so whichever is brought fills the next socket.
void Level10::placePyramids() {
    const std::array sockets{placedPyramid_2, placedPyramid_3, placedPyramid_4, placedPyramid_1};
    for (auto* item : itemPyramid_List) {
        if (!checkPlaceItem(item, placePyramid)) continue;
        const auto empty = std::ranges::find(sockets, false, &Element::visible);
        if (empty != sockets.end()) (*empty)->visible = true;
    }
}

void Level10::slidePyramids() {
    if (!std::ranges::all_of(placedPyramid_List, &Element::visible) || !isInView(laserZoom)) return;
    // In AR mode no change of view ends this step.
    if (riserLaserko->playing || riserLaserko->current != 0) return;

    placePyramid->usable = false;
    for (auto* slider : moveThings_List) {
        // The flag set on the next line lets this release start only once for each slider.
        if (!slider->usable) play(slider, 1, SLIDER_RELEASED);
        slider->usable = true;
        dragSnapToEnd(slider, SLIDER_SNAP);
    }
    // This limit lies below the snap at 0.9, so once each slider has reached 0.71 the plays below
    // finish them together.
    if (!std::ranges::all_of(moveThings_List, [](auto* slider) { return slider->current >= SLIDER_OPEN; }))
        return;

    // The last slider is still under the finger, where it would not play.
    focused = nullptr;
    for (auto* slider : moveThings_List) play(slider);
    play(riserLaserko);
    makeUsable({s1, s2});
    switchZoomCamera(camLaser2);
    laserZoom->usable = false;
    finishQuest("placePyramidAndOpen");
}

void Level10::showBeam(bool shown) {
    particleSystem->object()->setActive(shown);
    laser->object()->setActive(shown);
}

void Level10::aimGun() {
    Object* gun = laserGun->object();
    const Vec3 turn = Vec3{0, changeRelative.y, changeRelative.x} * AIM_DEGREES_PER_SCREEN;
    gun->setLocalRotation(euler(eulerDegrees(gun->localRotation()) - turn));

    const Vec3 angles = eulerDegrees(gun->localRotation());
    gun->setLocalRotation(
        euler(0, clampAngle(angles.y, 0, GUN_MOST_YAW), clampAngle(angles.z, -GUN_MOST_ROLL, GUN_MOST_ROLL)));
}

// Clamps along the circle, so that 350 and -10 count as one direction. The circle is split
// opposite the middle of the range, which sends an angle outside it to the nearer end. For 0 to 50
// the split is at -155: an angle of 300 gives one turn, the range becomes 360 to 410, and the
// result is 360, the same direction as 0. An infinite angle gets no offset and ends at a limit.
float Level10::clampAngle(float angle, float min, float max) {
    const float opposite = (min + max) / 2 - 180;
    const float turns = std::floor((angle - opposite) / 360);
    const float offset = std::isinf(turns) ? 0 : 360 * turns;
    return std::clamp(angle, offset + min, offset + max);
}

bool Level10::castBeam() {
    const Vec3 muzzle = laserGun->position();
    const auto met = Physics::raycast(scene(), Ray{muzzle, -laserGun->object()->right()}, BEAM_REACH);
    if (!met) {
        particleSystem->stop();
        laser->setPosition(1, {-STRAY_BEAM_LENGTH, 0, 0});
        return false;
    }

    particleSystem->play();
    particleSystem->object()->setPosition(met->point);
    laser->setPosition(1, {-glm::distance(muzzle, met->point), 0, 0});
    return met->collider->object() == reciverLaser->object();
}

}  // namespace tambrel
