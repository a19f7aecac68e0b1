/*
 * Wires up the level's scene, dispatches its puzzles on each pass and carries its board state in
 * and out of a snapshot. init registers items, quests, zoom areas and detents and sets the
 * starting flags; processEvent then calls the puzzle methods one after another. These take no
 * arguments and learn how far the player is from the elements' usable, visible and current values,
 * so the values set here decide which steps are open. Kids mode skips the puzzles, and
 * setupKidsMode sets parts to their end positions instead.
 */
#include "levels/greece/level18.h"

namespace tambrel {
namespace {

constexpr float MOSAIC_LIFT = 5;

// Gives quarter turns: 0, 0.25, 0.5 and 0.75. selectRod compares the wheel's current with such
// values by exact equality, so another spacing could leave a slot that never opens.
constexpr int WHEEL_DETENTS = 4;

constexpr int BELL_DETENTS = 6;

constexpr int CAGE_DETENTS = 4;
// With the bars at 1, these turns leave moveCageParts two openings: fourtators_4 may rotate
// because fourders_3 is at 1, and fourders_1 may slide because fourtators_1 is at 0.75 and
// fourtators_3 at 0.5.
constexpr std::array CAGE_START{0.75f, 0.25f, 0.5f, 0.5f};

// DOME_CODE uses detents 0 to 3, so a smaller count would put its 3 out of reach.
constexpr int DOME_DETENTS = 4;

// Negative because initDetents leaves flagWaver at 1, its end.
constexpr float FLAG_SPEED = -0.5f;

}  // namespace

void Level18::describe(Fields& fields) {
    Level::describe(fields);
    fields("dropKupola", dropKupola);
}

void Level18::init() {
    // The two lists run in parallel: each pickup yields the item at the same place in the second
    // list.
    initItems({horsePickup, pickupVase1, vase2Pickup, keyPickup}, {itemHorse, itemVase1, itemVase2, itemKey});
    initQuests();
    initZoomAreas();
    initFlags();

    for (auto* lantern : lanternList) playLoop(lantern, 0.2f);
    playLoop(treeGo, 0.8f);
    playLoop(treeGo2, 0.6f);

    frontSwapper = SwapPuzzle(puzzleSwapi_List);
    frontSwapper.pushOutMultiplier = MOSAIC_LIFT;
    registerPuzzle(frontSwapper);

    // The suffixes do not match: rod 1 takes area 2, rod 2 area 3 and rod 3 area 1, so a loop over
    // equal indices would be wrong.
    risersKuglice_1->area = risersKugliceKlikers_2;
    risersKuglice_2->area = risersKugliceKlikers_3;
    risersKuglice_3->area = risersKugliceKlikers_1;
    risersKuglice_4->area = risersKugliceKlikers_4;
    teglaOpener->area = clickBtnHere;
    // Order matters here, not the suffix: 3 comes before 2. selectRod widens a rod's range one
    // index at a time, so neighbours in this vector must be neighbours on the track.
    track = {empPath9_1, empPath9_3, empPath9_2, empPath9_4, empPath9_5, empPath9_6};
    // Both are false in the class, and a fresh game would accept no swipe or knight's move without
    // this, as the tweens restore them only after a move.
    boardUsable = chessUsable = true;

    initDetents();
}

void Level18::initQuests() {
    registerQuests({"camCat1", "alien_1"});
    registerPuzzleQuests(camCat14, "solveSwapper", "alien_6");
    registerPuzzleQuests(camCat9, "solveBigSlider", "alien_3");
    registerPuzzleQuests(camCat10, "solveSmallSlider", "alien_4");

    registerQuest("pickupVase1", {camCat24, prefCamNoItem(camCat20, itemVase1)});
    registerQuest("vase2Pickup", {camCat23, prefCamNoItem(camCat20, itemVase2)});
    registerPuzzleQuests(camCat22, "openVaseGate", "alien_8");
    registerPuzzleQuests(camCat20, "openVaseHint", "alien_7");

    registerQuest("camCat13");
    registerQuest("horsePickup", {camCat13, prefCamNoItem(camCat11, itemHorse)});
    registerPuzzleQuests(camCat11, "solveChess", "alien_5");

    registerQuest("camCat26");
    registerQuest("slideLeftSingle", {camCat26});
    registerQuest("keyPickup", {camCat28, prefCamNoItem(camCat29, itemKey)});
    registerQuest("camCat27");
    registerQuest("slideRightSingle", {camCat27});
    registerQuest("openCageCat", {camCat29});
    registerQuest("alien_10");

    registerQuest("camCat25");
    registerQuest("openDaVinciPuzzle", {camCat25});
    registerQuest("solveDaVinciPuzzle", {camCat25});
    registerQuest("alien_9");

    registerQuest("camCat3");
    registerQuest("openBigKupola", {camCat3});
    registerQuests({"solveBigKupola", "alien_2"});
}

void Level18::initZoomAreas() {
    const std::array areas{cat1Zoom,  cat2Zoom,  cat3Zoom,  cat4Zoom,  cat5Zoom,  cat6Zoom,  cat7Zoom,
                           cat8Zoom,  cat9Zoom,  cat10Zoom, cat11Zoom, cat12Zoom, cat13Zoom, cat14Zoom,
                           cat15Zoom, cat16Zoom, cat17Zoom, cat18Zoom, cat19Zoom, cat20Zoom, cat21Zoom,
                           cat22Zoom, cat23Zoom, cat24Zoom, cat25Zoom, cat26Zoom, cat27Zoom, cat28Zoom,
                           cat29Zoom, cat30Zoom, cat31Zoom};
    for (std::size_t i = 0; i < areas.size(); ++i) registerZoomArea(areas[i], camCatList[i]);
}

void Level18::initFlags() {
    makeInvisible({horsePlaced, placedVase1, placedVase2, keyPlaced});
    // These flags double as the solved marks: horsePuzzle, for one, returns at once when alien_5
    // is usable.
    makeUnusable({alien_2, alien_3, alien_4, alien_5, alien_6, alien_7, alien_8, alien_9, alien_10});
    makeUnusable({post_greece8, horsePickup, keyPickup, sliderCustom});
    makeUnusable({cat2Zoom, cat4Zoom, cat5Zoom, cat6Zoom, cat7Zoom});
    makeUnusable({cat12Zoom, cat15Zoom, cat16Zoom, cat28Zoom, cat29Zoom});
}

void Level18::initDetents() {
    // A digit d sits at detent 6 - d, so the code 1, 5, 2, 4 is met at detents 5, 1, 4, 2.
    for (auto* dial : numbers_List) registerHotspots(dial, DIAL_DETENTS, CIRCULAR);
    registerHotspots(rotatorKugliceMain, WHEEL_DETENTS, CIRCULAR);
    for (auto* slider : slidersBell_List) registerHotspots(slider, BELL_DETENTS);
    for (std::size_t i = 0; i < CAGE_START.size(); ++i) {
        registerHotspots(fourtators_List[i], CAGE_DETENTS, CIRCULAR);
        fourtators_List[i]->current = CAGE_START[i];
    }
    setCurrents(fourders_List, 1);
    for (auto* slider : eyraSliders_List) registerHotspots(slider, DOME_DETENTS);
    setCurrents(interList, 1);
    flagWaver->current = 1;
}

void Level18::processEvent() {
    if (!inKidsMode()) {
        frontSwapperPuzzle();
        vazaCode();
        horsePuzzle();
        kuglicePuzzle();
        plociceSwipe();
        leftBell();
        keyInteraction();
        kupolaPuzzle();
        slidersInteraction();
        vazePlacers();
        cat1Zoom->usable = !isZoomedTo({cat1Zoom, cat19Zoom});
        // Kept inside the branch because setupKidsMode closes cat30Zoom and this assignment would
        // open it again. closeOnceTaken must follow it for the same reason.
        cat30Zoom->usable = !isZoomedTo({cat30Zoom, cat28Zoom});
    }
    closeOnceTaken(cat30Zoom, post_greece7);
    closeOnceTaken(cat31Zoom, post_greece9);
    tapToys();
}

void Level18::tapToys() {
    if (spendTap(killThing)) {
        play(dropThing);
        dropKupola->play();
    }
    if (spendTap(inter5Click)) play(potDrop);
    if (spendTap(flagClick)) play(flagWaver, FLAG_SPEED);
    swingOnTap(inter2Click, {inter3});
    swingOnTap(inter1Click, {inter2, inter1});
    swingOnTap(inter3Click, {inter4});
    swingOnTap(inter4Click, {inter5});
}

void Level18::setupKidsMode() {
    setCurrents({doorsOpen_1, doorsOpen_2, windowRiser, cat7Riser, holder2, cat4Eleveator}, 1);
    setCurrents({boardHolder, cat3Lift, kupola2Rt_1, doorKuglice_1, doorKuglice_2}, 1);
    setCurrents({rightOpener, churchMover, cat6Riser, riserKupola, catStatueOpener, cat10Door}, 1);
    setCurrents({vaseHolder, alien8Riser}, 1);
    makeInvisible(risersKuglice_List);
    leverPlaced->visible = false;
    makeUnusable({cat10Door, placeVaseHere});
    makeUnusable({cat3Zoom, cat8Zoom, cat11Zoom, cat13Zoom, cat17Zoom, cat18Zoom});
    makeUnusable({cat19Zoom, cat21Zoom, cat26Zoom, cat27Zoom, cat30Zoom});
    // initFlags closes cat2Zoom, cat12Zoom and cat29Zoom, so this has to run after init.
    makeUsable({cat2Zoom, cat12Zoom, cat22Zoom, cat29Zoom});
}

// The dominoes' cells are not written; restoreTiles derives them from where the pieces stand.
void Level18::saveProgress(LevelProgressNew& snapshot) {
    snapshot.currentPathStart = currentPathStart;
    snapshot.currentPathEnd = currentPathEnd;
    snapshot.boardUsable = boardUsable;
    snapshot.resetMove = resetMove;
    snapshot.possibleHorseMoves = possibleHorseMoves;
    snapshot.chessUsable = chessUsable;
    snapshot.chessEndIndex = chessEndIndex;
}

// The locks of a move and the knight's targets are saved too, but a move's tween is not, and neither is the
// knight's square. So they are worked out afresh. The rods' range is never used before a rod is selected.
void Level18::loadProgress(const LevelProgressNew& snapshot) {
    currentPathStart = snapshot.currentPathStart;
    currentPathEnd = snapshot.currentPathEnd;
    // Must precede restoreHorse, which clamps it to the goals: with three of them, a saved 7
    // becomes 2, or 3 once alien_5 is usable.
    chessEndIndex = snapshot.chessEndIndex;
    restoreHorse();
    restoreTiles();
}

}  // namespace tambrel
