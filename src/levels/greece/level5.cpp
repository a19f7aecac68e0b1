/*
 * Sets up the village level, passes control to its puzzles on each `processEvent`, and saves and
 * restores its progress. The init helpers put parts on their starting detents and lock the cats
 * and finds that have to be earned. In kids mode the puzzles are not polled, so `setupKidsMode`
 * puts the parts they would move straight into their end positions, while toys and hidden finds
 * keep working. Loading also rebuilds the pattern buttons' targets from their animation state.
 */
#include "levels/greece/level5.h"

#include "engine/render/renderer.h"

namespace tambrel {
namespace {

constexpr std::array BOARD_PATTERN{1, 3, 5, 4, 6};

constexpr int DIAL_STEPS = 8;
constexpr int SAFE_STOPS = 4;

constexpr int ARROW_STEPS = 8;

constexpr int CUBE_STEPS = 4;

constexpr float PLANK_SPEED = 1.3f;

/// One turn in `steps`, with a detent at both 0 and 1.
void registerFullTurn(AnimatedElement* part, int steps) {
    // Both ends count as detents, so 8 steps need 9 of them, an eighth of a turn apart.
    Level::registerHotspots(part, steps + 1);
    part->circular = true;
}

// Returns a reference into the material, so assigning to it changes the glow. The mark must carry
// a `MeshRenderer`.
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
    // `post_greece1` and `post_greece2` are uncovered in `processEvent`; `post_greece3` is not
    // locked here.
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
    // These doors start at the end of their animations; `tapToys` swings them in pairs.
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
    // A mark without an emission gets black, so that it has a colour to work with; an existing
    // colour is kept.
    for (auto* mark : emissionGlowers_List) glowOf(mark) = glowOf(mark).value_or(BLACK);
    alien_2->usable = false;
}

void Level5::initClocks() {
    makeUnusable(arrows_List);
    for (auto* arrow : arrows_List) registerFullTurn(arrow, ARROW_STEPS);
    // Starting positions on the detents: 5/8, 7/8 and 1/8 of a turn.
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
    // Kids mode skips the puzzles but not the toys and finds below.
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
    // The numbers do not pair up: `cat2Zoom` belongs to `post_greece1` and `cat1Zoom` to
    // `post_greece2`.
    closeOnceTaken(cat2Zoom, post_greece1);
    closeOnceTaken(cat3Zoom, post_greece3);
    closeOnceTaken(cat1Zoom, post_greece2);
}

void Level5::tapToys() {
    for (auto* plank : daskica_List) {
        if (!isTapped(plank) || !plank->usable) continue;
        play(plank, PLANK_SPEED);
        // A plank plays once; from then on its taps are ignored.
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
    // `initClocks` locks this zoom, and the roof puzzle is not polled in kids mode, so it is
    // opened here.
    catClockZoom->usable = true;
    // With no puzzle running to move them, these parts go straight to their end positions.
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
    // Both numbers are counts of finished steps, so the upper bound is included: 4 stops means the
    // safe is fully dialled. A stored -1 becomes 0 and a stored 9 becomes 4.
    windowRotatorIndex = std::clamp(snapshot.windowRotatorIndex, 0, SAFE_STOPS);
    startedRotation = snapshot.startedRotation;
    solutionIndex = std::clamp(snapshot.solutionIndex, 0, FIGURE_COUNT);

    // The pattern is read from the stop targets, which a snapshot does not keep.
    for (auto* button : farPuzzle_List) {
        // A button saved in mid-move counts by its direction: at 0.3 with a positive speed it is
        // on its way to on. One at rest is on only at exactly 1.
        const bool isOn = button->playing ? button->playSpeed > 0 : button->current == 1;
        button->stopTarget = isOn ? 1 : 0;
    }
}

}  // namespace tambrel
