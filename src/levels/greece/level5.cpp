#include "levels/greece/level5.h"

#include "engine/core/time.h"
#include "engine/render/renderer.h"

namespace tambrel {
namespace {

constexpr float TURN_RADIUS = 0.1f;
constexpr float SHUTTER_SPEED = 3;
constexpr float SHUTTER_SNAP = 0.4f;

constexpr float BOARD_SPEED = 3;
constexpr std::array BOARD_PATTERN{1, 3, 5, 4, 6};

constexpr int DIAL_STEPS = 8;
/// The safe's detents in their order, and the index of the mark that glows beside each.
constexpr std::array windowRotatorOrder{1, 6, 3, 7, -1};
constexpr std::array windowRotatorOrderFix{7, 3, 5, 1, -1};
constexpr int SAFE_STOPS = 4;
constexpr Color MARK_GLOW{1, 235 / 255.0f, 4 / 255.0f, 1};
constexpr float MARK_FADE_SPEED = 3;

constexpr float ROOF_SNAP = 0.9f;
constexpr int ARROW_STEPS = 8;
constexpr std::array ARROW_CODE{0, 3, 6};

constexpr int CUBE_STEPS = 4;
constexpr std::array CUBE_CODE{0, 2, 1, 3};
constexpr float COLUMN_SINK_SPEED = 3;
constexpr float COLUMN_SUNK = 0.3f;

constexpr float BARREL_SNAP = 0.7f;

constexpr float LEVER_SPEED = -2;
constexpr float BELL_LEVER_SNAP = 0.6f;
constexpr float PLACED_LEVER_SNAP = 0.9f;

constexpr float END_DOOR_SPEED = 2;
constexpr float END_DOOR_SNAP = 0.2f;
constexpr float LEFT_SLIDER_GOAL = 0.082f;
constexpr float LEFT_SLIDER_TOLERANCE = 0.02f;
constexpr float RIGHT_SLIDER_GOAL = 0.037f;
constexpr float RIGHT_SLIDER_TOLERANCE = 0.015f;
constexpr float TOWER_DOOR_OPEN = 0.5f;
constexpr float TOWER_WINDOW_SNAP = 0.8f;

constexpr float PLANK_SPEED = 1.3f;

/// One turn in `steps`, with a detent at both 0 and 1.
void registerFullTurn(AnimatedElement* part, int steps) {
    Level::registerHotspots(part, steps + 1);
    part->circular = true;
}

std::optional<Color>& glowOf(const Element* mark) {
    return mark->object()->get<MeshRenderer>()->material().emission;
}

}  // namespace

void Level5::describe(Fields& fields) {
    Level::describe(fields);
    fields("lightningPrefab", lightningPrefab);
    fields("lineColor", lineColor);
    fields("shipEffect", shipEffect);
    fields("barrelHit", barrelHit);
}

void Level5::init() {
    initItems({delta1Pickup, leverPickup}, {itemDelta1, itemLever});
    initQuests();
    registerZoomAreas({
        {bellTopZoom, camBellTop},
        {bell1Zoom, camBell1},
        {downZoom, camDown},
        {roundZoom, camRound},
        {letter3Zoom, camLetters3},
        {roletneZoom, camRoletne},
        {catDownZoom, catDown},
        {barrelZoom, camBarrel},
        {roofZoom, camRoof},
        {catClockZoom, camCatClock},
        {towerZoom, camTower},
        {stormZoom, camStorm},
        {leverDownZoom, camLeverDown},
        {delta2Zoom, camDelta2},
        {cat1Zoom, camCat1},
        {cat2Zoom, camCat2},
        {cat3Zoom, camCat3},
    });
    initScenery();
    initPatternBoard();
    initSafe();
    initClocks();
    initColumn();
    initDrawing();
    makeUnusable({alien_7, leverPickup, alien_1, alien_9, alien_4, alien_10, post_greece1, post_greece2});
    makeInvisible({delta1Placed, leverPlaced});
}

void Level5::initQuests() {
    registerQuests({"catDown", "alien_5"});
    registerPuzzleQuests(camBarrel, "solveBarrel", "alien_7");
    registerPuzzleQuests(camTower, "solveRoletneSliders", "alien_9");
    registerPuzzleQuests(camRound, "solveRoundSafe", "alien_2");
    registerPuzzleQuests(camDown, "solveFarawayColumn", "alien_3");
    registerQuest("delta1Pickup", {camDelta2, prefCamNoItem(camLetters3, itemDelta1)});
    registerPuzzleQuests(camLetters3, "solveLetters", "alien_4");
    registerPuzzleQuests(camRoof, "clockPuzzle", "alien_8");
    registerQuest("camStorm");
    registerQuest("leverPickup", {camStorm, prefCamNoItem(camLeverDown, itemLever)});
    registerPuzzleQuests(camLeverDown, "placeLever", "alien_10");
    registerPuzzleQuests(camBellTop, "bellSolve", "alien_1");
    registerPuzzleQuests(camRoletne, "kvadratKrug", "alien_6");
}

void Level5::initScenery() {
    playLoop(boat, 0.3f);
    playLoop(paperShip, 0.75f);
    for (auto* tree : {treeGo, treeGo2, treeGo3}) playLoop(tree, 0.8f);
    for (auto* gate : vrataList) playLoop(gate, 0.5f);
    setCurrents({doorClick1, doorClick2, brownDoor1, brownDoor2, downder2, downder1}, 1);
}

void Level5::initPatternBoard() {
    alien_6->usable = false;
    registerHotspots(rotatorHints, 2, true);
    rotatorHints->current = 0.5f;
    for (auto* button : farPuzzle_List) animateEmission(button);
    roletnePattern.buttons.assign(farPuzzle_List.begin(), farPuzzle_List.end());
    roletnePattern.solution.assign(BOARD_PATTERN.begin(), BOARD_PATTERN.end());
}

void Level5::initSafe() {
    registerFullTurn(rotatorWindow, DIAL_STEPS);
    for (auto* mark : emissionGlowers_List) glowOf(mark) = glowOf(mark).value_or(BLACK);
    alien_2->usable = false;
}

void Level5::initClocks() {
    makeUnusable(arrows_List);
    for (auto* arrow : arrows_List) registerFullTurn(arrow, ARROW_STEPS);
    arrows_1->current = 0.625f;
    arrows_2->current = 0.875f;
    arrows_3->current = 0.125f;
    makeUnusable({catClockZoom, alien_8});
}

void Level5::initColumn() {
    columnUp->area = columDragClick;
    for (auto* cube : columnCube_List) registerFullTurn(cube, CUBE_STEPS);
    makeUnusable({columnUp, alien_3});
}

void Level5::processEvent() {
    if (!inKidsMode()) {
        roletnePuzzle();
        windowRotator();
        roofPuzzle();
        waterRiserPuzzle();
        barrelPuzzle();
        drawingPuzzle();
        bellPuzzle();
        sliderDoorPuzzle();
        letterPuzzle();
        leverInteraction();
    }
    tapToys();
    uncoverOnRelease(secretStone, post_greece1);
    uncoverOnRelease(secretDoor, post_greece2);
    closeOnceTaken(cat2Zoom, post_greece1);
    closeOnceTaken(cat3Zoom, post_greece3);
    closeOnceTaken(cat1Zoom, post_greece2);
}

// Behind two shutters stands a board with eight lights on one face and their pattern on the other.
void Level5::roletnePuzzle() {
    rotateFacingSnapToEnd(roletneMove_1, UP, SHUTTER_SPEED, SHUTTER_SNAP);
    rotateFacingSnapToEnd(roletneMove_2, UP, -SHUTTER_SPEED, SHUTTER_SNAP);
    holders_1->current = rotatorHints->current;
    if (roletneMove_1->current > SHUTTER_SNAP && roletneMove_2->current > SHUTTER_SNAP) {
        rotateFacing(rotatorHints, UP, TURN_RADIUS, BOARD_SPEED);
        updatePatternPuzzle(roletnePattern);
    }
    if (!roletnePattern.finished) return;

    play(empKvadratHolder);
    alien_6->usable = true;
    finishQuest("kvadratKrug");
}

// The safe's dial must be let go at four stops in a row. A glowing mark shows the next.
void Level5::windowRotator() {
    rotateAbove(rotatorWindow, -1);
    vibrateOnHotspot(rotatorWindow);
    if (focused == rotatorWindow) {
        startedRotation = true;
    } else if (startedRotation) {
        for (int detent = 0; detent <= DIAL_STEPS; ++detent) {
            if (isAtHotspot(rotatorWindow, detent)) countDialStop(detent);
        }
    }
    fadeDialMarks();
}

void Level5::countDialStop(int detent) {
    startedRotation = false;
    windowRotatorIndex = detent == windowRotatorOrder[windowRotatorIndex] ? windowRotatorIndex + 1 : 0;
    if (windowRotatorIndex != SAFE_STOPS) return;

    play(windowOpener);
    rotatorWindow->usable = false;
    alien_2->usable = true;
    finishQuest("solveRoundSafe");
}

void Level5::fadeDialMarks() {
    for (int i = 0; i < std::ssize(emissionGlowers_List); ++i) {
        Color& glow = *glowOf(emissionGlowers_List[i]);
        const Color target = i == windowRotatorOrderFix[windowRotatorIndex] ? MARK_GLOW : CLEAR;
        glow = lerp(glow, target, MARK_FADE_SPEED * Time::deltaTime());
    }
}

// A bolt opens the roof over three clock hands, which raise it once they are set.
void Level5::roofPuzzle() {
    dragLinear(roofDownder);
    if (focused != roofDownder && roofDownder->current > ROOF_SNAP) {
        play(roofDownder);
        roofDownder->usable = false;
    }
    if (focused != roofDownder && roofDownder->current == 1) {
        for (auto* leaf : openRoof_List) play(leaf);
        makeUsable(arrows_List);
    }

    for (auto* arrow : arrows_List) rotateAbove(arrow);
    if (!isOneFocused(arrows_List) && restOn(arrows_List, ARROW_CODE) && !alien_8->usable) {
        switchZoomCamera(camCatClock);
        roofZoom->usable = false;
        play(catRoofDoor_1);
        alien_8->usable = true;
        finishQuest("clockPuzzle");
        makeUnusable(arrows_List);
    }
    if (arrows_1->usable) vibrateOnHotspotList(arrows_List);
}

// Behind two gates a column is drawn up out of the water. With its four cubes set it sinks and opens a door.
void Level5::waterRiserPuzzle() {
    rotateFacingSnapToEnd(downDoor1, UP, SHUTTER_SPEED, SHUTTER_SNAP);
    rotateFacingSnapToEnd(downDoor2, UP, -SHUTTER_SPEED, SHUTTER_SNAP);
    if (!downDoor1->usable && !downDoor2->usable) columnUp->usable = true;
    if (alien_3->usable) return;

    dragLinear(columnUp);
    for (auto* cube : columnCube_List) rotateFacing(cube, UP, TURN_RADIUS);
    vibrateOnHotspotList(columnCube_List);
    if (isOneFocused(columnCube_List) || !restOn(columnCube_List, CUBE_CODE)) return;

    play(columnUp, -COLUMN_SINK_SPEED, 0);
    columnUp->usable = false;
    makeUnusable(columnCube_List);
    if (columnUp->current >= COLUMN_SUNK) return;

    play(hintDoor);
    alien_3->usable = true;
    finishQuest("solveFarawayColumn");
}

// Turning the barrel winds its cat up.
void Level5::barrelPuzzle() {
    rotateFacing(barrelRotator, UP, TURN_RADIUS);
    riserBarrel->current = barrelRotator->current;
    if (barrelRotator->current <= BARREL_SNAP) return;

    play(barrelRotator);
    barrelRotator->usable = false;
    alien_7->usable = true;
    finishQuest("solveBarrel");
}

void Level5::bellPuzzle() {
    if (!rotateAboveSnapToEnd(lever2, LEVER_SPEED, BELL_LEVER_SNAP)) return;

    playLoop(bellHint);
    switchZoomCamera(camBellTop);
    play(doorSliders);
    finishQuest("bellSolve");
    alien_1->usable = true;
}

// Two sliders, each barred halfway by a small door, open the tower. A window behind it is then pushed open.
void Level5::sliderDoorPuzzle() {
    rotateFacingSnapToEnd(slidersEndDoor_1, UP, END_DOOR_SPEED, END_DOOR_SNAP);
    rotateFacingSnapToEnd(slidersEndDoor_2, UP, -END_DOOR_SPEED, END_DOOR_SNAP);
    dragTowerSlider(towerSliders_1, empLeftSliders_List, slidersEndDoor_1);
    dragTowerSlider(towerSliders_2, empRightSliders_List, slidersEndDoor_2);

    const auto heightOf = [](const Element* slider) { return slider->object()->localPosition().z; };
    if (closeEnough(heightOf(towerSliders_1), LEFT_SLIDER_GOAL, LEFT_SLIDER_TOLERANCE) &&
        closeEnough(heightOf(towerSliders_2), RIGHT_SLIDER_GOAL, RIGHT_SLIDER_TOLERANCE) &&
        !isOneFocused(towerSliders_List)) {
        play(towerDoor);
        makeUnusable(towerSliders_List);
    }

    windowInside->usable = towerDoor->current > TOWER_DOOR_OPEN;
    if (!windowInside->usable) return;

    dragLinear(windowInside);
    if (focused == windowInside || windowInside->current <= TOWER_WINDOW_SNAP || alien_9->usable) return;

    play(windowInside);
    alien_9->usable = true;
    windowInside->usable = false;
    finishQuest("solveRoletneSliders");
}

void Level5::dragTowerSlider(Element* slider, Elements markers, const AnimatedElement* endDoor) {
    if (focused != slider || !slider->usable) return;

    const Element* end = markers[endDoor->current < END_DOOR_SNAP ? 1 : 2];
    dragFromTo(slider->object(), markers[0]->position(), end->position());
}

void Level5::letterPuzzle() {
    if (checkPlaceItem(itemDelta1, deltaDoorClick)) {
        delta1Placed->visible = true;
        play(delta1Placed);
    }
    closeOnceTaken(delta2Zoom, delta1Pickup);
    if (delta1Placed->current != 1) return;

    play(deltaDoor);
    alien_4->usable = true;
    finishQuest("solveLetters");
}

void Level5::leverInteraction() {
    if (checkPlaceItem(itemLever, placeLeverHere)) {
        leverPlaced->visible = true;
        placeLeverHere->visible = false;
    }
    if (leverPlaced->visible) {
        rotateAbove(leverPlaced, LEVER_SPEED);
        if (leverPlaced->current > PLACED_LEVER_SNAP && leverPlaced->usable) {
            focused = nullptr;
            play(leverPlaced, 2);
            leverPlaced->usable = false;
        }
    }
    if (leverPlaced->current <= PLACED_LEVER_SNAP || leverDoor_1->current != 0) return;

    for (auto* leaf : leverDoor_List) play(leaf);
    alien_10->usable = true;
    finishQuest("placeLever");
}

void Level5::tapToys() {
    for (auto* plank : daskica_List) {
        if (!isTapped(plank) || !plank->usable) continue;
        play(plank, PLANK_SPEED);
        plank->usable = false;
    }
    if (spendTap(shipKlik)) {
        shipEffect->play();
        play(shipPotop);
    }
    swingOnTap(clickDoor, {doorClick1, doorClick2});
    swingOnTap(brownClick, {brownDoor1, brownDoor2});
    swingOnTap(downderClick, {downder2, downder1});
    if (spendTap(clickBarrel)) {
        play(empB2);
        play(empB1);
        barrelHit->play();
    }
}

void Level5::setupKidsMode() {
    makeUnusable({stormZoom, bell1Zoom, rotatorWindow, roofZoom, placeLeverHere, delta2Zoom});
    catClockZoom->usable = true;
    setCurrents({leverDoor_1, leverDoor_2, downDoor1, downDoor2, hintDoor, doorSliders, towerDoor,
                 slidersEndDoor_1, slidersEndDoor_2, windowInside, barrelRotator, riserBarrel, roletneMove_1,
                 roletneMove_2, empKvadratHolder, windowOpener, deltaDoor, catRoofDoor_1},
                1);
}

void Level5::saveProgress(LevelProgressNew& snapshot) {
    snapshot.windowRotatorIndex = windowRotatorIndex;
    snapshot.startedRotation = startedRotation;
    snapshot.solutionIndex = solutionIndex;
}

void Level5::loadProgress(const LevelProgressNew& snapshot) {
    windowRotatorIndex = std::clamp(snapshot.windowRotatorIndex, 0, SAFE_STOPS);
    startedRotation = snapshot.startedRotation;
    solutionIndex = std::clamp(snapshot.solutionIndex, 0, FIGURE_COUNT);

    // The pattern is read from the stop targets, which a snapshot does not keep.
    for (auto* button : farPuzzle_List) {
        const bool isOn = button->playing ? button->playSpeed > 0 : button->current == 1;
        button->stopTarget = isOn ? 1 : 0;
    }
}

}  // namespace tambrel
