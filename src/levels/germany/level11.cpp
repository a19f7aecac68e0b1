#include "levels/germany/level11.h"

namespace tambrel {
namespace {

constexpr int CARRIAGE_DETENTS = 3;
constexpr float CARRIAGE_SNAP_SPEED = 2;
constexpr int WINDOW_ROTATOR_DETENTS = 2;
constexpr int LANTERN_DETENTS = 4;
constexpr int SNAKE_ROTATOR_DETENTS = 2;
constexpr float SNAKE_ROTATOR_SNAP_SPEED = 2;
constexpr float MILL_LIFT = 3;

constexpr float LANTERN_SWAY = 0.5f;
constexpr float BARREL_BOB = 0.5f;
constexpr float SHIP_BOB = 0.75f;
constexpr float TREE_SWAY = 0.8f;
constexpr float TREE2_SWAY = 0.6f;
constexpr float KIDS_MILL_SPEED = 0.1f;

}  // namespace

void Level11::describe(Fields& fields) {
    Level::describe(fields);
    fields("chimneySmoke", chimneySmoke);
    fields("shipHit", shipHit);
}

void Level11::init() {
    initItems({hookPicker, circlePickup, placeItem1, placeItem2, cubePikcup},
              {itemHook, itemCircle, itemThree1, itemThree2, itemCube});
    for (auto* lamp : lanternList) playLoop(lamp, LANTERN_SWAY);
    playLoop(barrel1, BARREL_BOB);
    playLoop(paperShip, SHIP_BOB);
    playLoop(treeGo, TREE_SWAY);
    playLoop(treeGo2, TREE2_SWAY);
    initQuests();
    initZoomAreas();
    initPuzzles();
    setCurrents({wheeler, eflag1, eflag2, window}, 1);
}

void Level11::initQuests() {
    registerQuests({"camCat9", "alien_9", "camCat1", "alien_1"});
    registerPuzzleQuests(camCat2, "slidersTri", "alien_2");

    // The hint for one piece of the window wins in its own view, and in the window's while that piece is not
    // yet held. The pieces are crossed: the one found in the second view goes in first.
    registerQuest("placeItem2", {camItem2, prefCamNoItem(camItem3, itemThree1)});
    registerQuest("placeItem1", {camItem1, prefCamNoItem(camItem3, itemThree2)});
    registerPuzzleQuests(camItem3, "solvePlacedItems", "alien_4");
    registerPuzzleQuests(camWindow, "rotateTwo", "alien_8");

    registerQuest("hookPicker",
                  {camFish, prefCamNoItem(camTopPole, itemHook), prefCamNoItem(camPole, itemHook)});
    registerQuest("camTopPole");
    registerQuest("placePole", {camTopPole});
    registerQuests({"camPole", "pickUpCatWater", "alien_5"});
    registerPuzzleQuests(camCat3, "lanternSolve", "alien_3");
    registerPuzzleQuests(camDoorMain, "doorButtons", "alien_10");

    registerQuest("circlePickup", {camCircle, prefCamNoItem(camWheel, itemCircle)});
    registerQuest("cubePikcup", {camCube, prefCamNoItem(camWheel, itemCube)});
    registerQuest("solveCircle", {camWheel});
    registerQuest("alien_7");
    registerQuest("solveCube", {camWheel});
    registerQuest("alien_6");
}

void Level11::initZoomAreas() {
    registerZoomAreas({
        {cat1Zoom, camCat1},         {cat2Zoom, camCat2},     {cat3Zoom, camCat3},
        {cat4Zoom, camCat4},         {cat5Zoom, camCat5},     {cat6Zoom, camCat6},
        {doorZoom, camDoor},         {picker1Zoom, camItem1}, {picker2Zoom, camItem2},
        {picker3Zoom, camItem3},     {poleZoom, camPole},     {topPoleZoom, camTopPole},
        {boxZoom, camBox},           {wheelZoom, camWheel},   {circleZoom, camCircle},
        {cubeZoom, camCube},         {windowZoom, camWindow}, {cat9Zoom, camCat9},
        {doorMainZoom, camDoorMain}, {fishingZoom, camFish},
    });
    // The door behind the lantern opens only by the lantern's flight there.
    doorZoom->usable = false;
}

void Level11::initPuzzles() {
    swipePath = {empPath_1, empPath_2,           empPath_3,           empPath_4,
                 empPath_5, empSliderMoveHere_1, empSliderMoveHere_2, empSliderMoveHere_3};
    slider->area = sliderClicker;
    registerHotspots(slider, CARRIAGE_DETENTS, false, CARRIAGE_SNAP_SPEED);
    alien_2->usable = false;
    placedHook->visible = false;
    alien_5->usable = false;

    for (auto* rotator : rotatorsMiddle_List) registerHotspots(rotator, WINDOW_ROTATOR_DETENTS, CIRCULAR);
    makeUnusable({alien_8, alien_3});

    registerHotspots(sliderLantern, LANTERN_DETENTS);
    sliderLantern->usable = false;

    wheellRotator->circular = true;
    woodMillParts_1->circular = true;
    makeInvisible({boxPlaced, circlePlaced});
    makeUnusable({alien_6, alien_7});

    pressedButtons = OptionalList<bool>(std::vector<bool>(doorButtons_List.size(), false));
    alien_10->usable = false;

    makeInvisible({placed_1, placed_2});
    makeUnusable({snakers_1, snakers_2});
    registerHotspots(midRotator, SNAKE_ROTATOR_DETENTS, CIRCULAR, SNAKE_ROTATOR_SNAP_SPEED);
    alien_4->usable = false;

    // The cube board draws its shuffle first. The positions are the holders' own, which turn with the mill.
    cubeSwappers = SwapPuzzle(cubesSwaper_List, true);
    circleSwappers = SwapPuzzle(circlesSwapper_List, true);
    for (auto* board : {&cubeSwappers, &circleSwappers}) {
        board->pushOutMultiplier = MILL_LIFT;
        registerPuzzle(*board);
    }

    makeUnusable({placeCircle, placeCube});
    for (auto* light : lightBtn_List) animateEmission(light);
    boxZoom->usable = false;
}

void Level11::setupKidsMode() {
    setCurrents({cubeHolder, circleHolder}, 1);
    doorZoom->usable = true;
    cat3Zoom->usable = false;
    doorOpen->current = 1;

    placedHook->current = 1;
    placedHook->visible = true;
    setPosition(catBox, getPosition(empPole));

    play(woodMillParts_1, KIDS_MILL_SPEED, 1, 0);
    setCurrents(
        {rotatorsMiddle_1, rotatorsMiddle_2, windowDropper, doorSliders, windowDoor, doorEnd1, doorEnd2}, 1);
    boxZoom->usable = true;
    catBoxDoor->current = 1;
    makeUnusable({topPoleZoom, poleZoom, picker1Zoom, cubeZoom, picker2Zoom, circleZoom, cat4Zoom});
}

void Level11::saveProgress(LevelProgressNew& snapshot) {
    snapshot.swipeUsable = swipeUsable;
    snapshot.boxConnecteHook = boxConnecteHook;
    snapshot.pressedButtons = pressedButtons;
    snapshot.cubeSwapperFinished = cubeSwappers.finished;
    snapshot.circleSwapperFinished = circleSwappers.finished;
}

// The two swapper flags are not read: a solved board comes back through its place, which the mill's rule
// then solves again. A small slider's move is no part of a snapshot, so one that was on its way is seated on
// the nearest free stop, and the lock of moves is lifted.
void Level11::loadProgress(const LevelProgressNew& snapshot) {
    boxConnecteHook = snapshot.boxConnecteHook;
    if (snapshot.pressedButtons.size() == doorButtons_List.size()) pressedButtons = snapshot.pressedButtons;
    swipeUsable = true;
    restoreDoorSliders();
}

void Level11::processEvent() {
    if (inKidsMode()) {
        wheelZoom->usable = (alien_7->visible || alien_6->visible) && currentZoomElement != wheelZoom;
    } else {
        doorSliderPuzzle();
        hookInteraction();
        windowInteraction();
        lanternInteraction();
        wheelInteraction();
        windmillInteraction();
        buttonsPuzzle();
        sliderPuzzle();
        updateViews();
        keepButtonsInSnapshot();
    }

    if (!chimneySmoke->isPlaying() && !alien_1->visible) chimneySmoke->play();
    closeOnceTaken(cat5Zoom, post_germany6);
    closeOnceTaken(cat4Zoom, post_germany5);
    closeOnceTaken(cat6Zoom, post_germany4);
    tapToys();
}

void Level11::updateViews() {
    cubeZoom->usable = !isZoomedTo({cubeZoom, wheelZoom});
    closeOnceTaken(cat9Zoom, alien_9);
    closeOnceTaken(cat1Zoom, alien_1);

    // The pole's top is a close-up only until the hook is on it, and never from the pole's own view.
    if (currentZoomElement != topPoleZoom) {
        topPoleZoom->usable = !placedHook->visible;
        if (currentZoomElement == poleZoom && !placedHook->visible) topPoleZoom->usable = false;
    }

    hideOnceTaken(picker2Zoom, placeItem2);
    hideOnceTaken(picker1Zoom, placeItem1);
    hideOnceTaken(cubeZoom, cubePikcup);
    hideOnceTaken(circleZoom, circlePickup);
    fishingZoom->usable = !isZoomedTo({fishingZoom, poleZoom}) && !inArMode();
}

// The presses go on reaching the last snapshot until the next one replaces it.
void Level11::keepButtonsInSnapshot() {
    if (currentLevelState) currentLevelState->pressedButtons = pressedButtons;
}

void Level11::tapToys() {
    if (!isTap()) return;

    if (spendTap(barClick)) play(bar1, 1, 1);
    // The flags rest at the end of their timelines and run back to the start.
    if (spendTap(f1Click)) play(eflag1, -1, 1);
    if (spendTap(f2Click)) play(eflag2, -1, 1);
    if (spendTap(breakMeClick)) play(breakMe, 1, 1);
    if (spendTap(sinkClick)) {
        play(sinkMe, 1, 1);
        shipHit->play();
    }
    if (isTapped(wheelerClick) && wheeler->current == 1) {
        play(wheeler, 1, 1);
        wheeler->current = 0;
    }
    if (isTapped(window) && window->current == 1) {
        play(window, 1, 1);
        window->current = 0;
    }
    if (isTapped(topStone) && topStone->current == 0) play(topStone, 1, 1);
}

}  // namespace tambrel
