/*
 * Steps Level12's backpack, star, wheeled triangle, coal and key lock puzzles forward a little
 * each time their methods are called. Progress is read back from the elements: `current` tells how
 * far an animation has come and `usable` what has been unlocked, so a step waits by failing its
 * test and trying again on the next call. Digs are the exception: they are counted in `coalState`,
 * from which restCoal can also set the coal's pose. In three of the puzzles a usable alien means
 * solved and ends the method at once.
 */
#include "levels/west/level12.h"

namespace tambrel {
namespace {

constexpr float OPENER_SPEED = 5;
constexpr float BAG_LIFTED = 0.1f;
constexpr float BAG_TURN_SPEED = 2;
constexpr float BAG_SNAP = 0.4f;

constexpr float PUMP_SNAP = 0.9f;

constexpr int COAL_DIGS = 3;
constexpr float COAL_PER_DIG = 0.25f;
/// The dig after which the third wheel comes free.
constexpr int THIRD_WHEEL_DIG = 2;
constexpr float NUMBER_RADIUS = 0.1f;
constexpr float NUMBER_SPEED = 2;
constexpr std::array NUMBER_CODE{0, 1, 2, 5};
constexpr float COAL_GONE = 0.99f;

constexpr float KEY_SNAP = 0.9f;

}  // namespace

// Two buckles open the backpack; the bag then lifts a little and turns over to free the star.
void Level12::bagInteraction() {
    if (currentEvent == InteractionEvent::Up) {
        for (auto* opener : backpackOpener_List) {
            if (focused == opener) play(opener, OPENER_SPEED, 1);
        }
    }
    if (backpackOpener_1->current != 1 || backpackOpener_2->current != 1) return;

    // The bag's own `usable` marks that this block has run, so the lift to 0.1 and the swap of the
    // klikos are not started again while the bag is being turned.
    if (!riserBag->usable) {
        play(riserBag, 1, BAG_LIFTED);
        riserBag->usable = true;
        makeInvisible({kliko1, kliko2});
        kliko3->visible = true;
    }
    if (rotateFacingSnapToEnd(riserBag, riserBag->object()->up(), BAG_TURN_SPEED, BAG_SNAP)) {
        kliko3->visible = false;
        starPickup->usable = true;
    }
}

void Level12::starInteraction() {
    if (checkPlaceItem(itemStar, starPlaceHere)) {
        starPickupPlaced->visible = true;
        play(starPickupPlaced, 1, 1);
    }
    // Holds on every call once the placed star's animation has ended, so the calls inside must
    // bear repetition.
    if (starPickupPlaced->current == 1) {
        play(starDoor, 1, 1);
        alien_3->usable = true;
        finishQuest("placeStar");
    }
}

// The triangle carries three wheels; once all three point up, a pump rises and opens the roof's doors.
void Level12::triRotatorPuzzle() {
    if (alien_7->usable) return;

    if (checkPlaceItem(itemTri, triPlacedHere)) {
        placedTri->visible = true;
        triPlacedHere->usable = false;
        play(placedTri, 1, 1);
    }
    bool set = true;
    for (auto* wheel : triRotators_List) {
        rotateAbove(wheel, -1);
        // rotateAbove stands outside this test so that a wheel still turns after an earlier one
        // has failed it.
        set = set && isAtHotspot(wheel, 0);
    }
    vibrateOnHotspotList(triRotators_List);
    if (!set || isOneFocused(triRotators_List)) return;

    if (!doorPumpica->usable) {
        play(empPumpica, 1, 1);
        switchZoomCamera(camRoof2);
        roofZoom->usable = false;
        doorPumpica->usable = true;
    }
    if (dragSnapToEnd(doorPumpica, PUMP_SNAP)) {
        play(doorTri_1, 1, 1);
        play(doorTri_2, 1, 1);
        alien_7->usable = true;
        finishQuest("placeTri");
    }
}

// Three digs uncover the number wheels, which then open the coal box.
void Level12::shovelPuzzle() {
    if (alien_4->usable) return;

    digCoal->usable = selectedItem == itemShovel;
    if (checkPlaceItem(itemShovel, digCoal)) {
        ++coalState;
        if (coalState == COAL_DIGS) {
            play(coal1, 1, 1);
            makeUsable({numbers_1, numbers_2});
            finishQuest("shovelCoal");
        } else {
            // The first dig stops the coal at 0.25 and the second at 0.5; the third plays it to 1,
            // not 0.75, and so takes it past COAL_GONE.
            play(coal1, 1, static_cast<float>(coalState) * COAL_PER_DIG);
        }
        if (coalState == THIRD_WHEEL_DIG) numbers_3->usable = true;
        if (coalState < COAL_DIGS) {
            selectedItem = nullptr;
            takeItem(nullptr, itemShovel);
        }
    }

    for (auto* wheel : numbers_List) rotateFacing(wheel, RIGHT, NUMBER_RADIUS, NUMBER_SPEED);
    vibrateOnHotspotList(numbers_List);
    if (!isOneFocused(numbers_List) && restOn(numbers_List, NUMBER_CODE)) {
        play(numbersDoor, 1, 1);
        alien_4->usable = true;
        finishQuest("openCoal");
    }
    if (coal1->current >= COAL_GONE) coalHideNow->visible = false;
}

void Level12::restCoal() {
    // Gives the same stops as shovelPuzzle: two digs rest at 0.5, three or more at 1.
    const float rest = coalState >= COAL_DIGS ? 1 : static_cast<float>(coalState) * COAL_PER_DIG;
    coal1->current = rest;
    coal1->playing = false;
    updateAnimation(coal1);
}

void Level12::keydoor() {
    if (alien_2->usable) return;

    if (checkPlaceItem(itemDoorKey, placeKey)) {
        keyPlaced->visible = true;
        placeKey->usable = false;
        play(empKey, 1, 1);
    }
    // The key's turn is not even tried until empKey has reached 1, because && skips the second
    // call.
    if (empKey->current == 1 && rotateAboveSnapToEnd(keyPlaced, -1, KEY_SNAP)) {
        play(keyDoor, 1, 1);
        alien_2->usable = true;
        finishQuest("openKeyDoor");
    }
}

}  // namespace tambrel
