/*
 * Sets up the sunken house, runs its puzzles each time events are processed, and carries their
 * state through saves. init registers quests and views and puts the elements in their starting
 * state; processEvent then hands control to one method per puzzle, and these work on the same
 * elements and members. A cat's `usable` flag often doubles as the mark that its puzzle is solved,
 * so init clears it and the puzzle sets it. Kids mode skips the puzzles, and setupKidsMode puts
 * their doors and moving parts straight into the end position.
 */
#include "levels/atlantis/level28.h"

namespace tambrel {
namespace {

using namespace sunkenHouse;

constexpr float SEAWEED_SWAY = 0.35f;
constexpr float ANCHOR_SWAY = 0.2f;
constexpr float TOY_SPEED = 2;
constexpr float LIFT = 7;
constexpr float TURNED_HALF = 0.5f;
constexpr std::array SHARK_STARTS{0.25f, 0.5f, 0.25f, 0.5f};

}  // namespace

void Level28::init() {
    // The two lists pair up by position: each pickup with the item that it gives.
    initItems({pickupVase, pickupHandle, poolKeyPickup, pickupAnchorHandle},
              {itemVase, itemHandle, itemPoolKey, itemAnchorHandle});
    initQuests();
    initLoops();
    initViews();
    // The insert parts appear when their item is placed, the effect when the anchor drops, and the
    // anchor handle when the floor grid is solved.
    makeInvisible(
        {insertVase, insertHandle, poolKeyinsert, insertAnchorHandle, empAncEffect, pickupAnchorHandle});
    for (auto* lamp : lightBtn_List) animateEmission(lamp);
    initPanels();
    initMachines();
}

// Hint order: each puzzle's close-up, its solution there, then its cat or item.
void Level28::initQuests() {
    registerPuzzleQuests(camCat1Puzzle, "solvePlayTop", "alien_1");
    registerPuzzleQuests(camCat2, "solveDoorDown", "alien_2");
    registerPuzzleQuests(camCat9, "justOpenDoorDown", "alien_9");
    registerQuest("camHandlePuzzle");
    // Quest names must match the strings passed to finishQuest letter for letter; floor2Puzzle
    // finishes this one under the same spelling.
    registerQuest("solveMinesweper", {camHandlePuzzle});
    registerQuest("pickupAnchorHandle", {camHandlePuzzle, prefCamNoItem(camAnchorFall, itemAnchorHandle)});
    registerQuest("camAnchorFall");
    registerQuest("placeAnchorAndUse", {camAnchorFall});
    registerPuzzleQuests(camCat4, "breakAnchorCat", "alien_4");
    registerPuzzleQuests(camCat5, "symbolsDoor", "alien_5");
    registerPuzzleQuests(camCat8, "arrowsDoor", "alien_8");
    registerPuzzleQuests(camCat3, "symbolsPath", "alien_3");
    registerQuest("camVase");
    registerQuest("pickupVase", {camVase, prefCamNoItem(camCat6, itemVase)});
    registerPuzzleQuests(camCat6, "placeVase", "alien_6");
    registerQuest("camHandle");
    registerQuest("pickupHandle", {camHandle, prefCamNoItem(camHandleMech, itemHandle)});
    registerQuest("camHandleMech");
    registerQuest("placeHandleAndUse", {camHandleMech});
    registerQuests({"alien_10", "camCat10"});
    registerQuest("poolKeyPickup", {camCat10, prefCamNoItem(camCat7, itemPoolKey)});
    registerPuzzleQuests(camCat7, "openPool", "alien_7");
}

void Level28::initLoops() {
    for (auto* weed : SeaWeed2_List) playLoop(weed, SEAWEED_SWAY);
    for (auto* weed : {Seaweed_an, Seaweed_an2, Seaweed_an3, Seaweed_G_an, Seaweed_G_an2, Seaweed_G_an3})
        playLoop(weed, SEAWEED_SWAY);
    // This sway goes on until anchor() or setupKidsMode stops it by clearing `playing`.
    playLoop(AnchorAnim1Empty, ANCHOR_SWAY);
}

// The order is part of the save format. The seven hint views only show clues.
void Level28::initViews() {
    registerZoomAreas({
        {cat1PuzzleZoom, camCat1Puzzle},
        {cat1Zoom, camCat1},
        {cat2Zoom, camCat2},
        {cat2HintZoom, camCat2Hint},
        {cat2Hint2Zoom, camCat2Hint2},
        {catsHintZoom, camCatsHint},
        {cHintZoom, camCHint},
        {aHintZoom, camAHint},
        {tHintZoom, camTHint},
        {sHintZoom, camSHint},
        {cat3Zoom, camCat3},
        {cat4Zoom, camCat4},
        {cat5Zoom, camCat5},
        {cat6Zoom, camCat6},
        {cat7Zoom, camCat7},
        {cat8Zoom, camCat8},
        {cat9Zoom, camCat9},
        {cat10Zoom, camCat10},
        {handleMechZoom, camHandleMech},
        {handleZoom, camHandle},
        {handlePuzzleZoom, camHandlePuzzle},
        {vaseZoom, camVase},
        {anchorFallZoom, camAnchorFall},
        {post1, camPost1},
        {post2, camPost2},
        {post3, camPost3},
    });
}

// The door, the labyrinth, the tetris panel and the floor grid.
void Level28::initPanels() {
    buttonStates = {};
    // doorButtons reads the toggles and tests the code only while this is false; once true, it
    // just keeps driving the buttons and lamps to their state.
    alien_2->usable = false;

    // Every piece stays where the scene has it: the start marks are the slots. The swapper is left out of the
    // restore's boards, because a run takes its pieces off their slots, a restore lets the run go on, and a
    // solved run leaves them on the exits; `loadProgress` settles it.
    likoviSwap = SwapPuzzle(puzzleSwap_List, false, {0, 1, 2, 3});
    likoviSwap.pushOutMultiplier = LIFT;
    // The level judges the result itself: checkLabyrinth compares the pieces with SOLUTION_EXITS
    // after a run.
    likoviSwap.customSolution = true;
    for (int i = 0; i < PIECES; ++i) puzzleSwap_List[i]->area = puzzleSwapList[i];
    // NONE is no point of the board. stepPiece uses the goal as an index, so startLabyrinth must
    // fill in real points before `likoviPlaying` is set.
    likoviGoal.fill(NONE);
    prevLikoviGoal.fill(NONE);
    alien_3->usable = false;

    tetrisButtonsState = {};
    // rotationHandle stays off until udica sees the winch handle placed, and goes off again once
    // the rope is up.
    makeUnusable({alien_1, alien_9, rotationHandle});

    floor2Swipe.sliders = {puzzleFloor2Interac};
    floor2Swipe.points = emptyPuzzleFloor2Board_List;
    floor2Swipe.correctPositions = OptionalList<int>::present();
    floor2Swipe.width = FLOOR_WIDTH;
    // floor2Puzzle decides what a trap or the goal does, by comparing the slider's position with
    // the board's points.
    floor2Swipe.customSolution = true;
    puzzleFloor2Interac->area = puzzleFloor2Click;
    registerPuzzle(floor2Swipe);
}

// The anchor, the winch, the balcony, the pool and the sharks.
void Level28::initMachines() {
    // pickupAnchorHandle also marks the floor grid as solved: floor2Puzzle returns at once while
    // it is usable, so it has to start off.
    makeUnusable({pickupAnchorHandle, cat1Zoom, cat10Zoom, alien_4, alien_6, alien_8});
    insertHandle->circular = true;
    insertHandle->area = rotationHandle;
    // Both must start off, because udica returns early when the cat and the key are usable
    // together.
    makeUnusable({poolKeyPickup, alien_10});

    for (auto* lamp : balconLight_List) animateEmission(lamp);
    for (auto* rotator : balconRotator_List) registerHotspots(rotator, KEY_DETENTS, CIRCULAR, 1);
    // Only these two rotators get a start value here; the others keep the one they have.
    balconRotator_0->current = TURNED_HALF;
    balconRotator_1->current = TURNED_HALF;
    alien_5->usable = false;
    registerHotspots(poolKeyinsert, KEY_DETENTS, CIRCULAR, 1);

    pickupVase->area = vasePickup;
    for (auto* lamp : oners_List) animateEmission(lamp);
    alien_7->usable = false;
    for (auto* lamp : balconButton_LUpList) animateEmission(lamp);
    for (auto* lamp : ButtonLights_List) animateEmission(lamp);

    // None of the starts is 0 or 1, the values that rotersPuzzle accepts as facing the front, so
    // the door cannot open before a shark has turned.
    for (int i = 0; i < SHARKS; ++i) rotersShark_List[i]->current = SHARK_STARTS[i];
    // The goals are copied after the starts are set. Left at zero, they would make rotersPuzzle
    // turn every shark to 0 and open the door without a press.
    for (int i = 0; i < SHARKS; ++i) rotersGoals[i] = rotersShark_List[i]->current;

    rotersSwipe.sliders = rotsSliders_List;
    rotersSwipe.points = empMovars_List;
    rotersSwipe.width = 2;
    rotersSwipe.correctPositions = OptionalList<int>::present();
    rotersSwipe.customSolution = true;
    registerPuzzle(rotersSwipe);
    alien_9->usable = false;
}

// Copies the members that the puzzles keep outside the elements. A new member of that kind has to
// be added here and in the restore, or it is lost on loading.
void Level28::saveProgress(LevelProgressNew& snapshot) {
    snapshot.buttonStates = buttonStates;
    snapshot.likoviGoal = likoviGoal;
    snapshot.prevLikoviGoal = prevLikoviGoal;
    // Stays true after a solved run as well; puzzleSwap_0 being unusable is what then keeps the
    // pieces from stepping.
    snapshot.likoviPlaying = likoviPlaying;
    snapshot.tetrisButtonsState = tetrisButtonsState;
    // Also stays true once the code is accepted, since only endTetrisReturn clears it. It does not
    // by itself mean that the red piece is moving.
    snapshot.tetrisPlaying = tetrisPlaying;
    snapshot.tetrisGoal = tetrisGoal;
    // These three belong together: windows() finds the last window through the order and the
    // current index, and a wrong pick waits for that window to rise before all four sink.
    snapshot.pickOrder = picks.order;
    snapshot.currentPick = picks.current;
    snapshot.windowsWrong = picks.wrong;
    snapshot.balconSelected = balconSelected;
    snapshot.roofPrevHotspot = roofPrevHotspot;
    snapshot.roofIndex = roofIndex;
    snapshot.rotersGoals = rotersGoals;
}

void Level28::loadProgress(const LevelProgressNew& snapshot) {
    // Must come first: the settle methods get no snapshot, so they can only work from members and
    // elements already restored.
    restoreExtras(snapshot);
    settleLabyrinth();
    settleTetris();
    settleWinch();
}

void Level28::processEvent() {
    // In kids mode the puzzles do not run at all, so nothing here would overwrite the positions
    // that setupKidsMode sets.
    if (!inKidsMode()) {
        // The vase's zoom area is off while the view is already on it or on cat 1's puzzle.
        vaseZoom->usable = !isZoomedTo({vaseZoom, cat1PuzzleZoom});
        doorButtons();
        labirintSwap();
        tetrisPuzzla();
        floor2Puzzle();
        anchor();
        windows();
        udica();
        balconyCode();
        roofPuzzle();
        rotersPuzzle();
    }
    // Postcards, the handle's close-up and the toys work in both modes, so they stand outside the
    // check.
    postcardRules();
    closeOnceTaken(handleZoom, pickupHandle);
    tapToys();
}

void Level28::postcardRules() {
    closeOnceTaken(post1, post_atlantis4);
    closeOnceTaken(post2, post_atlantis5);
    closeOnceTaken(post3, post_atlantis6);
}

// Each plays once, from rest.
void Level28::tapToys() {
    for (auto* toy : {columnRect_B3, roofBroken, kliker1}) playOnceOnTap(toy, TOY_SPEED);
}

void Level28::setupKidsMode() {
    // A current of 1 is the end of the timeline, where the puzzles would have left these parts.
    setCurrents({CatCompartment2, windowInter_1, balconDoorMAIN, windowRiser_4, catWindowRiser, rope}, 1);
    // Brings the rope to its raised pose before the hook's position is read from EmptyHookRope
    // below.
    updateAnimation(rope);
    setCurrents({poolCentralPart, RoterDoor, WallPuzzleBoardMain, AnchorFallAnim1Empty, Nature_Rock_Boulder_1,
                 Nature_Rock_Boulder_2, Nature_Rock_Boulder_3, anchorDropper, buildingBrokenPart_1,
                 buildingBrokenPart_2, buildingBrokenPart_3, doorFrontEnd1_1, doorEnd2},
                1);
    // The anchor has already fallen in this mode, so its idle sway stops, as it does when the
    // handle is turned in anchor().
    AnchorAnim1Empty->playing = false;
    // udica normally moves the hook along with the rope, but it does not run here.
    setPosition(EmptyHook, EmptyHookRope->position());
    // Close-ups of puzzles and clues have no use without the puzzles.
    makeUnusable({cat1PuzzleZoom, handlePuzzleZoom, handleMechZoom, cHintZoom, aHintZoom, tHintZoom,
                  sHintZoom, catsHintZoom, anchorFallZoom, cat2HintZoom, cat2Hint2Zoom});
    poolKeyPickup->visible = true;
    // initMachines shut both areas. In normal play udica opens cat 10's once the rope is up, so
    // here it must be done by hand.
    makeUsable({cat10Zoom, cat1Zoom});
}

}  // namespace tambrel
