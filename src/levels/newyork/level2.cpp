/*
 * Runs a street level from setup through play to saving. `init` registers pickups, quests, views
 * and detents, then locks or hides what must not be reached at the start. `processEvent` polls the
 * toys, the puzzles and the postcards, and hands the boards to the current level state. The
 * boards' states are the source and the lamps' colours are derived from them, so a restore copies
 * the states first and colours afterwards. Kids mode sets the scene open and leaves the puzzles
 * unpolled.
 */
#include "levels/newyork/level2.h"

#include "levels/newyork/level2_rules.h"
#include "services/social_platform.h"

namespace tambrel {
namespace {

constexpr float HAT_SPEED = 1.2f;
constexpr float PLANK_SPEED = 1.3f;

constexpr int HIDRANT_DETENTS = 10;
constexpr int SEMAFOR_DETENTS = 4;
constexpr int WHEEL_DETENTS = 6;
constexpr int SYMBOL_DETENTS = 6;
constexpr int PICTURE_DETENTS = 10;
const std::vector<float> LADDER_STOPS{0.1f, 0.5f, 0.9f};
// Indices into `LADDER_STOPS`, one a slider: the five start at 0.9, 0.1, 0.5, 0.5 and 0.1.
// `initDetents` indexes by the slider list's size, so a longer list needs more entries here.
constexpr std::array LADDER_START{2, 0, 1, 1, 0};
constexpr std::array PICTURE_START{1, 4, 7, 3, 8};
constexpr float SNAKE_LIFT = 5;

}  // namespace

void Level2::init() {
    initItems({keyPickup, square1Pickup, square2Pickup}, {itemDoorKey, itemSquare1, itemSquare2});
    initQuests();
    initZoomAreas();

    for (auto* fan : klimicaList) playLoop(fan, 2);
    playLoop(treeGo, 0.2f);
    playLoop(empWaldo, 0.5f);

    initDetents();
    colourLamps(trafficLightA_List, trafficLightA);
    colourLamps(trafficLightB_List, trafficLightB);
    colourLamps(trafficLightC_List, trafficLightC);

    snakePuzzle1 = SnakePuzzle(snakeSlider, {empSnake_1, empSnake_2, empSnake_3}, false);
    snakeSlider->area = snakeSliderClick;
    snakeSwapper = SwapPuzzle(snakeSwapper_List);
    snakeSwapper.pushOutMultiplier = SNAKE_LIFT;
    registerPuzzle(snakeSwapper);

    initFlags();
}

void Level2::initQuests() {
    // `alien_7` has no puzzle ahead of it: it is registered with its view alone, and `initFlags`
    // leaves it out of the aliens that it locks.
    registerQuests({"camRoofAlien", "alien_7"});
    registerPuzzleQuests(camHidrant, "hidrant", "alien_6");
    registerPuzzleQuests(camBankWindow, "safe", "alien_9");
    registerPuzzleQuests(camTruck1, "truckFront", "alien_8");
    registerPuzzleQuests(camWaterTower, "waterTower", "alien_5");
    registerPuzzleQuests(camWindowZoom, "windowCode", "alien_1");
    registerPuzzleQuests(camAlienLadder, "ladders", "alien_4");
    registerPuzzleQuests(camSemafor, "semafor", "alien_3");

    // Each pickup is registered ahead of the quest that needs it: the key before the door here,
    // and both squares before `camD4` below.
    registerQuest("keyPickup", {camNumber, prefCamNoItem(camLock, itemDoorKey)});
    registerPuzzleQuests(camLock, "openDoorDown", "alien_2");

    registerQuest("camD1");
    registerQuest("square1Pickup", {camD1, prefCamNoItem(camD4, itemSquare1)});
    registerQuest("camD2");
    registerQuest("square2Pickup", {camD2, prefCamNoItem(camD4, itemSquare2)});
    registerPuzzleQuests(camD4, "placeOpenMemory", "alien_10");
}

void Level2::initZoomAreas() {
    // A listing does not open an area: `testHere`, `lock2Zoom` and `lock3Zoom` are paired with
    // cameras here, yet `initFlags` makes them unusable.
    registerZoomAreas({
        {hidrantZoom, camHidrant},
        {semaforZoom, camSemafor},
        {bankWindowZoom, camBankWindow},
        {numberZoom, camNumber},
        {ladersZoom, camLadders},
        {windowZoom, camWindowZoom},
        {hintZoom, camHint},
        {ladderAlienZoom, camAlienLadder},
        {truck1Zoom, camTruck1},
        {vodotoranjZoom, camWaterTower},
        {lockZoom, camLock},
        {lock2Zoom, camLock2},
        {lock3Zoom, camLock3},
        {roofAlienZoom, camRoofAlien},
        {d1Zoom, camD1},
        {d2Zoom, camD2},
        {d3Zoom, camD3},
        {d4Zoom, camD4},
        {cat1Zoom, camCat1},
        {cat2Zoom, camCat2},
        {cat3Zoom, camCat3},
        {testHere, camTestHere},
    });
}

void Level2::initDetents() {
    registerHotspots(rotator2Hidrant, HIDRANT_DETENTS, CIRCULAR);
    registerHotspots(semaforRotator, SEMAFOR_DETENTS, CIRCULAR);
    for (auto* wheel : numbers_List) registerHotspots(wheel, WHEEL_DETENTS, CIRCULAR);
    for (std::size_t i = 0; i < sliderLadder_List.size(); ++i) {
        auto* slider = sliderLadder_List[i];
        // The stops are registered first because the start is given as the number of a stop, not
        // as a position.
        registerHotspots(slider, LADDER_STOPS);
        setToHotspot(slider, LADDER_START[i]);
        slider->area = sliderLadderClick_List[i];
    }
    for (auto* symbol : symbolRotator_List) registerHotspots(symbol, SYMBOL_DETENTS, CIRCULAR);
    for (std::size_t i = 0; i < rotatorPictureTower_List.size(); ++i) {
        auto* picture = rotatorPictureTower_List[i];
        registerHotspots(picture, PICTURE_DETENTS, CIRCULAR);
        setToHotspot(picture, PICTURE_START[i]);
    }
}

void Level2::initFlags() {
    makeUnusable({alien_1, alien_2, alien_3, alien_4, alien_5, alien_6, alien_8, alien_9, alien_10});
    // `post_ny3` stays locked until `uncoverOnRelease` in `processEvent` deals with its cover,
    // `cunjMover`.
    makeUnusable({testHere, windowClicker, lock2Zoom, lock3Zoom, doorDown, safeClick, keyPickup, post_ny3});
    makeInvisible({keyPlaced, square1Placed, square2Placed, lampOn});
    windowRiser->area = windowClicker;
    safe->area = safeClick;
    // The hats and `doorThing` begin at the end of their run, as they would stand after a swing.
    setCurrents({topHat1, topHat2, topHat3, doorThing}, 1);
}

void Level2::processEvent() {
    tapToys();
    // The toys above and the postcard steps below run in both modes. The puzzles are skipped in
    // kids mode, so they cannot overwrite the positions that `setupKidsMode` has set.
    if (!inKidsMode()) {
        pairZoomAreas();
        hidrantInteraction();
        itemSlider();
        truckFront();
        semaforPuzzle();
        combinationLockPuzzle();
        keyInteraction();
        ladderInteraction();
        vodotoranjPuzzle();
        snakePuzzle();
        memoryPuzzle();
        copyBoardPuzzle();
        // This can only close the area, never open it: once it is unusable, the guard skips it
        // even if `alien_7` is visible.
        if (roofAlienZoom->usable) roofAlienZoom->usable = alien_7->visible;
    }
    uncoverOnRelease(cunjMover, post_ny3);
    closePostcardViews();
    shareBoardsWithSnapshot();
}

void Level2::tapToys() {
    if (!isTap()) return;
    // Played while it still stands at its end, a hat runs again without its sound.
    for (std::size_t k = 0; k < topHatList.size(); ++k)
        swingOnTap(clickSmeceList[k], {topHatList[k]}, HAT_SPEED);
    playEachOnceOnTap(daskica_List, PLANK_SPEED);
    swingOnTap(clickDoorOpen, {doorThing});
    // Clearing `usable` makes this a switch that works once; a later tap fails the test.
    if (focused == lampOpen && lampOpen->usable) {
        lampOpen->usable = false;
        lampOn->visible = true;
        lampOff->visible = false;
    }
    if (focused == waldoClick) {
        SocialPlatform::saveAchievement(SocialPlatform::ACHIEVEMENT_WALDO);
        waldoClick->usable = false;
    }
}

// Each pair of views shows the other's subject, whose area would catch the touches meant for its own.
void Level2::pairZoomAreas() {
    // Both areas get the same value on each call, closed in either view and open outside them, so
    // a change made elsewhere to one of these four lasts only until the next call. Kids mode does
    // not come here, which lets its own closing of `ladersZoom`, `d1Zoom` and `d2Zoom` stand.
    const bool inLadders = isZoomedTo({ladersZoom, ladderAlienZoom});
    ladersZoom->usable = ladderAlienZoom->usable = !inLadders;
    const bool inBoards = isZoomedTo({d1Zoom, d2Zoom});
    d1Zoom->usable = d2Zoom->usable = !inBoards;
}

void Level2::closePostcardViews() {
    // The numbers cross: view 1 goes with postcard 3 and view 3 with postcard 1, while 2 goes with
    // 2.
    closeOnceTaken(cat1Zoom, post_ny3);
    closeOnceTaken(cat3Zoom, post_ny1);
    closeOnceTaken(cat2Zoom, post_ny2);
}

void Level2::shareBoardsWithSnapshot() {
    // Without a current state there is nothing to update. Only the five boards go across here;
    // `semaforComplete` and the two memory selections are written by `saveProgress` alone.
    if (!currentLevelState) return;
    currentLevelState->trafficLightA = trafficLightA;
    currentLevelState->trafficLightB = trafficLightB;
    currentLevelState->trafficLightC = trafficLightC;
    currentLevelState->memoryState = memoryState;
    currentLevelState->copyBoardState = copyBoardState;
}

// Each field written here is read back in `loadProgress`, so a new one has to be added to both.
void Level2::saveProgress(LevelProgressNew& snapshot) {
    snapshot.trafficLightA = trafficLightA;
    snapshot.trafficLightB = trafficLightB;
    snapshot.trafficLightC = trafficLightC;
    snapshot.semaforComplete = semaforComplete;
    snapshot.memorySelected1 = memorySelected1;
    snapshot.memorySelected2 = memorySelected2;
    snapshot.memoryState = memoryState;
    snapshot.copyBoardState = copyBoardState;
}

// The restore has put the swapper's pieces on their slots. Lamps are coloured from their states; the snake
// board and the memory cards need what the snapshot cannot hold worked out from what it does.
void Level2::loadProgress(const LevelProgressNew& snapshot) {
    snapshot.trafficLightA.copyTo(trafficLightA);
    snapshot.trafficLightB.copyTo(trafficLightB);
    snapshot.trafficLightC.copyTo(trafficLightC);
    semaforComplete = snapshot.semaforComplete;
    // A saved selection that fails the check is dropped, and the member keeps the value it had.
    if (street::isMemorySelection(snapshot.memorySelected1)) memorySelected1 = snapshot.memorySelected1;
    if (street::isMemorySelection(snapshot.memorySelected2)) memorySelected2 = snapshot.memorySelected2;
    snapshot.memoryState.copyTo(memoryState);
    snapshot.copyBoardState.copyTo(copyBoardState);

    // `init` coloured the lamps from the starting states, so they are coloured again now that the
    // saved ones are in.
    colourLamps(trafficLightA_List, trafficLightA);
    colourLamps(trafficLightB_List, trafficLightB);
    colourLamps(trafficLightC_List, trafficLightC);
    restoreSnake();
    restoreMemoryBoard();
}

void Level2::setupKidsMode() {
    // Positions are set outright instead of played, so everything stands open at once.
    setCurrents({doorTruck, doorDown, truckDoor, doorHintOpen1, doorHintOpen2, windowRiser, snakeHolder}, 1);
    setCurrents({safe, windowFront, topDoor, waterMovers1, waterMovers2, waterTowerRotator}, 1);
    setCurrents(smallDoorWater_List, 1);
    alienRiserHidrant->current = 1;
    // Half a turn is detent 2 of the semafor's four and detent 5 of the hydrant's ten, counting
    // from 0.
    setCurrents({semaforRotator, rotator2Hidrant, hidrantDoor1, hidrantDoor2}, 0.5f);
    // The pictures leave their scrambled start for 0, and are locked there.
    setCurrents(rotatorPictureTower_List, 0);
    makeUnusable(rotatorPictureTower_List);
    makeUnusable({hintZoom, lockZoom, lock2Zoom, numberZoom, d1Zoom, d2Zoom, d3Zoom, ladersZoom});
    // Of the three lock views only this one stays open, the reverse of the start, where
    // `initFlags` closes it and leaves `lockZoom` alone.
    lock3Zoom->usable = true;
}

}  // namespace tambrel
