#include "levels/west/level7.h"

namespace tambrel {
namespace {

constexpr float CLOCK_DOOR_SNAP = 0.5f;
constexpr float CLOCK_DOORS_OPEN = 0.6f;
constexpr float CLOCK_DIAL_RADIUS = 0.1f;
constexpr float CLOCK_DIAL_SPEED = 2;
constexpr std::array CLOCK_CODE{3, 1, 5};

constexpr float PUMP_SNAP = 0.9f;
constexpr float BUTTON_PRESSED = 0.9f;

constexpr float LAMP_SPEED = 3;
constexpr float LAMP_SNAP = 0.9f;
constexpr std::array LANTERN_CODE{4, 3};

constexpr float LAB_RADIUS = 0.1f;
constexpr float LAB_SPEED = 1;
constexpr int LAB_LINED_UP = 0;

constexpr float ROUND_DOOR_SPEED = 3;
constexpr float ROUND_DOOR_SNAP = 0.4f;
constexpr float ROUND_DOORS_OPEN = 0.5f;
constexpr float ROUND_ROTOR_SPEED = -1;
constexpr int ROUND_ROTOR_GOAL = 1;

}  // namespace

// Two doors open on a socket for the gear, which sets the clock's hands moving and points out the code; the
// three dials raise the tower once they show it, gear or no gear.
void Level7::clockPuzzle() {
    dragSnapToEnd(doorsClock_1, CLOCK_DOOR_SNAP);
    dragSnapToEnd(doorsClock_2, CLOCK_DOOR_SNAP);
    if (doorsClock_1->current > CLOCK_DOORS_OPEN && doorsClock_2->current > CLOCK_DOORS_OPEN) {
        gearPlace->usable = true;
        if (checkPlaceItem(itemGear, gearPlace)) {
            gearPlaced->visible = true;
            play(gearEmpty);
        }
    }
    if (gearEmpty->current == 1) {
        for (auto* part :
             {gears_1, gears_2, gearPlaced, hintArrows_1, hintArrows_2, hintArrows_3, towerParts_8})
            play(part);
        finishQuest("placeGear");
    }

    if (!alien_8->usable) {
        for (auto* dial : numbersRoto_List) rotateFacing(dial, UP, CLOCK_DIAL_RADIUS, CLOCK_DIAL_SPEED);
        vibrateOnHotspotList(numbersRoto_List);
        if (!restOn(numbersRoto_List, CLOCK_CODE)) return;
    }
    if (focused) return;
    play(towerRiser);
    alien_8->usable = true;
    finishQuest("codeWrite");
}

// Three window panes trade places until the snake's path runs across them; the slider then follows it to
// the end. The lantern's pump and button, which open the wall, are polled here too.
void Level7::snakeSwapperPuzzle() {
    updateSwapPuzzle(snakeSwapper);
    // The flag is raised after the update, so that the first frame of a whole path cannot finish the snake.
    if (snakeSwapper.finished) {
        updateSnakePuzzle(snakePuzzle);
        snakePuzzle.canFinish = true;
        for (auto* part : {snakeDoors_1, snakeDoors_2, snakeSlider}) play(part);
        snakeSliderClick->usable = true;
    }
    if (snakePuzzle.finished && windowSwapper->current == 0) {
        play(windowSwapper);
        alien_7->usable = true;
        finishQuest("snakeOpen");
    }

    if (dragSnapToEnd(interiorPump, PUMP_SNAP)) {
        play(lanternX);
        buttonLantern->usable = true;
    }
    if (isReleased(buttonLantern)) play(buttonLantern);
    if (buttonLantern->current > BUTTON_PRESSED && lanternWall->current == 0) {
        play(lanternWall);
        finishQuest("lanternOpen");
    }
}

// The lamp turns open, and its two sliders, set on the code, open the lantern's doors. The lamp's turn is
// no part of the code.
void Level7::lampInteraction() {
    if (alien_6->usable) return;

    if (rotateFacingSnapToEnd(lampRotator, UP, LAMP_SPEED, LAMP_SNAP))
        makeUsable({slidersLantern_1, slidersLantern_2});
    dragLinear(slidersLantern_1);
    dragLinear(slidersLantern_2);

    if (restOn(slidersLantern_List, LANTERN_CODE) && !interiorPump->usable && !focused) {
        play(lanternDoors_1);
        play(lanternDoors_2);
        interiorPump->usable = true;
        makeUnusable({slidersLantern_1, slidersLantern_2});
        alien_6->usable = true;
    }
    rotatorsLantern_1->current = lampRotator->current;
    rotatorsLantern_2->current = lampRotator->current;
}

// Four column drums turn until their marks line up; the lab then opens on the lever.
void Level7::rotatorLabPuzzle() {
    bool linedUp = true;
    for (auto* drum : rotatorLab_List) {
        rotateFacing(drum, UP, LAB_RADIUS, LAB_SPEED);
        linedUp = isAtHotspot(drum, LAB_LINED_UP) && linedUp;
    }
    if (!linedUp || focused || leverPickup->usable) return;

    play(empLab1);
    play(empLab2);
    leverPickup->usable = true;
}

// Two round doors turn apart under one finger's way, and behind them three rotors must each make half a
// turn.
void Level7::circlesPuzzle() {
    if (alien_1->usable) return;

    rotateFacingSnapToEnd(roundDoor_1, UP, -ROUND_DOOR_SPEED, ROUND_DOOR_SNAP);
    rotateFacingSnapToEnd(roundDoor_2, UP, ROUND_DOOR_SPEED, ROUND_DOOR_SNAP);
    if (roundDoor_1->current <= ROUND_DOORS_OPEN || roundDoor_2->current <= ROUND_DOORS_OPEN) return;

    bool solved = true;
    for (auto* rotor : roders_List) {
        rotateAbove(rotor, ROUND_ROTOR_SPEED);
        solved = isAtHotspot(rotor, ROUND_ROTOR_GOAL) && focused != rotor && solved;
    }
    if (!solved) return;

    play(roundDoorDrop);
    alien_1->usable = true;
    finishQuest("triRotators");
}

}  // namespace tambrel
