#include <algorithm>
#include <cmath>

#include "engine/render/renderer.h"
#include "levels/egypt/level15.h"

namespace tambrel {
namespace {

/// The rod and the tower's door move a third as fast as their wheels.
constexpr float GEAR_RATIO = 3;
/// A larger step of a circular part is its wrap from 1 to 0 or back.
constexpr float LARGEST_TURN = 0.5f;
constexpr float ROD_WOUND = 0.9f;
constexpr float FISH_IN_REACH = 0.15f;
constexpr float TOWER_DOOR_OPEN = 0.9f;
constexpr float PLATE_IN_REACH = 0.8f;
constexpr float BUTTON_RETURN_SPEED = -2;

constexpr float CAPSTAN_SNAP = 0.8f;
constexpr float CUBE_SNAP = 0.8f;
constexpr float STATUE_SNAP = 0.9f;
constexpr float LASER_LEVER_SPEED = 2;
constexpr float LASER_LEVER_SNAP = 0.5f;
constexpr float TOP_SLIDER_SNAP = 0.9f;

}  // namespace

// The reel winds the rod up, with a fish on its line.
void Level15::pecanje() {
    rotateAbove(fishRotator);
    const float turn = stepThisFrame(fishRotator);
    if (turn > 0 && fishPole->current == ROD_WOUND) fishRotator->current -= turn;
    if (std::abs(turn) < LARGEST_TURN) fishPole->current += turn / GEAR_RATIO;
    fishPole->current = std::clamp(fishPole->current, 0.f, ROD_WOUND);

    setPosition(fishTop, empPlaceFishHere->position());
    fishCaught->usable = fishPole->current > FISH_IN_REACH;
}

void Level15::crossInteraction() {
    if (checkPlaceItem(itemCross, placeCrossHere)) {
        crossPlaced->visible = true;
        play(crossPlaced);
        finishQuest("staviKriz");
    }
    if (crossPlaced->current != 1) return;

    alien_5->usable = true;
    play(crossDoor);
}

void Level15::caterInteraction() {
    if (checkPlaceItem(itemCater, placeCaterHere)) {
        placedCater->visible = true;
        play(placedCater);
    }
    if (placedCater->current != 1) return;

    alien_4->usable = true;
    play(cat4Door);
    finishQuest("staviKvadrat");
}

// A wheel opens the tower. Inside is a lift, and the cat at its top comes down for a fish.
void Level15::mackaJedeRibu() {
    if (kormilar->usable) turnTowerWheel();
    if (kormilar->usable) return;

    runLift();
    workLiftButtons();
}

void Level15::turnTowerWheel() {
    rotateAbove(kormilar, -1);
    const float turn = stepThisFrame(kormilar);
    if (std::abs(turn) >= LARGEST_TURN) return;

    doorBig->current = std::clamp(doorBig->current + turn / GEAR_RATIO, 0.f, 1.f);
    if (doorBig->current <= TOWER_DOOR_OPEN) return;

    play(doorBig);
    kormilar->usable = false;
    if (focused == kormilar) focused = nullptr;
    switchZoomCamera(camLift);
    finishQuest("liftRijesi");
    makeUsable({fire1Click, fire2Click});
}

void Level15::runLift() {
    const bool atTop = liftUpper->current == 1;
    for (auto* part : {insideTowerParts_03, insideTowerParts_04, insideTowerParts_05, insideTowerParts_06,
                       insideTowerParts_07, insideTowerParts_08, tanjur}) {
        part->visible = !atTop;
    }
    liftUpper->object()->get<MeshRenderer>()->enabled = !atTop;
    if (!Elements(collectedCats).contains(alien_7)) alien_7->visible = !atTop && alien_7->usable;

    if (liftUpper->current < PLATE_IN_REACH && checkPlaceItem(itemFish, placeFishHere)) {
        fishPlaced->visible = true;
        play(fishPlaced);
    }
    if (!fishPlaced->visible || !atTop) return;

    fishPlaced->visible = false;
    makeVisible({fishEaten, alien_7});
    alien_7->usable = true;
    elUp->usable = false;
    finishQuest("upecajMacu");
}

void Level15::workLiftButtons() {
    if (isReleased(elUp)) {
        vibrate();
        play(elUp);
        play(liftUpper);
    }
    if (isReleased(elDown)) {
        vibrate();
        play(elDown);
        play(liftUpper, -1);
        if (!elUp->usable) elDown->usable = false;
    }
    if (liftUpper->current == 0 || liftUpper->current == 1) gears->playing = false;
    for (auto* button : {elUp, elDown}) {
        if (button->current == 1) play(button, BUTTON_RETURN_SPEED);
    }
}

// The ship's wheel weighs the anchor, which is the key to the lantern.
void Level15::sidroInteraction() {
    if (topRiser->current != 0) return;

    if (rotateAboveSnapToEnd(kormilar2, -1, CAPSTAN_SNAP)) pickupSidro->usable = true;
    sidroSpaga->current = kormilar2->current;
    setPosition(pickupSidro, empSidroLoc->position());

    if (checkPlaceItem(itemSidro, placeAnchroHere)) {
        placeAnchroHere->usable = false;
        anchorPlaced->visible = true;
        play(anchorPlaced);
    }
    if (anchorPlaced->current != 1) return;

    play(topRiser);
    topRotator->usable = false;
    makeUsable({topCat, alien_10, cat9Zoom, cat10Zoom});
    finishQuest("rijesiSidro");
}

// Four cubes, one on each side, hold the laser chamber shut.
void Level15::dotsPuzzle() {
    // The statue is unusable again once it has been turned, so the door must say that this is solved.
    if (dogRotator->usable || cuboDoor->playing || cuboDoor->current != 0) return;

    for (auto* cube : cubo_List) dragSnapToEnd(cube, CUBE_SNAP);
    if (!std::ranges::all_of(cubo_List,
                             [](auto* cube) { return !cube->usable || cube->current >= CUBE_SNAP; }))
        return;

    switchZoomCamera(camCubo_5);
    play(cuboDoor);
    dogRotator->usable = true;
    finishQuest("piramidici");
}

// One statue turns four others toward a diamond and brings out the lever that fires their beams.
void Level15::dogRotatorPuzzle() {
    if (alien_8->usable) return;

    rotateFacingSnapToEnd(dogRotator, UP, -1, STATUE_SNAP);
    setCurrents(statua_List, dogRotator->current);
    if (dogRotator->current == 1) {
        play(hideDoor);
        play(upperLever);
        if (rotateAboveSnapToEnd(leverPlaced, LASER_LEVER_SPEED, LASER_LEVER_SNAP)) {
            for (Object* laser : lasers) laser->setActive(true);
            play(diamondColor);
        }
    }
    if (diamondColor->current != 1) return;

    play(downers);
    alien_8->usable = true;
    finishQuest("laserCat");
}

void Level15::slidersTopPuzzle() {
    if (!dragSnapToEnd(topCat, TOP_SLIDER_SNAP)) return;

    play(slideDoorTops);
    alien_9->usable = true;
    finishQuest("goreGori");
}

}  // namespace tambrel
