#include <algorithm>

#include "engine/core/time.h"
#include "levels/tokyo/level19.h"

namespace tambrel {
namespace {

constexpr float SHIP_PULLEY_SPEED = -2.5f;
constexpr float FLAPS_HOLD = 0.8f;
constexpr float PULLEY_RAISES = 0.7f;
constexpr float FLAP_RISE = 1.0f / 3;
constexpr float SHIP_BUTTON_SPEED = 3;
constexpr float TRAM_PULLEY_SPEED = -7;
constexpr float TRAM_PULLEY_SNAP = 0.6f;
constexpr float LAMP_SPEED = 3;
constexpr float CAPSULE_SPEED = 0.2f;
constexpr float CAPSULE_STATION = 0.2f;

}  // namespace

// ---- The tram's cards

// The tram stops while it is viewed close up, since those views ride on it. Card 1 opens its doors on the
// fifth cat, card 2 its other doors on the battery, and card 3 raises the flaps that let the ship in.
void Level19::cardInteractions() {
    trainComes->playing = !isZoomedTo({cat12Zoom, cat13Zoom, cat14Zoom, cat15Zoom});

    if (!alien_7->usable) shipCard();
    if (alien_7->usable) moveCurrentTowards(shipButton, 1, SHIP_BUTTON_SPEED * Time::deltaTime());

    if (!alien_5->usable) {
        tramCard(itemCard1, placeCard1, card1Placed, cardDoor1, cardDoor2, pulley1);
        if (rotateFacingSnapToEnd(pulley1, pulley1->object()->right(), TRAM_PULLEY_SPEED, TRAM_PULLEY_SNAP)) {
            play(tramDoors_1);
            play(tramDoors_2);
            finishQuest("useCard1");
            alien_5->usable = true;
            switchZoomCamera(camCat12);
            cat13Zoom->usable = false;
        }
    }
    if (!batteryPickup->usable) {
        tramCard(itemCard2, placeCard2, card2Placed, cardDoor3, cardDoor4, pulley2);
        if (rotateFacingSnapToEnd(pulley2, pulley2->object()->right(), TRAM_PULLEY_SPEED, TRAM_PULLEY_SNAP)) {
            play(tramDoors_3);
            play(tramDoors_4);
            batteryPickup->usable = true;
            switchZoomCamera(camCat15);
            cat14Zoom->usable = false;
        }
    }
}

// A card in its slot opens the slot's doors and frees its pulley.
void Level19::tramCard(Element* item, Element* place, AnimatedElement* placed, AnimatedElement* slotDoor,
                       AnimatedElement* slotDoor2, AnimatedElement* pulley) {
    if (checkPlaceItem(item, place, false)) {
        placed->visible = true;
        place->usable = false;
        play(placed);
    }
    if (placed->current == 1 && slotDoor->current == 0) {
        play(slotDoor);
        play(slotDoor2);
        pulley->usable = true;
    }
}

// The pulley must be held turned while the flaps rise; once the first is high enough they finish alone and
// bring the ship, whose button frees the seventh cat.
void Level19::shipCard() {
    tramCard(itemCard3, placeCardFloat, card3Placed, cardDoor5, cardDoor6, pulley3);

    const float dt = Time::deltaTime();
    if (doorFlyers_1->current < FLAPS_HOLD) {
        rotateAbove(pulley3, SHIP_PULLEY_SPEED, 0);
        if (focused != pulley3) {
            for (auto* flap : doorFlyers_List) flap->current = std::max(flap->current - dt, 0.0f);
            pulley3->current = std::max(pulley3->current - dt, 0.0f);
        } else if (pulley3->current > PULLEY_RAISES) {
            for (auto* flap : doorFlyers_List) flap->current = std::min(flap->current + dt * FLAP_RISE, 1.0f);
        }
    } else if (shipComes->current == 0) {
        for (auto* flap : doorFlyers_List) play(flap);
        if (doorFlyers_8->current == 1) {
            play(shipComes);
            cat19Zoom->usable = true;
            cat18Zoom->usable = false;
            switchZoomCamera(camCat19);
        }
    }
    if (shipComes->current == 1 && focused == shipButton) {
        play(shipButton);
        play(openF1);
        play(openF2);
        alien_7->usable = true;
        finishQuest("useCard3");
    }
}

// ---- The battery

// The battery sends a light up the lift's six lamps, and then the lift opens on the tenth cat.
void Level19::batteryInteraction() {
    if (alien_10->usable) return;

    if (checkPlaceItem(itemBatterys, placeBatteryHere, false)) {
        batteryPlaced->visible = true;
        placeBatteryHere->usable = false;
        play(batteryPlaced);
        switchZoomCamera(camSwitchCat);
    }
    if (!batteryPlaced->visible) return;

    if (batteryTimer < tramDistrict::CHASE_SECONDS) {
        batteryTimer += Time::deltaTime();
        for (int i = 0; i < tramDistrict::LIFT_LAMPS; ++i) {
            const float aim = tramDistrict::liftLampLit(i, batteryTimer) ? 1.0f : 0.0f;
            moveCurrentTowards(liftLight_List[i], aim, LAMP_SPEED * Time::deltaTime());
        }
        return;
    }
    alien_10->usable = true;
    switchZoomCamera(camCat29);
    for (auto* opener : eleOpeners_List) play(opener);
    finishQuest("useBattery");
}

// ---- The train lever

// The cradle rides on the capsule. The lever, dragged to the end of its path, opens it on the sixth cat.
void Level19::trainInteraction() {
    tramDistrict::rideOn(*empKeljiOvo->object(), *kapsula->object());
    if (alien_6->usable || !isInView(cat17Zoom)) return;

    dragAlongPointList(leverTrain, empTrainSlide_List, leverTrain->object()->up());
    if (closeEnough(leverTrain, empTrainSlide_5)) {
        focused = nullptr;
        for (auto* opener : catTrainOpener_List) play(opener);
        alien_6->usable = true;
        finishQuest("takeTrainCat");
    }
}

// ---- The capsule

// Once the bridge opens, the capsule and the train doors come to the station; once the train cat is taken
// they run for ever.
void Level19::kapsulaPauser() {
    if (bridge->current > 0 && kapsula->current < CAPSULE_STATION) {
        playLoop(kapsula, CAPSULE_SPEED, CAPSULE_STATION);
        for (auto* door : trainDoorList) playLoop(door, CAPSULE_SPEED, CAPSULE_STATION);
    }
    if (alien_6->visible) return;
    playLoop(kapsula, CAPSULE_SPEED, -1);
    for (auto* door : trainDoorList) playLoop(door, CAPSULE_SPEED, -1);
}

}  // namespace tambrel
