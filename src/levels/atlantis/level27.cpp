/*
 * Sets up the shipwreck level, saves and restores its script state and hands each event to its
 * puzzles. `init` fills the items, quests, views and boards, and its values also serve as the
 * fallback when `loadProgress` rejects a saved field. After the fields are restored, the turner is
 * corrected and four settling steps bring the scene into line. `processEvent` runs the puzzle
 * methods outside kids mode, for which `setupKidsMode` poses the solved state; the postcard rules
 * and the two tap toys run in both modes.
 */
#include "levels/atlantis/level27.h"

#include <algorithm>
#include <cmath>

#include "engine/math/rotation.h"

namespace tambrel {
namespace {

constexpr float IDLE_SPEED = 0.35f;
constexpr Vec3 BARREL_LIE{0, 0, 90};

/// The lines of the crab's maze, by the numbers of their `p5empt_` points. 09–16 stands twice, as the maze
/// always had it.
constexpr std::array<std::pair<int, int>, 26> MAZE_LINES{
    {{1, 2},  {3, 2},   {3, 4},   {5, 4},   {5, 6},   {7, 6},   {7, 8},   {9, 8},   {9, 16},
     {9, 16}, {2, 16},  {6, 12},  {23, 12}, {13, 12}, {13, 14}, {15, 14}, {12, 19}, {20, 19},
     {20, 4}, {16, 17}, {11, 17}, {11, 22}, {11, 21}, {11, 10}, {10, 18}, {13, 18}}};

// These pairs count from 0 and go to the swipe board unchanged, unlike `MAZE_LINES`, whose numbers
// count from 1.
constexpr std::array<std::pair<int, int>, 5> SWIPE_WALLS{{{0, 3}, {4, 3}, {1, 2}, {5, 2}, {6, 7}}};

}  // namespace

void Level27::init() {
    // The two lists run in step: `Skarelevel` belongs to `itemScissors` and `p8fish_puzzle` to
    // `itemFish`, the same pairs that `initQuests` names. Keep both in the same order.
    initItems({p6pickup, plungerpickUp, Skarelevel, p9compasitemPickUp, p8fish_puzzle},
              {itemLever, itemPlunger, itemScissors, itemCompas, itemFish});
    for (auto* plant : level27_flora_List) playLoop(plant, IDLE_SPEED);
    playLoop(ropeanim_1, IDLE_SPEED);
    playLoop(ropeanim_2, IDLE_SPEED);
    initQuests();
    initViews();

    makeInvisible({p10itemarrow2, p10compasBody, p8item, foodFish, p8Scissors_1_1, p8Scissors_2_1});
    alien_1->usable = false;
    empToiletEffect->visible = false;

    likoviSwipe.sliders = p2empt_tileList;
    likoviSwipe.points = p2empt_List;
    likoviSwipe.blockedPaths =
        IndexPairs(std::vector<std::pair<int, int>>(SWIPE_WALLS.begin(), SWIPE_WALLS.end()));
    likoviSwipe.correctPositions = OptionalList<int>::present();
    likoviSwipe.customSolution = true;
    likoviSwipe.globalPosMove = true;
    registerPuzzle(likoviSwipe);

    alien_2->usable = false;
    emp10barrel->visible = false;
    // Tile k is touched through area k, so `p2puzzleList` must be in the order of the tiles and
    // hold at least as many entries.
    for (std::size_t k = 0; k < p2empt_tileList.size(); ++k) p2empt_tileList[k]->area = p2puzzleList[k];
    makeInvisible({empEf1, empEf2});
    Skarelevel->usable = false;
    Skarelevel->area = itempickup;
    alien_5->usable = false;
    p5moverSymbol_2->visible = false;

    initBoards();

    p5mover->area = p5tile1;
    makeUnusable({alien_6, alien_9, balistaButton});
    p10arrowBig->area = BigArrowArea;
    p10arrowSmall->area = SmallArrowArea;
    registerHotspots(p10arrowBig, shipwreck::COMPASS_DETENTS, CIRCULAR, 1);
    registerHotspots(p10arrowSmall, shipwreck::COMPASS_DETENTS, CIRCULAR, 1);
    empbalista->area = p10arrow2;
    // `cat18Zoom` starts closed here, and `initBoards` closes `cat13Zoom` and `cat10Zoom`.
    // `setupKidsMode` opens these same three, so a view added to one place belongs in the other
    // too.
    makeUnusable({alien_10, cat18Zoom});
    emp10barrel->object()->setLocalRotation(euler(BARREL_LIE));

    gravityUsable = true;
    alien_4->usable = false;
}

// Hint order.
void Level27::initQuests() {
    registerQuests({"camCat15", "alien_3"});
    registerPuzzleQuests(camCat3, "solveSymbolsHiders", "alien_2");
    registerPuzzleQuests(camCat4, "solveFizika", "alien_4");
    registerPuzzleQuests(camCat7, "shipPlanks", "alien_7");
    registerQuest("camCat14");
    registerQuest("triPaths", {camCat14});
    registerQuest("p6pickup", {camCat14, prefCamNoItem(camCat11, itemLever)});
    registerPuzzleQuests(camCat11, "placeLeverAndUse", "alien_8");
    registerPuzzleQuests(camCat1, "findDiff", "alien_1");
    registerPuzzleQuests(camCat5, "sharkPic", "alien_5");
    registerQuest("camCat8");
    registerQuest("Skarelevel", {camCat8, prefCamNoItem(camCat9, itemScissors)});
    registerQuest("camCat9");
    registerQuest("useScissors", {camCat9});
    registerQuest("p8fish_puzzle", {camCat9, prefCamNoItem(camCat12, itemFish)});
    registerQuest("camCat12");
    registerQuest("useFish", {camCat12});
    registerPuzzleQuests(camCat13, "solveCrabBack", "alien_9");
    registerQuest("camCat16");
    registerQuest("solveSnake", {camCat16});
    registerQuest("p9compasitemPickUp", {camCat16, prefCamNoItem(camCat17, itemCompas)});
    registerPuzzleQuests(camCat6, "openToilet", "alien_6");
    registerQuest("plungerpickUp", {camCat6, prefCamNoItem(camCat17, itemPlunger)});
    registerPuzzleQuests(camCat17, "useCompasAndPlunger", "alien_10");
}

// The order is part of the save format. There is no view 2 or 20.
void Level27::initViews() {
    registerZoomAreas({
        {cat1Zoom, camCat1},   {cat3Zoom, camCat3},   {cat4Zoom, camCat4},   {cat5Zoom, camCat5},
        {cat6Zoom, camCat6},   {cat7Zoom, camCat7},   {cat8Zoom, camCat8},   {cat9Zoom, camCat9},
        {cat10Zoom, camCat10}, {cat11Zoom, camCat11}, {cat12Zoom, camCat12}, {cat13Zoom, camCat13},
        {cat14Zoom, camCat14}, {cat15Zoom, camCat15}, {cat16Zoom, camCat16}, {cat17Zoom, camCat17},
        {cat18Zoom, camCat18}, {cat19Zoom, camCat19}, {cat21Zoom, camCat21}, {post1, camPost1},
        {post2, camPost2},     {post3, camPost3},
    });
}

void Level27::initBoards() {
    // The lines are appended, so `p6Path` must be empty when `init` runs. Their numbers index
    // `p6emp_List` directly, from 0.
    for (const auto& [a, b] : shipwreck::BOARD_LINES) p6Path.emplace_back(p6emp_List[a], p6emp_List[b]);
    makeInvisible({p6hider_2, p6hider_3});
    for (auto* light : {p6light_1_emmision, p6light_2_emmision, p6light_3_emmision}) animateEmission(light);
    p6pickup->usable = false;
    prevPoints.clear();
    p6pickup->area = p6Pickup;
    makeUnusable({alien_7, cat13Zoom});
    makeInvisible(p9body_List);
    p9food7->visible = false;

    // Path and length must agree: one cell, number 0. Only the length goes into a snapshot, so
    // after a load the path still has this single cell when `settleSnake` is called, while the
    // length may be greater.
    snakePath = {0};
    snakeLength = 1;
    snakeUsable = true;
    p9compasitemPickUp->usable = false;
    p9compasitemPickUp->area = p9Pickup;
    plungerpickUp->area = plungerpickUpArea;
    p8fish_puzzle->usable = false;
    p8fish_puzzle->area = p7fishpickup;
    emptkeyrotator->area = p8item;
    makeUnusable({cat10Zoom, alien_8});

    for (const auto& [a, b] : MAZE_LINES) rakPath.emplace_back(p5empt_List[a - 1], p5empt_List[b - 1]);
}

// Puts the puzzles' moving parts at their end, 1, shows what they would reveal, and swaps the
// views: those of the puzzles close and those of the cats behind them open.
void Level27::setupKidsMode() {
    emp10barrel->visible = true;
    setCurrents({plank1, plank2, p1puzzleholder, p1frame2, doorClick_14, doorClick_15, p3Puzzle1, p3Puzzle2,
                 p3Puzzle3, p3PuzzleTop, emptpxrotation},
                1);
    cat19Zoom->usable = false;
    p10itemarrow2->visible = true;
    p10empt_arrow->current = 1;
    // The pose is brought up to date at once because the next step reads the position of
    // `p10itemarrow2`. Without this the barrel could be put where the arrow stood before the
    // animation was set to its end.
    updateAnimation(p10empt_arrow);
    setPosition(emp10barrel, p10itemarrow2->position());
    makeUnusable({cat16Zoom, cat14Zoom});
    setCurrents(lanac_List, 1);
    rakMovement->current = 1;
    p5top->current = 1;
    makeUnusable({cat12Zoom, cat11Zoom, cat9Zoom, cat17Zoom});
    toiletdaska->current = 1;
    toiletCatRiser->current = 1;
    makeUsable({cat10Zoom, cat13Zoom, cat18Zoom});
    makeUnusable({cat21Zoom, cat8Zoom});
}

void Level27::saveProgress(LevelProgressNew& snapshot) {
    snapshot.findDiffIndex = findDiffIndex;
    snapshot.prevPointsIndexes = OptionalList<int>(prevPoints);
    snapshot.moveBackIndex = moveBackIndex;
    snapshot.snakeUsable = snakeUsable;
    snapshot.snakeResetMove = snakeResetMove;
    snapshot.snakeLength = snakeLength;
    snapshot.barrelConnected = barrelConnected;
    snapshot.gravityPlaying = gravityPlaying;
    snapshot.gravityGoal = gravityGoal;
    snapshot.gravityUsable = gravityUsable;
    // The goals are optional. When there are none, the snapshot's field is left as it was handed
    // in.
    if (sliderGoals) snapshot.sliderGoals = OptionalList<int>(*sliderGoals);
    snapshot.lastSelectedDiff = lastSelectedDiff;
}

// A field that a save holds out of range, or of the wrong length, keeps the value that `init` gave it.
void Level27::loadProgress(const LevelProgressNew& snapshot) {
    using namespace shipwreck;
    if (isWithin(snapshot.findDiffIndex, 0, DIFF_STAGES)) findDiffIndex = snapshot.findDiffIndex;
    // An empty result means that the saved list was not accepted, and `prevPoints` then stays as
    // `init` cleared it.
    if (auto points = visitedPoints(snapshot.prevPointsIndexes)) prevPoints = std::move(*points);
    // Has to follow the restore of `prevPoints`, whose size sets the upper bound. With three
    // points the bounds are -1 and 2; with none they are -1 and -1. The cast comes before the
    // subtraction because `size()` is unsigned, and 0 - 1 would wrap to a huge number.
    if (isWithin(snapshot.moveBackIndex, -1, static_cast<int>(prevPoints.size()) - 1))
        moveBackIndex = snapshot.moveBackIndex;
    // The flags are copied without a test, as either value of a bool is in range. The numbers and
    // lists around them are checked first.
    snakeUsable = snapshot.snakeUsable;
    snakeResetMove = snapshot.snakeResetMove;
    if (isWithin(snapshot.snakeLength, 1, SNAKE_CELLS)) snakeLength = snapshot.snakeLength;
    barrelConnected = snapshot.barrelConnected;
    gravityPlaying = snapshot.gravityPlaying;
    if (isTiltGoal(snapshot.gravityGoal)) gravityGoal = snapshot.gravityGoal;
    gravityUsable = snapshot.gravityUsable;
    if (auto points = tiltPoints(snapshot.sliderGoals)) sliderGoals = *points;
    // Here too -1 is allowed below the first index, and the upper bound is the last tile.
    if (isWithin(snapshot.lastSelectedDiff, -1, static_cast<int>(p1tileList.size()) - 1))
        lastSelectedDiff = snapshot.lastSelectedDiff;

    // The turner rests at 0.5 after the first stop, and the snapshot rounds that down by a step. On its way
    // there it is given back the stop that a snapshot does not keep.
    constexpr float BYTE_STEP = 1.0f / 255;
    // 0.5 × 255 = 127.5 is stored as 127 and comes back as about 0.498, which is within one step
    // of 0.5. Only a resting turner is corrected, since one that is playing may simply be passing
    // through.
    if (!emptRot1->playing && std::abs(emptRot1->current - TURNER_FIRST_STOP) <= BYTE_STEP)
        emptRot1->current = TURNER_FIRST_STOP;
    // A turner that runs backward or is already past 0.5 gets no stop, because the first stop is
    // not ahead of it.
    if (emptRot1->playing && emptRot1->playSpeed > 0 && emptRot1->current < TURNER_FIRST_STOP)
        emptRot1->stopTarget = TURNER_FIRST_STOP;

    // These four come last, when the restored fields have their final values.
    keepWrongTilesPlaying();
    seatPlacedTiles();
    settleSnake();
    settleTiles();
}

void Level27::processEvent() {
    if (!inKidsMode()) {
        findDiff();
        likoviSwapPuzzle();
        skareDoors();
        sharkPuzzle();
        p6Snake();
        planksPuzzle();
        snake();
        skare();
        sidro();
        rak();
        crossbow();
        gravityPuzzle();
        toiletLid();
    }
    postcardRules();
    tapToys();
}

void Level27::postcardRules() {
    closeOnceTaken(post1, post_atlantis10);
    closeOnceTaken(post2, post_atlantis11);
    closeOnceTaken(post3, post_atlantis12);
}

// The roof drops and the ship breaks, each once.
void Level27::tapToys() {
    // Each row holds the area to tap, the part that plays and the effect that appears. The effect
    // numbers run against the rows: the roof shows `empEf2` and the ship `empEf1`, both hidden by
    // `init`.
    const std::array<std::array<Element*, 3>, 2> toys{
        {{dropRoofArea, emptdet_an, empEf2}, {breakShipArea, emptship_an1, empEf1}}};
    for (const auto& [area, part, effect] : toys) {
        if (!isTapped(area)) continue;
        play(part->animated());
        effect->visible = true;
        // Closing the area is what makes the toy play once; no other state records that it has
        // been used.
        area->usable = false;
    }
}

}  // namespace tambrel
