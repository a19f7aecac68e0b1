/*
 * Sets the level up once and then polls it every frame. The init step registers items, quests and
 * zoom areas, starts the idle loops and gives the puzzles the start state that loading and polling
 * rely on. In kids mode processEvent skips the puzzle methods, while the secret head, the barrel,
 * the cage and the toys run in both modes. The code presses and the roof game's counters travel
 * through the snapshot and are checked for range when they come back.
 */
#include "levels/west/level7.h"

namespace tambrel {
namespace {

constexpr float LANTERN_SWAY = 0.1f;
constexpr float ROPE_SWAY = 0.15f;
constexpr float STUFF_SPIN = 0.01f;
constexpr float CAGE_SWING = 0.1f;
constexpr float BELL_SWING = 0.4f;

constexpr int CLOCK_DIAL_DETENTS = 6;
constexpr int LANTERN_SLIDER_DETENTS = 5;
constexpr int LAB_DETENTS = 4;
constexpr int ROUND_ROTOR_DETENTS = 2;
constexpr int BELL_DIAL_DETENTS = 4;
constexpr float WINDOW_LIFT = 5;

// One value per dial, by its place in rotatorLab_List, so a fifth dial would need a fifth value.
// With detents a quarter apart, 0.4 lies nearest to 0.5 and 0.2 nearest to 0.25.
constexpr std::array LAB_START{0.4f, 0.6f, 0.2f, 0.0f};

constexpr float BARREL_SNAP = 0.9f;
constexpr float CAGE_LEVER_SPEED = -3;
constexpr float CAGE_LEVER_SNAP = 0.5f;
constexpr float DRAWER_SPEED = 1.2f;

// Limits for the stored values that loadProgress checks: buttons 0 to 7, holders 0 to 3, right
// answers 0 to 5. If a button is added and the first limit is not raised, a stored list that names
// it is refused.
constexpr int CODE_BUTTONS = 8;
constexpr int ROOF_HINTS = 4;
constexpr int ROOF_ROUNDS = 5;

bool isIndex(int value, int count) {
    return value >= 0 && value < count;
}

/// One of the roof's hint holders, or -1 for none.
bool isHolderOrNone(int value) {
    return value == -1 || isIndex(value, ROOF_HINTS);
}

}  // namespace

void Level7::init() {
    initItems({gearPickup, leverPickup}, {itemGear, itemLever});
    initQuests();
    initZoomAreas();

    for (auto* lamp : lanternList) playLoop(lamp, LANTERN_SWAY);
    playLoop(rope, ROPE_SWAY);
    playLoop(stuff_1, STUFF_SPIN);
    playLoop(stuff_2, STUFF_SPIN);
    playLoop(cage, CAGE_SWING);
    playLoop(bellRing, BELL_SWING);

    initPuzzles();
}

// The same names are passed to finishQuest, such as "barrelOpen" and "openCage" in barrelAndCage,
// so a name has to change in both places.
void Level7::initQuests() {
    registerQuests({"camBench", "alien_2"});
    registerQuest("camBarrel");
    registerQuest("barrelOpen", {camBarrel});
    registerQuest("alien_10");
    registerPuzzleQuests(camSnake, "snakeOpen", "alien_7");
    registerPuzzleQuests(camLantern, "lanternOpen", "alien_6");
    registerPuzzleQuests(camCode, "openNumbers", "alien_3");
    registerPuzzleQuests(camTopWheel, "topWheelOpen", "alien_5");
    registerPuzzleQuests(camBellHint, "bellOpen", "alien_4");
    registerPuzzleQuests(camRound, "triRotators", "alien_1");
    registerQuest("leverPickup", {camColumn, prefCamNoItem(camCage, itemLever)});
    registerPuzzleQuests(camCage, "openCage", "alien_9");
    registerQuest("gearPickup");
    registerQuest("placeGear", {camClock1, prefCamNoItem(camClock2, itemGear)});
    registerPuzzleQuests(camClock2, "codeWrite", "alien_8");
}

void Level7::initZoomAreas() {
    registerZoomAreas({
        {roundZoom, camRound},
        {benchZoom, camBench},
        {hintHallZoom, camHintHall},
        {codeZoom, camCode},
        {bellHintZoom, camBellHint},
        {bell2Zoom, camBell2},
        {topWheelZoom, camTopWheel},
        {lanternZoom, camLantern},
        {snakeZoom, camSnake},
        {clock1Zoom, camClock1},
        {clock2Zoom, camClock2},
        {gearZoom, camGear},
        {columnZoom, camColumn},
        {cageZoom, camCage},
        {barrelZoom, camBarrel},
        {cat1Zoom, camCat1},
        {cat2Zoom, camCat2},
        {cat3Zoom, camCat3},
    });
}

void Level7::initPuzzles() {
    gearPlaced->visible = false;
    makeUnusable({post_west2, gearPlace});
    for (auto* dial : numbersRoto_List) registerHotspots(dial, CLOCK_DIAL_DETENTS, CIRCULAR);

    // The pieces are shuffled into one cycle, so that none starts in its own place.
    alien_8->usable = false;
    snakeSwapper = SwapPuzzle(swappersWindow_List);
    // Set after the assignment above, which replaces the whole puzzle and would overwrite the
    // value.
    snakeSwapper.pushOutMultiplier = WINDOW_LIFT;
    registerPuzzle(snakeSwapper);
    snakePuzzle = SnakePuzzle(snakeSlider, empSnakePath_List, false);
    snakeSlider->area = snakeSliderClick;
    // Taken before a release or a restored game can give the slider another parent;
    // restoreSnakeWindow puts it back under this one.
    snakeSliderHome = snakeSlider->object()->parent();
    makeUnusable({snakeSliderClick, alien_7});

    for (std::size_t i = 0; i < slidersLantern_List.size(); ++i) {
        registerHotspots(slidersLantern_List[i], LANTERN_SLIDER_DETENTS);
        slidersLantern_List[i]->area = clickersLantern_List[i];
    }
    makeUsable({slidersLantern_1, slidersLantern_2});
    buttonLantern->area = buttonClick;
    makeUnusable({interiorPump, buttonLantern, alien_3});

    selectedNumbers = OptionalList<int>::present();
    barrelMoveUp->area = barrelClick;
    alien_10->usable = false;

    // They start off their detents, and the idle snap settles them on 0.5, 0.5, 0.25 and 0.
    for (std::size_t i = 0; i < rotatorLab_List.size(); ++i) {
        rotatorLab_List[i]->area = labclick_List[i];
        registerHotspots(rotatorLab_List[i], LAB_DETENTS, CIRCULAR);
        rotatorLab_List[i]->current = LAB_START[i];
    }

    leverPickup->usable = false;
    leverPlaced->visible = false;
    alien_9->usable = false;

    bellRing->circular = true;
    alien_4->usable = false;
    hintPump->current = 1;
    makeUnusable({alien_5, alien_1});

    setCurrents({d1, d2, doorki}, 1);
    alien_6->usable = false;

    for (std::size_t i = 0; i < roders_List.size(); ++i) {
        registerHotspots(roders_List[i], ROUND_ROTOR_DETENTS, CIRCULAR);
        roders_List[i]->area = roundClickers_List[i];
    }

    bellHint->area = bellRounder;
    registerHotspots(bellHint, BELL_DIAL_DETENTS, CIRCULAR);
}

// In kids mode processEvent skips the puzzle methods, so the timelines are put at their end here.
// The gearZoom closed below stays closed because updateViews, which sets it anew every frame, is
// skipped as well.
void Level7::setupKidsMode() {
    setCurrents({towerRiser, towerParts_8, doorsClock_2, bellDoorDown_2, roundDoorDrop, roundDoor_1,
                 roundDoor_2, barrelMoveUp, windowSwapper, windowCode, doorCat, lanternWall, doorMiddle},
                1);
    makeUnusable({clock1Zoom, columnZoom, bellHintZoom, hintHallZoom, gearZoom});
}

void Level7::saveProgress(LevelProgressNew& snapshot) {
    snapshot.selectedNumbers = selectedNumbers;
    snapshot.currentHint = currentHint;
    snapshot.prevHint = prevHint;
    snapshot.hintIndex = hintIndex;
}

// A value that no play could have stored keeps what `init` gave.
void Level7::loadProgress(const LevelProgressNew& snapshot) {
    // One index outside 0 to 7 rejects the whole list, while a list that is present but empty
    // passes.
    const auto isButton = [](int code) { return isIndex(code, CODE_BUTTONS); };
    if (snapshot.selectedNumbers.isPresent() && std::ranges::all_of(snapshot.selectedNumbers, isButton))
        selectedNumbers = snapshot.selectedNumbers;
    if (isHolderOrNone(snapshot.currentHint)) currentHint = snapshot.currentHint;
    if (isHolderOrNone(snapshot.prevHint)) prevHint = snapshot.prevHint;
    // The count is one above the rounds because 5 right answers is a valid stored value; 6 is
    // refused.
    if (isIndex(snapshot.hintIndex, ROOF_ROUNDS + 1)) hintIndex = snapshot.hintIndex;
    // Runs whatever the checks decided, since it works on the scene's elements and not on the
    // snapshot. It needs the swapper and the slider's home that initPuzzles set.
    restoreSnakeWindow();
}

// The swap driver judges the pieces only after a swap, and they come back unusable once solved; so a board
// restored solved is finished here, where it stands, since the window may have carried it open. The slider
// comes back under the point that a release gave it, while its timeline was made under the window's frame.
void Level7::restoreSnakeWindow() {
    if (std::ranges::none_of(snakeSwapper.pieces, &Element::usable)) {
        snakeSwapper.finished = true;
        snakeSwapper.usable = false;
    }
    snakeSlider->object()->setParent(snakeSliderHome, Keep::LocalPose);
    updateAnimation(snakeSlider);
}

void Level7::processEvent() {
    if (!inKidsMode()) {
        clockPuzzle();
        snakeSwapperPuzzle();
        lampInteraction();
        yearPuzzle();
        rotatorLabPuzzle();
        circlesPuzzle();
        bellBuzzle();
        roofPuzzle();
        updateViews();
        keepSelectionInSnapshot();
    }

    secretHead();
    // Has to follow updateViews, which would otherwise turn cat1Zoom back on in the same frame.
    if (!post_west3->visible) cat1Zoom->usable = false;
    if (!post_west2->visible) cat3Zoom->usable = false;
    if (!post_west1->visible) cat2Zoom->usable = false;
    barrelAndCage();
    // The test lets this line only close the zoom. Without it, a bench zoom that updateViews
    // closed because the camera is already there would open again while alien_2 is visible.
    if (benchZoom->usable) benchZoom->usable = alien_2->visible;
    tapToys();
}

void Level7::updateViews() {
    benchZoom->usable = !isZoomedTo({benchZoom, columnZoom});
    cat1Zoom->usable = !isZoomedTo({cat1Zoom, topWheelZoom});
    gearZoom->usable = !isZoomedTo({gearZoom, columnZoom});
}

// Presses made since the last snapshot reach it too, until the next one replaces it.
void Level7::keepSelectionInSnapshot() {
    // Called after the puzzles, so a press made in this very frame is included. Without a snapshot
    // nothing is copied.
    if (currentLevelState) currentLevelState->selectedNumbers = selectedNumbers;
}

// Works once, because it clears the flag that it tests. It gives back the use of post_west2, which
// initPuzzles took away.
void Level7::secretHead() {
    if (!isReleased(headSecret) || !headSecret->usable) return;
    post_west2->usable = true;
    headSecret->usable = false;
    play(headSecret);
}

// Three separate steps, each acting in a frame in which its helper returns true. Placing the item
// reveals the lever that initPuzzles hid, and turning that lever to its end opens the cage and
// frees alien_9.
void Level7::barrelAndCage() {
    if (dragSnapToEnd(barrelMoveUp, BARREL_SNAP)) {
        alien_10->usable = true;
        finishQuest("barrelOpen");
    }

    if (checkPlaceItem(itemLever, placeLeverHere)) {
        leverPlaced->visible = true;
        placeLeverHere->usable = false;
    }
    if (rotateAboveSnapToEnd(leverPlaced, CAGE_LEVER_SPEED, CAGE_LEVER_SNAP)) {
        alien_9->usable = true;
        play(doorCat);
        finishQuest("openCage");
    }
}

void Level7::tapToys() {
    if (!isTap()) return;

    // Each of these plays once, from its rest at 0.
    const std::array<std::pair<AnimatedElement*, float>, 8> once{{
        {daskar, DRAWER_SPEED},
        {w2, 1},
        {w1, 1},
        {dask2, 1},
        {waterPot, 1},
        {wiki3, 1},
        {barrelino, 1},
        {head, 1},
    }};
    // The table's size is written out: raising it without adding a row would leave a null toy for
    // this loop.
    for (const auto& [toy, speed] : once) playOnceOnTap(toy, speed);

    if (spendTap(destroySign)) {
        for (auto* beam : greadaList) play(beam);
    }
    if (spendTap(hatClick)) play(hat);
    if (spendTap(koloClick)) {
        for (auto* wheel : colo_List) play(wheel);
    }
    // These doors start at 1, set in initPuzzles, so they do not fit the table above, whose toys
    // play from 0.
    swingOnTap(doorClick, {d1, d2});
    swingOnTap(doorkiClick, {doorki});
}

}  // namespace tambrel
