/*
 * Runs a level of many small puzzles around one building. `init` sets the starting pose, and each
 * call of `processEvent` then steps the puzzles in a fixed order. The puzzles share the elements
 * themselves as state: `current` tells how far a part has moved, and `usable` on a cat also marks
 * the lone window and the valve as solved. In kids mode the puzzles are skipped and their parts
 * are posed once by `setupKidsMode`, while toys and postcards run in both modes.
 */
#include "levels/germany/level4.h"

namespace tambrel {
namespace {

constexpr int FIRST_ARM_START = 0;
constexpr int SECOND_ARM_START = 2;

constexpr float PLANK_SPEED = 0.5f;
constexpr float SPIDER_SPEED = 0.2f;
constexpr float ROOSTER_SPEED = 0.2f;
constexpr float LANTERN_SPEED = 0.5f;

constexpr float LONE_WINDOW_OPEN = 0.8f;

// Three turns of the valve would lift the water door all the way; it opens by itself past 0.7 of that.
constexpr float VALVE_TURNS_PER_DOOR = 3;
constexpr float WATER_DOOR_OPEN = 0.7f;

constexpr float TOY_SPEED = 1.2f;
constexpr float DROPPER_SPEED = 1.5f;
constexpr float SHAKER_SPEED = 0.8f;
constexpr float FLAG_SPEED = -1;

}  // namespace

void Level4::init() {
    initItems({keyPickup, leverPickupItem}, {itemKey, itemLever});
    initQuests();
    initZoomAreas();
    makeUnusable({post_germany3, post_germany2});
    middleXRotator->area = rotoKlikoHere;
    initLoops();
    initDrum();
    initGrids();
    initBuilding();
}

// A quest is known by its string alone. `loneWindow` finishes "openLone" and `valveInteraction`
// finishes "valveCat", so a name changed here must change there too.
void Level4::initQuests() {
    registerQuests({"camCat", "alien_5", "camCatOut"});
    registerQuest("valveCat", {camCatOut});
    registerQuests({"alien_1", "camRounder"});
    registerQuest("solveX", {camRounder});
    registerQuest("solveDog", {camRounder});
    registerQuest("alien_4");
    registerPuzzleQuests(camChimney, "solveCode", "alien_7");
    registerPuzzleQuests(camObjects, "slidersDrag", "alien_6");
    registerQuest("camKeyBlocks");
    registerQuest("leverPickupItem", {camKeyBlocks, prefCamNoItem(camPump, itemLever)});
    registerQuest("camPump");
    registerQuest("keyPickup",
                  {camPump, prefCamNoItem(camDoorLock2, itemKey), prefCamNoItem(camDoorLock, itemKey)});
    registerPuzzleQuests(camDoorLock2, "openDoorwithKey", "alien_3");
    registerPuzzleQuests(camDoor, "antlerDoor", "alien_2");
    registerPuzzleQuests(camBasement, "basementPump", "alien_8");
    registerPuzzleQuests(camColors, "slidersColorSolve", "alien_10");
    registerPuzzleQuests(camLoneWindow, "openLone", "alien_9");
}

// `camDoorLock` has two areas. A switch to it by the script selects the key slot, the first.
void Level4::initZoomAreas() {
    // The order of rows matters for `camDoorLock`: `keyPlace` has to stay above `doorLockZoom`.
    registerZoomAreas({
        {doorZoom, camDoor},         {catOutZoom, camCatOut},
        {pumpZoom, camPump},         {topZoom, camTop},
        {keyPlace, camDoorLock},     {doorLock2Zoom, camDoorLock2},
        {doorLockZoom, camDoorLock}, {rounderZoom, camRounder},
        {rounder2Zoom, camRounder2}, {catZoom, camCat},
        {objectsZoom, camObjects},   {keyBlockZoom, camKeyBlocks},
        {signPostZoom, camSignPost}, {chimneyZoom, camChimney},
        {basementZoom, camBasement}, {loneWindowZoom, camLoneWindow},
        {colorsZoom, camColors},     {cat1Zoom, camCat1},
        {cat2Zoom, camCat2},
    });
}

void Level4::initLoops() {
    playLoop(plankFloat, PLANK_SPEED);
    playLoop(spider, SPIDER_SPEED);
    playLoop(roster, ROOSTER_SPEED);
    for (auto* lantern : lanternList) playLoop(lantern, LANTERN_SPEED);
    for (auto* leg : legList) playLoop(leg, LANTERN_SPEED);
}

void Level4::initDrum() {
    // The detents lie close to the odd eighths of a turn, about a quarter apart. The part is
    // circular, so the step from 0.874 to 0.125 crosses the wrap and is 0.251 long.
    registerHotspots(middleXRotator, {0.125f, 0.376f, 0.626f, 0.874f}, CIRCULAR, 1);
    slidersX_1->area = slidersXClick_1;
    slidersX_2->area = slidersXClick_2;
    // `loadProgress` falls back on these two values, so they must be set before it runs.
    sliderX1Path = FIRST_ARM_START;
    sliderX2Path = SECOND_ARM_START;

    beerSwap = SwapPuzzle(swapperBeer_List, true);
    beerSwap.pushOutMultiplier = 1.5f;
    registerPuzzle(beerSwap);
    alien_4->usable = false;
}

void Level4::initGrids() {
    numberSwipePuzzle.sliders = numbersSlider_List;
    numberSwipePuzzle.points = empColorSlider_List;
    // The two lists pair off by index: slider 2 belongs on point 9, slider 0 on 10 and slider 1 on
    // 11.
    numberSwipePuzzle.requiredSliders = {2, 0, 1};
    numberSwipePuzzle.correctPositions = {9, 10, 11};
    numberSwipePuzzle.blockedPaths = IndexPairs::present();
    registerPuzzle(numberSwipePuzzle);
    alien_10->usable = false;

    kockaSwipePuzzle.sliders = objectrsSliders_List;
    kockaSwipePuzzle.points = empObjectsSliders_List;
    // Only sliders 3 and 4 have a target, points 8 and 0; sliders 0 to 2 have none.
    kockaSwipePuzzle.requiredSliders = {3, 4};
    kockaSwipePuzzle.correctPositions = {8, 0};
    registerPuzzle(kockaSwipePuzzle);
    alien_6->usable = false;
}

void Level4::initBuilding() {
    // The six stops are unevenly spaced, with gaps from 0.12 to 0.24. These sliders are not
    // circular, so 0 and 1 are two separate ends.
    for (auto* slider : sliderWindow_List)
        registerHotspots(slider, {0, 0.17f, 0.4f, 0.64f, 0.88f, 1}, false, 1);
    sliderWindow_1->area = sliderWindowClicker_1;
    sliderWindow_2->area = sliderWindowClicker_2;
    for (auto* wheel : numbers_List) registerHotspots(wheel, 6, CIRCULAR, 1);

    // `loneWindow` lets the window be dragged only while `alien_9` is unusable.
    makeUnusable({alien_7, alien_9});
    keyPlaced->visible = false;
    // `valveInteraction` returns at once when `alien_1` is usable, so that cat must start locked.
    makeUnusable({leverPickupItem, keyPickup, alien_1});
    doorRotator_1->area = rotatorDoorClick_1;
    doorRotator_2->area = rotatorDoorClick_2;
    makeUnusable({doorBig_1, doorBig_2, alien_2, doorLockZoom, alien_3});
    leverPickup->visible = false;
    leverMover->area = leverClicker;
    makeUnusable({alien_8, doorBig, rounder2Zoom});
    // The valve turns more than once, so its own `current` wraps and cannot tell the total;
    // `doorWater` holds the sum.
    valve->circular = true;
    // `tapToys` replays a toy only from 1, and the flags run down from 1, so all of these start at
    // their end.
    setCurrents({rotateMe, kokoRoto, shaker1, empFlag2, empFlag1, emper2}, 1);
}

void Level4::saveProgress(LevelProgressNew& snapshot) {
    snapshot.sliderX1Path = sliderX1Path;
    snapshot.sliderX2Path = sliderX2Path;
}

// An arm that is out of range keeps what `init` gave.
void Level4::loadProgress(const LevelProgressNew& snapshot) {
    // Each arm is checked on its own, so a bad value in one does not stop the other from being
    // restored.
    if (isWithin(snapshot.sliderX1Path, 0, ARMS - 1)) sliderX1Path = snapshot.sliderX1Path;
    if (isWithin(snapshot.sliderX2Path, 0, ARMS - 1)) sliderX2Path = snapshot.sliderX2Path;
}

void Level4::processEvent() {
    if (!inKidsMode()) {
        // Two puzzles share the drum, and only one runs per call: the arms while `rotatorBeer`
        // rests at 0, the swapping once it has left 0.
        if (rotatorBeer->current != 0) {
            drumSwapper();
        } else {
            sliderXPuzzle();
        }
        // A grid takes input only while its holder is at 0, so it stops as soon as the holder
        // moves.
        if (colorsHolder->current == 0) colourGrid();
        if (slidersHolder->current == 0) objectGrid();
        roofWindowInteraction();
        combinationLock();
        barrelRotators();
        loneWindow();
        sliderGateInteraction();
        pumpInteraction();
        keyDoor();
        valveInteraction();
        doubleDoorInteraction();
        catView();
        secretDoor();
    }
    tapToys();
    postcardViews();
}

// The window must be past 0.8 and let go. Held at 0.85 it does nothing yet; on release it plays on
// to the end and frees the cat.
void Level4::loneWindow() {
    if (!alien_9->usable) dragLinear(window);
    if (window->current <= LONE_WINDOW_OPEN || focused == window) return;

    play(window);
    alien_9->usable = true;
    finishQuest("openLone");
}

// Clockwise turns of the valve lift the water door, and turns back lower it until it opens by itself.
void Level4::valveInteraction() {
    if (alien_1->usable) return;

    rotateAbove(valve, -1);
    // A third of each turn goes to the door, so 2.1 turns bring it to 0.7 and it opens just beyond
    // that.
    doorWater->current += turnThisFrame(valve) / VALVE_TURNS_PER_DOOR;
    // Turning back too far is not stored up: at 0.1, half a turn back gives 0 and not -0.067, so
    // the next forward turn lifts the door at once.
    doorWater->current = std::clamp(doorWater->current, 0.0f, 1.0f);
    if (doorWater->current <= WATER_DOOR_OPEN) return;

    play(doorWater);
    alien_1->usable = true;
    finishQuest("valveCat");
}

// The close-up of the cat by the door shuts for good once that cat is taken.
void Level4::catView() {
    // The outer test makes this one-way: an area that is already shut is never opened again here.
    if (catZoom->usable) catZoom->usable = alien_5->visible;
}

void Level4::secretDoor() {
    // Clearing `usable` below lets the door answer one release only.
    if (!isReleased(doorSecret) || !doorSecret->usable) return;
    post_germany2->usable = true;
    doorSecret->usable = false;
    play(doorSecret);
}

void Level4::tapToys() {
    if (!isTap()) return;

    const auto replay = [&](Element* clickArea, AnimatedElement* toy, float speed) {
        // A tap during the animation is ignored, and a finished toy goes back to 0 first so that
        // it has a full run to play.
        if (focused != clickArea || toy->current != 1) return;
        toy->current = 0;
        play(toy, speed);
    };
    replay(rotateClickMe, rotateMe, TOY_SPEED);
    replay(rotateClickMe2, kokoRoto, TOY_SPEED);
    replay(shakerClick, shaker1, SHAKER_SPEED);
    replay(shakerClick2, emper2, SHAKER_SPEED);

    for (auto* dropper : {barrelDrop, dropSign}) {
        // These are not set back to 0 here, so a second tap finds them moved and does nothing.
        if (focused == dropper && dropper->current == 0) play(dropper, TOY_SPEED);
    }
    if (spendTap(clickDropper)) play(waterDropers, DROPPER_SPEED);
    // The flags start at 1 and run down to 0, where they stay: the target behind them is never reached.
    if (spendTap(f2Click)) play(empFlag2, FLAG_SPEED, 1);
    if (spendTap(f1Click)) play(empFlag1, FLAG_SPEED, 1);
}

void Level4::postcardViews() {
    closeOnceTaken(cat2Zoom, post_germany1);
    closeOnceTaken(cat1Zoom, post_germany2);
}

// Parts are set straight to their end pose, without an animation or a finished quest. This must
// come after `init`, which would otherwise lock `rounder2Zoom` again.
void Level4::setupKidsMode() {
    setCurrents({doorBig_1, doorBig_2}, 1);
    makeInvisible({doorSliderMover_1, doorSliderMover_2});
    setCurrents({antler, antlerDownder, doorBig, colorsHolder, doorBeer_1, doorBeer_2}, 1);
    rounderZoom->usable = false;
    rounder2Zoom->usable = true;
    makeUnusable({keyBlockZoom, signPostZoom});
    setCurrents({slidersHolder, pump, doorPumper, doorPumper2, window}, 1);
    pumpZoom->usable = false;
    makeInvisible(sliderWindow_List);
    setCurrents({windowRiser, doorWater}, 1);
    topZoom->usable = false;
}

}  // namespace tambrel
