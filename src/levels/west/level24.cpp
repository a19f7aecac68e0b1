/*
 * Holds the mine level's frame: it sets the opening state, restores and saves it, and hands each
 * frame to the puzzles. `init` registers items, quests and close-ups, then locks what a puzzle
 * must first earn; `loadProgress` puts checked values over that, so it counts on `init` having
 * run. In normal play `processEvent` steps the puzzles first and adjusts the touch areas after
 * them; kids mode replaces the puzzles with a short lift sequence. Progress passes between frames
 * through element flags and timelines, such as a cat turning usable or a `current` reaching 1.
 */
#include "levels/west/level24.h"

namespace tambrel {
namespace {

constexpr float LANTERN_SWAY_SPEED = 0.1f;
constexpr float PLANK_SPEED = 1.3f;
constexpr float YARD_LEVER_SNAP = 0.7f;
constexpr int SNAKE_ROTOR_DETENTS = 4;
constexpr int ROTOR_DETENTS = 4;
// Bounds the dial indices read from a snapshot to 0 to 7. level24_boxes.cpp registers the dial
// with its own constant of this name, so the two must change together.
constexpr int DIAL_DETENTS = 8;

}  // namespace

void Level24::describe(Fields& fields) {
    Level::describe(fields);
    fields("coalSystem", coalSystem);
    fields("smokeySystem", smokeySystem);
}

void Level24::init() {
    // The two lists pair up by position, so a pickup and its item must stand at the same place in
    // each.
    initItems({shovelPickup, leverPickup, gearPickup1, gearPickup2, gearPickup3},
              {itemShovel, itemLever, itemGear1, itemGear2, itemGear3});
    for (auto* lantern : lanternList) playLoop(lantern, LANTERN_SWAY_SPEED);
    initQuests();
    initViews();
    initStartFlags();
}

// The names are keys: `finishQuest` must be given the same spelling, as `openSafe` does with
// "openSafe" and `riserBox1Puzzle` with "babushka".
void Level24::initQuests() {
    registerQuests({"camCat1", "alien_1"});
    registerPuzzleQuests(camCat6, "babushka", "alien_4");
    registerPuzzleQuests(camCat2, "snake", "alien_2");
    registerPuzzleQuests(camCat5, "buttons", "alien_3");
    registerPuzzleQuests(camCat18, "coder", "alien_9");
    registerQuest("leverPickup", {camCat22, prefCamNoItem(camCat15, itemLever)});
    registerQuest("shovelPickup", {camCat14, prefCamNoItem(camCat17, itemShovel)});
    registerQuest("camCat15");
    registerQuest("getCargoCat", {camCat17});
    registerQuests({"alien_8", "alien_6", "alien_7", "camCat11"});
    registerQuest("openSafe", {camCat9});
    registerQuest("alien_5");
    registerQuest("gearPickup1", {camCat9, prefCamNoItem(camCat19, itemGear1)});
    registerQuest("gearPickup2", {camCat20, prefCamNoItem(camCat19, itemGear2)});
    registerQuest("gearPickup3", {camCat13, prefCamNoItem(camCat19, itemGear3)});
    registerQuest("camCat19");
    registerQuest("placeGears", {camCat19});
    registerQuest("alien_10");
}

// Area N has the camera of its number.
void Level24::initViews() {
    const std::array areas{cat1Zoom,  cat2Zoom,  cat3Zoom,  cat4Zoom,  cat5Zoom,  cat6Zoom,  cat7Zoom,
                           cat8Zoom,  cat9Zoom,  cat10Zoom, cat11Zoom, cat12Zoom, cat13Zoom, cat14Zoom,
                           cat15Zoom, cat16Zoom, cat17Zoom, cat18Zoom, cat19Zoom, cat20Zoom, cat21Zoom,
                           cat22Zoom, cat23Zoom, cat24Zoom, cat25Zoom};
    for (std::size_t i = 0; i < areas.size(); ++i) registerZoomArea(areas[i], camCatList[i]);
}

void Level24::initStartFlags() {
    makeUnusable({cat3Zoom, cat10Zoom, cat9Zoom, shovelPickup});
    makeInvisible({leverPlacedFront, gearPlaced_1, gearPlaced_2, gearPlaced_3});

    snakeSlider->area = sliderClick;
    rotosCubos_1->area = downClick;
    rotosCubos_2->area = topClick;
    for (auto* rotor : rotosCubos_List) registerHotspots(rotor, SNAKE_ROTOR_DETENTS, CIRCULAR, 1);
    // Both lists are emptied before they are filled, so a second `init` does not double the track.
    // The segments number their points from 1, hence the - 1: point 1 is element 0.
    addonLines.clear();
    fixedLines.clear();
    for (const auto& [a, b] : mine::FIXED_SNAKE_SEGMENTS)
        fixedLines.emplace_back(empSnakePathos_List[a - 1], empSnakePathos_List[b - 1]);
    setupLines();

    alien_2->usable = false;
    registerHotspots(Rotator, ROTOR_DETENTS, CIRCULAR, 1);
    makeUnusable({alien_3, cat7Zoom, cat8Zoom});

    // `tryMove` also uses these two click areas as the blocks' collision shapes, so resizing one
    // for the finger changes where the blocks can go.
    threeSlider->area = threeClick;
    twoSlider->area = twoClick;

    // The visibility of these lamps is the dial puzzle's progress: with all three hidden,
    // `riserBox1Puzzle` waits for the first number.
    makeInvisible({rightSafe_1, rightSafe_2, rightSafe_3});
    registerDialDetents();
    // An unusable cat also marks its puzzle as unsolved. `riserBox1Puzzle` returns at once when
    // alien_4 is usable, and `safeSwiper` does the same for alien_5, so setting either one usable
    // here would switch its puzzle off.
    alien_4->usable = false;

    leverMid->area = leverClick;
    alien_8->usable = false;

    registerHotspots(birdRotor2, ROTOR_DETENTS, CIRCULAR, 1);
    for (auto* cube : EmmisionCube_List) animateEmission(cube);
    buttonsStates = {};
    alien_9->usable = false;
    for (auto* glow : glowButtons_List) animateEmission(glow);

    // The selector's track over its seven points, written from 1; 5, 6 and 7 are the cabins' stations.
    constexpr std::array<mine::PointPair, 6> SELECTOR_TRACK{{{1, 3}, {3, 2}, {5, 2}, {4, 3}, {4, 7}, {6, 3}}};
    lines.clear();
    for (const auto& [a, b] : SELECTOR_TRACK)
        lines.emplace_back(empLiftPath_List[a - 1], empLiftPath_List[b - 1]);
    makeInvisible(liftList);
    lift0->visible = true;

    registerHotspots(birdRotor, ROTOR_DETENTS, CIRCULAR, 1);
    alien_10->usable = false;
    registerHotspots(rotatorSafe, ROTOR_DETENTS, CIRCULAR, 1);

    // Block k starts on slot k, which is the solved layout, and the four swaps then scramble it.
    // They share no block, so eight blocks leave home and still no slot holds two. The half turn
    // in the first two swaps does not affect the solution, as `safeSolved` compares positions
    // only.
    for (std::size_t k = 0; k < SafeSlider_List.size(); ++k)
        SafeSlider_List[k]->object()->setPosition(SliderEmpty_List[k]->position());
    swapPositions(SafeSlider_4, SafeSlider_7, true);
    swapPositions(SafeSlider_2, SafeSlider_12, true);
    swapPositions(SafeSlider_5, SafeSlider_6, false);
    swapPositions(SafeSlider_8, SafeSlider_11, false);

    makeUnusable({gearPickup1, alien_5, alien_7});
    dooror->current = 1;
}

void Level24::saveProgress(LevelProgressNew& snapshot) {
    snapshot.resetLines = resetLines;
    snapshot.resetSwipe24 = resetSwipe;
    snapshot.prevFrameHotspot = prevFrameHotspot;
    snapshot.prevHotspot = prevHotspot;
    snapshot.buttonsStates = buttonsStates;
    snapshot.currentLiftUp = currentLiftUp;
    snapshot.prevRotatorHotspot = prevRotatorHotspot;
    snapshot.rotorUsable = rotorUsable;
    snapshot.swipePuzzleUsable = swipePuzzleUsable;
}

// A snapshot keeps no tween: a block, a dial or a slider taken on its way is brought to rest here, and the
// flags that its tween would have set back are set. An index outside its range keeps what `init` gave.
void Level24::loadProgress(const LevelProgressNew& snapshot) {
    resetSwipe = snapshot.resetSwipe24;
    if (isWithin(snapshot.prevFrameHotspot, 0, DIAL_DETENTS - 1))
        prevFrameHotspot = snapshot.prevFrameHotspot;
    if (isWithin(snapshot.prevHotspot, 0, DIAL_DETENTS - 1)) prevHotspot = snapshot.prevHotspot;
    snapshot.buttonsStates.copyTo(buttonsStates);
    // Here -1 is a valid value, meaning no cabin yet. The cast keeps the upper bound signed.
    if (isWithin(snapshot.currentLiftUp, -1, static_cast<int>(liftList.size()) - 1))
        currentLiftUp = snapshot.currentLiftUp;
    if (isWithin(snapshot.prevRotatorHotspot, 0, ROTOR_DETENTS - 1))
        prevRotatorHotspot = snapshot.prevRotatorHotspot;

    // The track was built for the rotors as `init` found them; it is built anew once they rest.
    resetLines = true;
    rotorUsable = true;
    // The callback that would set this again is lost with its tween; left false, it would make
    // `safeSwiper` return in every frame.
    swipePuzzleUsable = true;
    // If the interrupted move was the winning one, this also opens the riser box or the safe,
    // since no callback is left to do it.
    restoreBoxes();
    restoreLiftAndCage();
}

// The snapshot and the level share the toggles: a press after the last take still reaches the file.
void Level24::keepLightsInSnapshot() {
    if (currentLevelState) currentLevelState->buttonsStates = buttonsStates;
}

void Level24::processEvent() {
    if (!inKidsMode()) {
        safePuzzle();
        snakePuzzle();
        buttonRotatorPuzzle();
        swipePuzzle();
        riserBox1Puzzle();
        coalInteraction();
        emmisionButtonsPuzzle();
        liftPuzzle();
        swipeRotatorPuzzle();
        gearInteraction();
        safeSwiper();
        updateViews();
        keepLightsInSnapshot();
    } else {
        // `updateViews` must stay out of this branch: it would turn cat14Zoom, cat15Zoom,
        // cat16Zoom and cat20Zoom back on after `setupKidsMode` had turned them off.
        kidsLift();
    }
    cat18Zoom->usable = !isZoomedTo({cat14Zoom, cat18Zoom});
    tapToys();
}

// Each of these lies in front of a neighbouring close-up, and would catch the touches meant for it.
void Level24::updateViews() {
    // These flags are recomputed in each normal frame, so a value set elsewhere lasts only until
    // the next pass. Zoomed to cat15Zoom, for example, areas 14, 15 and 16 are all off, because
    // each of their lists names it.
    cat23Zoom->usable = !isZoomedTo({cat23Zoom, cat13Zoom, cat11Zoom});
    cat20Zoom->usable = !isZoomedTo({cat20Zoom, cat2Zoom});
    cat16Zoom->usable = !isZoomedTo({cat16Zoom, cat15Zoom, cat14Zoom});
    cat15Zoom->usable = !isZoomedTo({cat15Zoom, cat14Zoom, cat16Zoom});
    cat14Zoom->usable = !isZoomedTo({cat14Zoom, cat15Zoom, cat16Zoom});
}

void Level24::tapToys() {
    for (auto* plank : daskica_List) {
        if (isTapped(plank) && plank->usable) {
            play(plank, PLANK_SPEED);
            plank->usable = false;
        }
    }
    swingOnTap(doorClick, {dooror});
    if (spendTap(destroyDaskiceClick)) {
        for (auto* board : destroy_List) play(board);
    }
    // `initStartFlags` locks the shovel, and this lever frees it; levers_2 moves the same way but
    // unlocks nothing.
    if (dragSnapToEnd(levers_1, YARD_LEVER_SNAP)) shovelPickup->usable = true;
    dragSnapToEnd(levers_2, YARD_LEVER_SNAP);
}

// Kids mode begins with the top cabin up and its cage open; once its cat is taken, the rope goes down for the
// cabin of cat 6.
void Level24::kidsLift() {
    if (!alien_7->visible && !lift1->visible) {
        // The swap takes several frames. At 1 the rope is sent down; between the ends neither test
        // holds; at 0 the cabins change places and the rope goes up again. lift1 being visible
        // then keeps the sequence from repeating.
        if (ropeGoTop->current == 1) play(ropeGoTop, -1, 0);
        if (ropeGoTop->current == 0) {
            lift1->visible = true;
            lift2->visible = false;
            play(ropeGoTop);
            alien_6->usable = true;
        }
    }
    // The hidden cabin follows the rope too, so it is already in place when it is shown.
    for (auto* cabin : {lift2, lift1}) cabin->object()->setPosition(empParentRope->position());
    cat13Zoom->usable = (alien_7->visible || alien_6->visible) && currentZoomElement != cat13Zoom;
}

void Level24::setupKidsMode() {
    // The puzzles do not run in kids mode, so nothing would play these timelines; they are set
    // straight to their ends.
    setCurrents({gearsDoorCat10, coal2, riserBox2, cat4Door, riserBox, doorCat9, openerTop, openSafeDoor}, 1);
    setCurrents(locers_List, 1);
    setCurrents({cageDoor, alien2Door, alien3Door, eleDoors_1, eleDoors_2}, 1);
    if (coalSystem) coalSystem->rate = 0;
    ropeGoTop->current = 1;
    // The rope has to be posed before the cabin is placed, or lift2 would take the position the
    // rope had before `current` changed.
    updateAnimation(ropeGoTop);
    lift2->visible = true;
    lift2->object()->setPosition(empParentRope->position());
    makeUnusable({cat14Zoom, cat15Zoom, cat16Zoom, cat7Zoom, cat6Zoom, cat11Zoom, shovelHere, cat19Zoom,
                  cat2Zoom, cat5Zoom, cat20Zoom, cat12Zoom, alien_6});
    // `initStartFlags` turns these three off, so this has to come after it.
    makeUsable({cat8Zoom, cat10Zoom, cat3Zoom});
}

}  // namespace tambrel
