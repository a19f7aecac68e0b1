#include "levels/seasonal/level33.h"

namespace tambrel {
namespace {

constexpr float SLIDING_PART_SNAP = 0.7f;
constexpr float BALCONY_TURN = 3;
constexpr float BALCONY_SNAP = 0.5f;
constexpr float INNER_DOOR_TURN = -3;
constexpr float INNER_DOOR_SNAP = 0.5f;
constexpr float WHEEL_TURN = -1;
constexpr float WHEEL_SNAP = 0.9f;
constexpr float KEY_TURN = -1;
constexpr float KEY_SNAP = 0.6f;

}  // namespace

// Pulled out far enough, the part slides open on the sun.
void Level33::slidingPart() {
    if (dragSnapToEnd(interXmas2, SLIDING_PART_SNAP)) sunpickup->usable = true;
}

// The first tap opens the umbrella: the eight ribs, then the eight panels between them.
void Level33::umbrella() {
    if (!isReleased(btnumbrella)) return;

    play(btnumbrella);
    btnumbrella->usable = false;
    for (auto* rib : emptumbrellaparts_List) play(rib);
    for (
        auto* panel : {
            rootObject_buildingBaseEmpty_rotator_waterMain_emptumbrellabase_emptumbrellaparts_5_umbrellaparts_1,
            rootObject_buildingBaseEmpty_rotator_waterMain_emptumbrellabase_emptumbrellaparts_6_umbrellaparts_2,
            rootObject_buildingBaseEmpty_rotator_waterMain_emptumbrellabase_emptumbrellaparts_7_umbrellaparts_3,
            rootObject_buildingBaseEmpty_rotator_waterMain_emptumbrellabase_emptumbrellaparts_8_umbrellaparts_4,
            rootObject_buildingBaseEmpty_rotator_waterMain_emptumbrellabase_emptumbrellaparts_2_umbrellaparts_5,
            rootObject_buildingBaseEmpty_rotator_waterMain_emptumbrellabase_emptumbrellaparts_1_umbrellaparts_6,
            rootObject_buildingBaseEmpty_rotator_waterMain_emptumbrellabase_emptumbrellaparts_3_umbrellaparts_7,
            rootObject_buildingBaseEmpty_rotator_waterMain_emptumbrellabase_emptumbrellaparts_4_umbrellaparts_8,
        })
        play(panel);
}

// Each balcony's rotator turns about its own axis, and gives up its coin once turned half way or more.
void Level33::balconyCoins() {
    if (!coinpickup_1->usable &&
        rotateFacingSnapToEnd(balkonrot1, balkonrot1->object()->forward(), BALCONY_TURN, BALCONY_SNAP))
        coinpickup_1->usable = true;
    if (!coinpickup_2->usable &&
        rotateFacingSnapToEnd(balkonrot2, balkonrot2->object()->forward(), BALCONY_TURN, BALCONY_SNAP))
        coinpickup_2->usable = true;
}

// Under the open roof, the inner door turns about the upright.
void Level33::innerDoor() {
    if (roofOpeners->current == 1 &&
        rotateFacingSnapToEnd(innerdoor1anim, UP, INNER_DOOR_TURN, INNER_DOOR_SNAP))
        alien_7->usable = true;
}

// The wheel set on the house door turns it open.
void Level33::shipsWheel() {
    if (checkPlaceItem(itemWheel, placeWheel)) {
        kormilo1pzl->visible = true;
        play(emptkormilo);
        placeWheel->visible = false;
    }
    if (emptkormilo->current != 1 || !rotateAboveSnapToEnd(kormilo1pzl, WHEEL_TURN, WHEEL_SNAP)) return;
    if (alien_10->usable) return;

    play(doorspuzzle2anim);
    alien_10->usable = true;
    finishQuest("solveWheel");
}

// The anchor set in the lighthouse door swings the door open on the anchor star.
void Level33::anchor() {
    if (checkPlaceItem(itemAnchor, placeSidro)) {
        anchordooranim->visible = true;
        play(anchordooranim);
    }
    if (anchordooranim->current != 1 || !placeSidro->usable) return;

    play(lighthousedooranimframe);
    placeSidro->usable = false;
}

// The key set in the chest's lock, once turned, lifts the lid.
void Level33::chest() {
    if (checkPlaceItem(itemKey, placeKey)) {
        keyanim1->visible = true;
        play(keyEmpty);
        placeKey->usable = false;
    }
    if (keyEmpty->current != 1 || !rotateAboveSnapToEnd(keyanim1, KEY_TURN, KEY_SNAP)) return;

    play(summerchesttopanim);
    alien_6->usable = true;
    finishQuest("openChest");
}

}  // namespace tambrel
