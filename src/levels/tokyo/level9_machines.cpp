#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/particles.h"
#include "levels/tokyo/level9.h"

namespace tambrel {
namespace {

constexpr float BATTERY_SPEED = 0.5f;

constexpr float BEAMS_FADE_SPEED = 0.2f;
constexpr float BEAMS_GONE = 0.9f;
constexpr float LASER_BUTTON_SPEED = 1;
constexpr float BUTTON_DEPTH = 0.5f;

constexpr float DOOR_SNAP = 0.9f;
// Each half rises a third of its way a second while its button is held, and opens by itself past half way.
constexpr float HALF_RISE_SECONDS = 3;
constexpr float HALF_OPENS = 0.5f;
constexpr float HOLD_BUTTON_SPEED = 4;
constexpr float CHARGE_SECONDS = 3;
constexpr float CHARGED = 0.95f;
constexpr float INSIDE_SPEED = 0.7f;
constexpr float HALVES_OPEN = 0.9f;
constexpr float HALVES_SPEED = 1.5f;
constexpr float HALVES_SHUT = 0.01f;
constexpr float COOKING_SECONDS = 1;

}  // namespace

// ---- The trash bin and the battery door

// The bin's button opens its flaps on the battery; put into the door, the battery charges it open on the
// eighth cat. Each step starts once the one before has come to rest.
void Level9::trashInteraction() {
    if (isReleased(trashButton)) {
        play(trashButton);
        for (auto* flap : batteryDoors_List) play(flap);
        batteryPickup->usable = true;
    }
    if (checkPlaceItem(itemBattery, placeBatHere)) {
        batteryPlacedDoor->visible = true;
        play(batteryPlacedDoor, BATTERY_SPEED);
    }
    if (batteryPlacedDoor->current == 1 && chargerBat->current == 0) play(chargerBat, BATTERY_SPEED);
    if (chargerBat->current == 1 && batteryDoor->current == 0) {
        play(batteryDoor, BATTERY_SPEED);
        alien_8->usable = true;
        finishQuest("placeBattery");
    }
}

// ---- The laser wall

// The beams fade while the button is held and come back while it is not; faded past 0.9 they are gone and
// the fifth cat is free.
void Level9::laserDoor() {
    if (alien_5->usable) return;

    const float way = focused == laserButton ? 1 : -1;
    const float dt = Time::deltaTime();
    laserBeams->current = std::clamp(laserBeams->current + way * BEAMS_FADE_SPEED * dt, 0.0f, 1.0f);
    laserButton->current =
        std::clamp(laserButton->current + way * LASER_BUTTON_SPEED * dt, 0.0f, BUTTON_DEPTH);
    if (laserBeams->current > BEAMS_GONE) {
        play(laserBeams);
        alien_5->usable = true;
        finishQuest("removeLasers");
    }
}

// ---- The cooking device

// The slider opens its door; two held buttons raise its halves, and the charge button, held, sends the inner
// part in. The halves close on it, and after a second shut the device opens on the seventh cat in steam.
void Level9::deviceInteraction() {
    if (alien_7->usable) return;

    const float dt = Time::deltaTime();
    if (dragSnapToEnd(doorMover, DOOR_SNAP)) {
        play(doorDevice);
        makeUsable({interiorButton_1, interiorButton_3});
    }
    for (auto [button, half] :
         {std::pair{interiorButton_1, deviceTop}, std::pair{interiorButton_3, deviceDown}}) {
        if (focused == button && button->usable) {
            half->current = std::clamp(half->current + dt / HALF_RISE_SECONDS, 0.0f, 1.0f);
            if (half->current > HALF_OPENS) {
                play(half);
                button->usable = false;
            }
        }
        holdButton(button);
    }

    if (focused == chargeButton && chargeButton->usable) {
        charger->current = std::clamp(charger->current + dt / CHARGE_SECONDS, 0.0f, 1.0f);
        if (charger->current > CHARGED) {
            play(charger);
            chargeButton->usable = false;
            play(insideCater, INSIDE_SPEED);
        }
    }
    holdButton(chargeButton);

    // Right after a charge, with both halves still open, this offers the button again; a second charge
    // plays only what already stands at its end.
    if (deviceTop->current > HALVES_OPEN && deviceDown->current > HALVES_OPEN && !chargeButton->usable) {
        play(openerPower);
        chargeButton->usable = true;
    }
    if (insideCater->current == 1 && cookCatTimer < COOKING_SECONDS) {
        play(deviceTop, -HALVES_SPEED, 1);
        play(deviceDown, -HALVES_SPEED, 1);
        if (deviceTop->current < HALVES_SHUT && deviceDown->current < HALVES_SHUT) cookCatTimer += dt;
    }
    if (cookCatTimer >= COOKING_SECONDS) {
        alien_7->visible = true;
        alien_7->usable = true;
        play(deviceTop, HALVES_SPEED);
        play(deviceDown, HALVES_SPEED);
        finishQuest("createCat");
        if (steam) steam->play();
    }
}

void Level9::holdButton(AnimatedElement* button) {
    const float way = focused == button ? 1 : -1;
    button->current =
        std::clamp(button->current + way * HOLD_BUTTON_SPEED * Time::deltaTime(), 0.0f, BUTTON_DEPTH);
}

}  // namespace tambrel
