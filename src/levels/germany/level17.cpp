/*
 * Sets level 17 up and runs it frame by frame. The setup registers items, quests and zoom views,
 * then puts each puzzle in its starting state; after that processEvent polls the puzzles in a
 * fixed order, settles which views can be opened and answers taps on the toys. An alien's usable
 * flag doubles as a mark of progress: all but alien_1 start unusable, and a restore leaves the
 * window board alone once alien_8 is usable. Kids mode skips the puzzle polls and starts from
 * finished poses instead.
 */
#include "levels/germany/level17.h"

namespace tambrel {
namespace {

constexpr float HINT_LOOP_SPEED = 0.25f;
// Circular stops split the turn evenly, so 12 of them lie 30 degrees apart, and the 4 of a
// triangle rotor 90 degrees.
constexpr int TOWER_DETENTS = 12;
constexpr float TOWER_SNAP_SPEED = 0.3f;
constexpr int DROPPER_DETENTS = 5;
constexpr int TRIANGLE_DETENTS = 4;
constexpr float DROP_TOP_SPEED = 1.2f;
constexpr float DROP_SPEED = 0.6f;
constexpr float SWAP_LIFT = 5;

}  // namespace

void Level17::describe(Fields& fields) {
    Level::describe(fields);
    fields("catapultImpact", catapultImpact);
}

void Level17::init() {
    initItems({swordInStone, axePickup, roterPickup, catapultPickup},
              {itemSword, itemAxe, itemRoter, itemCatapult});
    initQuests();
    initViews();
    initPuzzles();
}

// The strings are keys: finishQuest has to be called with the same spelling, so a quest renamed
// here must be renamed there too.
void Level17::initQuests() {
    registerQuests({"camCat1", "alien_1"});
    registerPuzzleQuests(camCat15, "wallRotators", "alien_7");

    // Both axe quests below need itemAxe, so the hint for finding it also shows in their two views
    // for as long as the axe is not held.
    registerQuest("axePickup",
                  {camCat11, prefCamNoItem(camCat13, itemAxe), prefCamNoItem(camCat12, itemAxe)});
    registerQuest("camCat13");
    registerQuest("axeLeft", {camCat13});
    registerQuest("camCat12");
    registerQuest("axeRight", {camCat12});
    registerQuest("alien_6");

    registerQuest("camCat3");
    registerQuest("swordInStone", {camCat3, prefCamNoItem(camCat2, itemSword)});
    registerPuzzleQuests(camCat2, "placeSword", "alien_2");

    registerPuzzleQuests(camCat16, "shieldSolve", "alien_9");
    registerPuzzleQuests(camCat6, "downSwapper", "alien_4");
    registerPuzzleQuests(camCat17, "openWindowSolve", "alien_8");

    registerQuest("roterPickup", {camCat21, prefCamNoItem(camCat20, itemRoter)});
    registerQuest("camCat20");
    registerQuest("placeUseRotator", {camCat20});
    registerPuzzleQuests(camCat18, "solvecat", "alien_10");

    registerQuest("catapultPickup", {camCat10, prefCamNoItem(camCat9, itemCatapult)});
    registerQuest("towerOpen", {camCat8});
    registerPuzzleQuests(camCat9, "useCatapult", "alien_5");

    registerPuzzleQuests(camCat4, "solveRoundTower", "alien_3");
}

void Level17::initViews() {
    registerZoomAreas({
        {cat1Zoom, camCat1},   {cat2Zoom, camCat2},   {cat3Zoom, camCat3},   {cat4Zoom, camCat4},
        {cat5Zoom, camCat5},   {cat6Zoom, camCat6},   {cat7Zoom, camCat7},   {cat8Zoom, camCat8},
        {cat9Zoom, camCat9},   {cat10Zoom, camCat10}, {cat11Zoom, camCat11}, {cat12Zoom, camCat12},
        {cat13Zoom, camCat13}, {cat14Zoom, camCat14}, {cat15Zoom, camCat15}, {cat16Zoom, camCat16},
        {cat17Zoom, camCat17}, {cat18Zoom, camCat18}, {cat19Zoom, camCat19}, {cat20Zoom, camCat20},
        {cat21Zoom, camCat21}, {cat22Zoom, camCat22}, {cat23Zoom, camCat23}, {cat24Zoom, camCat24},
    });
    // post_germany7 stays off until processEvent's uncoverOnRelease gives it free through
    // secretBrick.
    makeUnusable({pot_02, pot_06, cat14Zoom, cat23Zoom, post_germany9, post_germany7});
    for (auto* tile : catHint_List) playLoop(tile, HINT_LOOP_SPEED, -1, 0);
    makeInvisible({axe1Placed, axe2Placed, swordPlaced, placedRoter, catapultPlaced});
}

void Level17::initPuzzles() {
    pathSwappers = SwapPuzzle(labSwappers_List);
    pathSwappers.pushOutMultiplier = SWAP_LIFT;
    pathSwappers.customSolution = true;
    registerPuzzle(pathSwappers);
    makeUnusable({alien_5, alien_4, kormilar2, alien_9});

    registerHotspots(rotatorTower, TOWER_DETENTS, CIRCULAR, TOWER_SNAP_SPEED);
    // One index runs through three lists, so the clickers and the glowing parts need at least as
    // many entries as empDropr_List, in the same order.
    for (std::size_t i = 0; i < empDropr_List.size(); ++i) {
        registerHotspots(empDropr_List[i], DROPPER_DETENTS);
        empDropr_List[i]->area = towerDropClicker_List[i];
        animateEmission(dropTowr_List[i]);
    }
    makeUnusable({cat5Zoom, alien_3});

    // Measured while the panel still lies flat, with the mover on its first cell.
    startDiff = sliderMoverAuto->position() - soloRots_List[currentPoint]->position();
    // One flag per cell, all false; a restore comes later and overwrites them.
    windowPuzzleStates.assign(soloRots_List.size(), false);
    alien_8->usable = false;

    for (auto* rotor : triRots_List) registerHotspots(rotor, TRIANGLE_DETENTS, CIRCULAR);
    makeUnusable({triS1, triS2, alien_7});
    makeUnusable({cat18Zoom, cat19Zoom});

    catLettersStates.assign(catLetters_List.size(), false);
    makeUnusable({alien_10, alien_2, alien_6, cat9Zoom, leverPlaced});

    empKata->current = 1;
    // These two get no hotspots here, so they turn round and round without detents.
    lampRotator->circular = true;
    placedRoter->circular = true;
    makeInvisible({effectDrop, effectTop});
    // The wList elements rest at the end of their timelines, where tapToys finds them for
    // swingOnTap.
    setCurrents(wList, 1);
}

// Works on top of init: it reopens the views of cats 5, 9, 14 and 18, which init closed. No puzzle
// is polled in this mode, so whatever a solved puzzle would have moved or opened has to be set
// here.
void Level17::setupKidsMode() {
    setCurrents({rope1, rope2, doorFall, shieldUp}, 1);
    empSwordPlaced->visible = true;
    empSwordPlaced->current = 1;
    setCurrents({triSlides_2, empOpenToncek, lift8}, 1);

    placedRoter->visible = true;
    setCurrents({doorCatNumb, riserMeBoy, empRotPlaced}, 1);
    makeUnusable({cat4Zoom, cat7Zoom, cat8Zoom});
    makeUsable({cat5Zoom, cat9Zoom});

    setCurrents({cataDoorOpen, openFive, holderPipes, cat4Riser, secretDoor, ropeWell}, 1);
    // Setting current alone does not pose the animation yet. The rope is updated at once so that
    // empBucket's position, read next, belongs to the finished pose.
    updateAnimation(ropeWell);
    setPosition(bucket, empBucket->position());

    makeUnusable({placeRoterHere, cat3Zoom, cat20Zoom});
    makeUsable({cat14Zoom, cat18Zoom});
    riserTower->current = 1;
}

// startDiff is left out because initPuzzles measures it again on each start.
void Level17::saveProgress(LevelProgressNew& snapshot) {
    snapshot.currentPoint17 = currentPoint;
    snapshot.windowPuzzleStates = windowPuzzleStates;
    snapshot.catLettersStates = catLettersStates;
    snapshot.catLettersSolutionIndex = catLettersSolutionIndex;
}

// A snapshot keeps no tween: one taken while the mover was on its way holds it between two cells, with the
// buttons shut and nothing left to open them, or with the timer of the last move lost. So the mover goes back
// onto its cell and the end of its move is judged afresh. The path swapper's pieces the restore has seated.
void Level17::loadProgress(const LevelProgressNew& snapshot) {
    // An index outside the grid is ignored and the starting cell kept, since currentPoint indexes
    // soloRots_List below.
    if (isWithin(snapshot.currentPoint17, 0, GRID_CELLS - 1)) currentPoint = snapshot.currentPoint17;
    snapshot.windowPuzzleStates.copyTo(windowPuzzleStates);
    snapshot.catLettersStates.copyTo(catLettersStates);
    if (isWithin(snapshot.catLettersSolutionIndex, 0, LETTER_PATTERNS))
        catLettersSolutionIndex = snapshot.catLettersSolutionIndex;

    if (alien_8->usable) return;
    // Reverses the measurement made in initPuzzles, which must therefore have run first: a mover
    // that stood 0.2 above its first cell is put 0.2 above the current one.
    setPosition(sliderMoverAuto, soloRots_List[currentPoint]->position() + startDiff);
    countFlippedCells();
}

// The two boards stand in the last snapshot as they are now, and not as they were when it was taken.
void Level17::shareBoardsWithSnapshot() {
    // Without a snapshot there is nothing to keep up to date; the next saveProgress copies both
    // lists anyway.
    if (!currentLevelState) return;
    currentLevelState->windowPuzzleStates = windowPuzzleStates;
    currentLevelState->catLettersStates = catLettersStates;
}

void Level17::processEvent() {
    if (!inKidsMode()) {
        pathSwapPuzzle();
        shieldInteraction();
        kulaPuzzle();
        windowPuzzle();
        triRotsPuzzle();
        roterInteraction();
        katapultPuzzle();
        swordInteraction();
        sjekiraInteraction();
        // Assigned anew on every frame, so updateViews must run afterwards: its hideOnceTaken call
        // for this view would otherwise be overruled here once the catapult is taken.
        cat10Zoom->usable = currentZoomElement != cat10Zoom && currentZoomElement != cat6Zoom;
    }
    updateViews();
    uncoverOnRelease(secretBrick, post_germany7);
    closeOnceTaken(cat24Zoom, post_germany7);
    closeOnceTaken(cat22Zoom, post_germany8);
    closeOnceTaken(cat23Zoom, post_germany9);
    for (auto* rope : {rope2, rope1}) {
        // A rope disappears when its animation reaches the end. Kids mode sets both ropes to 1, so
        // they vanish on the first frame.
        if (rope->current == 1) rope->visible = false;
    }
    tapToys();
}

void Level17::updateViews() {
    // Only ever closes the view: the outer test keeps a visible alien_1 from reopening one that
    // was shut elsewhere.
    if (cat1Zoom->usable) cat1Zoom->usable = alien_1->visible;
    hideOnceTaken(cat21Zoom, roterPickup);
    hideOnceTaken(cat10Zoom, catapultPickup);
    hideOnceTaken(cat11Zoom, axePickup);
}

void Level17::tapToys() {
    if (spendTap(clickSphere4)) {
        play(droperToper, DROP_TOP_SPEED);
        // Hidden since initPuzzles, the effect appears with the first tap and is not hidden again
        // here; effectDrop below works the same way.
        effectTop->visible = true;
    }
    if (spendTap(clickSphere)) play(dropSphere);
    if (spendTap(clickSphere2)) play(stoneDrop);
    if (spendTap(dropBackClick)) play(dropBackStone);
    if (spendTap(clickSphere3)) {
        play(droper, DROP_SPEED);
        effectDrop->visible = true;
    }
    swingOnTap(windowClick, wList);
}

}  // namespace tambrel
