/*
 * Sets up the sunken city, carries its own state through snapshots and runs its puzzles and toys.
 * `init` wires items, quests, views and dials and leaves the cats behind puzzles unusable. A
 * puzzle method reads its cat, or for the signs and the maze its pickup, as the solved flag, and
 * skips its work once that is usable. `processEvent` calls these methods outside kids mode, for
 * which `setupKidsMode` poses their results instead; the view rules and the toys run in either
 * mode. The cube states and the marble's point are the script's own saved state, and
 * `loadProgress` checks both.
 */
#include "levels/atlantis/level26.h"

namespace tambrel {
namespace {

constexpr float SEAWEED_SWAY = 0.4f;
constexpr float SUBMARINE_BOB = 0.2f;
constexpr float BOTTLE_DRIFT = 0.3f;

constexpr int SIGN_DETENTS = 6;
constexpr int DISC_DETENTS = 8;
constexpr int CYLINDER_DETENTS = 4;
constexpr int ROTATOR_DETENTS = 4;
constexpr int SPINNER_DETENTS = 4;
constexpr int SUBMARINE_DETENTS = 6;
/// A little off the detents 1, 4, 5 and 2, on which they settle.
constexpr std::array SIGN_STARTS{0.16f, 0.66f, 0.82f, 0.33f};

}  // namespace

void Level26::init() {
    // The two lists run in step: `S_Pickup` belongs to `item_Key_S` and `insertItemDoor2Pick` to
    // `item_horse`, the same pairs that `initQuests` names. A change of order in one list needs
    // the same change in the other.
    initItems({S_Pickup, insertItemDoor2Pick, insertItemDoor1Pick, pickupStar},
              {item_Key_S, item_horse, item_trident, item_Star});
    initQuests();
    initLoops();
    initViews();
    makeInvisible({insertItemDoor1Insert, insertItemDoor2Insert, StarInsert});
    S_Pickup->area = pickItemKey;
    initDials();
    initBoards();
    // `konjicSwap` and `itemDoors` return at once when their cat is usable, so `alien_2` and
    // `alien_5` must start unusable or those puzzles would never run. The postcard and its view
    // open when the small block is tapped.
    makeUnusable({alien_2, alien_5, catPost1Zoom, post_atlantis1});
    for (auto* spinner : submarineSpinner_List) registerHotspots(spinner, SUBMARINE_DETENTS, CIRCULAR, 1);
    makeInvisible({periskopScreen_2, itemKey_S_P});
    makeUnusable({alien_3, alien_4, alien_7});
    // `tapToys` takes a tap only while `brownDoor1` stands at 1, so the shutters start at the end
    // of their swing. At 0 they would ignore the tap.
    setCurrents({brownDoor1, brownDoor2}, 1);
    fireDown->visible = false;
    for (auto* glower : glowersKonj_List) animateEmission(glower);
}

// Hint order. The horse swapper's hint prefers the tower door's view, as the level always had it.
void Level26::initQuests() {
    // The ids are plain strings that `finishQuest` repeats, such as "breakBarrel" in `tapToys`.
    // Both spellings must agree to the letter, and the compiler does not check it.
    registerQuests({"camCat9", "alien_9"});
    registerPuzzleQuests(camPuzzle8, "statuePuzzle", "alien_8");
    registerPuzzleQuests(camCat6, "roundPuzzle", "alien_6");
    registerPuzzleQuests(camCat10, "horseSwapper2", "alien_10");
    registerQuest("camCat2Puzzle");
    registerQuest("horseSwapper", {camCat10});
    registerQuest("alien_2");
    registerQuest("cam_locPuzzle1");
    registerQuest("rotatorBack", {cam_locPuzzle1});
    registerQuest("S_Pickup", {cam_locPuzzle1, prefCamNoItem(camCat4, item_Key_S)});
    registerPuzzleQuests(camCat4, "useChest", "alien_4");
    registerQuests({"camCat7", "breakBarrel", "alien_7"});
    registerQuest("insertItemDoor2Pick", {camHammer, prefCamNoItem(camCat5, item_horse)});
    registerQuest("insertItemDoor1Pick", {camPickItem1, prefCamNoItem(camCat5, item_trident)});
    registerQuests({"camCat5", "placeRoundsOpen", "alien_5", "openColumns", "alien_1", "camStatueSmall_C"});
    registerQuest("solvePipesSubmarine", {camPuzzleCentar});
    registerQuest("pickupStar", {camPuzzleCentar, prefCamNoItem(camStar, item_Star)});
    registerQuest("camStar");
    registerQuest("placeStarOpen", {camStar});
    registerQuests({"openSubmarine", "alien_3"});
}

void Level26::initLoops() {
    for (auto* weed :
         {Seaweed3_2, Seaweed3_5, Seaweed_an, Seaweed_G_an, Seaweed_G_1an, Seaweed_G_7an, Seaweed2_3an})
        playLoop(weed, SEAWEED_SWAY);
    playLoop(submarineMain, SUBMARINE_BOB);
    playLoop(emptyBottle, BOTTLE_DRIFT);
    playLoop(finKare, BOTTLE_DRIFT);
}

// The order is part of the save format.
void Level26::initViews() {
    registerZoomAreas({
        {statueSmallCZoom, camStatueSmall_C},
        {locPuzzle1Zoom, cam_locPuzzle1},
        {column1Zoom, camColumn1},
        {column2Zoom, camColumn2},
        {column3Zoom, camColumn3},
        {shovelZoom, camShovel},
        {hammerZoom, camHammer},
        {puzzle8Zoom, camPuzzle8},
        {pickItem1Zoom, camPickItem1},
        {cat2PuzzleZoom, camCat2Puzzle},
        {starZoom, camStar},
        {numbersZoom, camNumbers},
        {submarineNumbersZoom, camSubmarineNumbers},
        {submarineDoorZoom, camSubmarineDoor},
        {bottleEnvZoom, camBottleEnv},
        {puzzleCentarZoom, camPuzzleCentar},
        {catPost1Zoom, camPost1},
        {catPost2Zoom, camPost2},
        {catPost3Zoom, camPost3},
        {cat1Zoom, camCat1},
        {cat2Zoom, camCat2},
        {cat3Zoom, camCat3},
        {cat4Zoom, camCat4},
        {cat5Zoom, camCat5},
        {cat6Zoom, camCat6},
        {cat7Zoom, camCat7},
        {cat8Zoom, camCat8},
        {cat9Zoom, camCat9},
        {cat10Zoom, camCat10},
    });
}

void Level26::initDials() {
    for (std::size_t k = 0; k < puzzleloc1SpinnerList.size(); ++k) {
        registerHotspots(puzzleloc1SpinnerList[k], SIGN_DETENTS, CIRCULAR, 1);
        // `SIGN_STARTS` has four values, so the list may hold no more than four signs. The code
        // wants detent 0 on each, and 0.16 × 6 = 0.96 lies by detent 1, so the first sign starts
        // off its code, as do the other three.
        puzzleloc1SpinnerList[k]->current = SIGN_STARTS[k];
    }
    registerHotspots(puzzleloc1RotatorMAIN, DISC_DETENTS, CIRCULAR, 1);
    // The solved flag of `signsRot`, and also the click area through which the key is taken.
    pickItemKey->usable = false;

    auto* cylinder = rootObject_buildingBaseEmpty_rotator_cat6Zoom_cat6Window_cat6Cylinder;
    registerHotspots(cylinder, CYLINDER_DETENTS, CIRCULAR, 1);
    cylinder->area = cat6Cylinder2;
    // State and pose are set together: states 1, 2, 1, 3 give poses 0.25, 0.5, 0.25, 0.75.
    // `cubeRotator` takes a tap only when the pose equals state × `CUBE_QUARTER` exactly, so the
    // same product is used here. From this start the cubes need 3, 2, 3 and 1 taps to come home.
    cubeRotStates = sunkenCity::CUBE_START;
    for (int i = 0; i < sunkenCity::CUBES; ++i)
        cat6Cube_List[i]->current = static_cast<float>(cubeRotStates[i]) * sunkenCity::CUBE_QUARTER;
    makeUnusable({alien_6, puzzleCentarZoom});
}

void Level26::initBoards() {
    doorSwapper = SwapPuzzle(doorPeaceSList, true);
    // Two arrangements open this door, so `swapperDoors` compares the pieces with both and sets
    // `finished` itself.
    doorSwapper.customSolution = true;
    registerPuzzle(doorSwapper);

    alien_10->usable = false;
    for (auto* rotator : columAqua_rotator_List) registerHotspots(rotator, ROTATOR_DETENTS, CIRCULAR, 1);
    makeUnusable({alien_1, cat1Zoom, cat2Zoom});

    for (std::size_t k = 0; k < cat8PuzzleSpinner_List.size(); ++k) {
        cat8PuzzleSpinner_List[k]->area = puzzle8SpinnerList[k];
        registerHotspots(cat8PuzzleSpinner_List[k], SPINNER_DETENTS, CIRCULAR, 1);
    }

    // The maze's solved flag: once it is usable, `mazePuzzle` ignores the buttons and
    // `settleMarble` leaves the marble where it is.
    pickupStar->usable = false;
    Ballss->area = ballMAIN_1;
    buttonD->area = buttonDClick;
    buttonR->area = buttonRClick;
    buttonUp->area = buttonUpClick;
    buttonL->area = buttonLClick;

    makeUnusable({cat8Zoom, alien_8});
    empBeamEffects->visible = false;

    konjicSwapper = SwapPuzzle(c2Peace_List, true);
    // The moves join the five slots into one chain, 0–2–3–1–4. A piece that has to go from slot 0
    // to slot 4 therefore needs four swaps.
    konjicSwapper.possibleMoves = sunkenCity::HORSE_MOVES;
    registerPuzzle(konjicSwapper);
}

// Snapshots copy the cube states, so that they stay those of the cubes' poses beside them.
void Level26::saveProgress(LevelProgressNew& snapshot) {
    snapshot.cubeRotStates = cubeRotStates;
    // `tryMove` sets `currentPoint` before the tween starts, so a snapshot taken during a slide
    // already holds the point where the slide ends.
    snapshot.currentPoint26 = currentPoint;
}

// What the file holds is checked before it is used: a state or a point that these cubes and this maze do not
// have, or an array of another length or none at all, leaves `init`'s value. The cubes then turn toward the
// states from wherever their poses were restored.
void Level26::loadProgress(const LevelProgressNew& snapshot) {
    if (sunkenCity::areCubeStates(snapshot.cubeRotStates)) snapshot.cubeRotStates.copyTo(cubeRotStates);
    if (sunkenCity::isMazePoint(snapshot.currentPoint26)) currentPoint = snapshot.currentPoint26;
    // Has to come after `currentPoint` is restored, since it uses that as an index into the maze's
    // points. If the point is the goal and the star is still locked, this call also finishes the
    // maze.
    settleMarble();
}

void Level26::processEvent() {
    if (!inKidsMode()) {
        signsRot();
        cubeRotator();
        swapperDoors();
        columnRotator();
        zbrajanje();
        mazePuzzle();
        konjicSwap();
        itemDoors();
        submarine();
        keyInteraction();
    }
    viewRules();
    tapToys();
}

void Level26::viewRules() {
    closeOnceTaken(catPost1Zoom, post_atlantis1);
    closeOnceTaken(catPost2Zoom, post_atlantis2);
    closeOnceTaken(catPost3Zoom, post_atlantis3);
    closeOnceTaken(hammerZoom, insertItemDoor2Pick);
    closeOnceTaken(pickItem1Zoom, insertItemDoor1Pick);
}

// The tower's two shutters swing again on every tap once they have come to rest; the torch, the two
// shells, the column and the block play once; the barrel breaks on its cat, in kids mode too.
void Level26::tapToys() {
    // `brownDoor1` stands for both shutters, so a tap in mid-swing does nothing. Both are set back
    // to 0 before they play, since they rest at the end of their swing.
    if (isTapped(doorClick) && brownDoor1->current == 1) {
        setCurrents({brownDoor1, brownDoor2}, 0);
        play(brownDoor1);
        play(brownDoor2);
    }
    if (isTapped(smallBlock1) && fallSmallBlock1->current == 0) {
        play(fallSmallBlock1);
        makeUsable({catPost1Zoom, post_atlantis1});
    }
    for (auto* toy : {torch, ccc, caca}) playOnceOnTap(toy);
    // Tested apart from the tap, so the fire shows only when the torch has played to its end,
    // whatever brought it to 1. Setting it again on later calls changes nothing.
    if (torch->current == 1) fireDown->visible = true;
    if (isTapped(columnBIG_Aqua2) && columnBIG_Aqua2->current == 0) {
        play(columnBIG_Aqua2);
        columnBIG_Aqua2->usable = false;
    }
    if (isTapped(clickBarrel)) {
        for (auto* piece : barrelPeaceList) play(piece);
        finishQuest("breakBarrel");
        clickBarrel->usable = false;
        alien_7->usable = true;
    }
}

// Poses the level as its puzzles would leave it: doors, boxes and compartments stand at their end,
// 1, and the views that serve a puzzle are closed.
void Level26::setupKidsMode() {
    cat2PuzzleZoom->usable = false;
    setCurrents({doorMAIN, doorMAIN_01}, 1);
    setCurrents(openBoxes_List, 1);
    setCurrents(barrelPeaceList, 1);
    CatCompartment1->current = 1;

    makeUnusable({locPuzzle1Zoom, numbersZoom, column1Zoom});
    setCurrents({cat6Window, bigDoor}, 1);
    // `init` closed these views. In play `zbrajanje` and `konjicSwap` take the camera to the two
    // cats, but neither runs in kids mode, so the views are opened here. The same holds for
    // `cat1Zoom` and `columnRotator`.
    makeUsable({cat8Zoom, cat2Zoom});
    CatCompartment2->current = 1;
    puzzle8Zoom->usable = false;

    setCurrents({Level29_005, submarineExitEmpty, submarineDoor2}, 1);
    makeUnusable({submarineDoorZoom, cat3Zoom});
    CentarFrameDoor_Empty->current = 1;

    makeUnusable({statueSmallCZoom, hammerZoom, column2Zoom, column3Zoom});
    cat1Zoom->usable = true;
    brownDoor4->current = 1;

    makeUnusable({pickItem1Zoom, shovelZoom, puzzleCentarZoom, starZoom});
    roofSlot->current = 1;
    // `submarineExitEmpty` at 1 is the pose on which `submarine` lights the beams. That method
    // does not run in kids mode, so they stay dark.
    empBeamEffects->visible = false;
}

}  // namespace tambrel
