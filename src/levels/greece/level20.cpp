/*
 * Registers the level's quests, zoom areas and scenery, runs its puzzles on each pass and restores
 * their counters from a snapshot. processEvent calls the puzzle methods first, then updates which
 * zoom areas accept touches, and finally copies the counters into the current snapshot. Loading
 * does not take saved numbers as they are: counters are clamped and an offset that is too long is
 * ignored. Kids mode bypasses the puzzles, the view updates and the copying, and relies on the
 * positions and flags from setupKidsMode.
 */
#include "levels/greece/level20.h"

namespace tambrel {
namespace {

// Beyond anything that playing leaves in a snapshot.
constexpr int LARGEST_COUNT = 8;
constexpr float FARTHEST_SLIDERS = 10;

// The clamp covers all four entries after the copy, whichever of them the snapshot supplied. With
// a least of 0, a saved 12 becomes 8 and -3 becomes 0; with a least of -8, the -3 survives.
void restoreCounts(const OptionalList<int>& saved, std::array<int, 4>& counts, int least) {
    saved.copyTo(counts);
    for (int& count : counts) count = std::clamp(count, least, LARGEST_COUNT);
}

}  // namespace

void Level20::describe(Fields& fields) {
    Level::describe(fields);
    fields("shipBoom", shipBoom);
    fields("handDrop", handDrop);
}

void Level20::init() {
    // Parallel lists again: the order of pickupList must follow that of itemPath_List.
    initItems(pickupList, itemPath_List);
    initQuests();
    initViews();
    initScenery();
    initCompassTable();
    initLighthouse();
    initStatueClocks();
    initWaterWorks();
    initLamps();
    initDoubleSliders();
    initFourRotors();
    initColumns();
    initItemRotors();
}

void Level20::initQuests() {
    registerQuests({"camCat1", "alien_1"});

    registerQuest("camCat4");
    registerQuest("treeRiser", {camCat4, camCat7});
    registerQuest("alien_3");

    registerQuest("solveClock", {camCat24, camCat23, camCat22});
    registerQuest("alien_9");

    registerPuzzleQuests(camCat13, "solveFireColumn", "alien_6");
    registerPuzzleQuests(camCat3, "solveSimpleClock", "alien_2");
    registerPuzzleQuests(camCat5, "columnBigRotation", "alien_4");

    registerQuest("pickup1", {camCat8, prefCamNoItem(camCat6, itemPath_1)});
    registerQuest("pickup2", {camCat9, prefCamNoItem(camCat6, itemPath_2)});
    registerQuest("pickup3", {camCat10, prefCamNoItem(camCat6, itemPath_3)});
    // The fourth pickup breaks the run of cameras: it uses camCat12, not camCat11.
    registerQuest("pickup4", {camCat12, prefCamNoItem(camCat6, itemPath_4)});
    registerQuest("solvePickups", {camCat6});
    registerQuest("alien_5");

    registerPuzzleQuests(camCat26, "solveDownRotator", "alien_10");

    registerQuest("openTopUp", {camCat16, camCat17, camCat18, camCat19});
    registerQuests({"camCat20", "alien_7", "camCat21", "solveTopDoublers", "alien_8"});
}

void Level20::initViews() {
    const std::array areas{cat1Zoom,  cat2Zoom,  cat3Zoom,  cat4Zoom,  cat5Zoom,  cat6Zoom,  cat7Zoom,
                           cat8Zoom,  cat9Zoom,  cat10Zoom, cat11Zoom, cat12Zoom, cat13Zoom, cat14Zoom,
                           cat15Zoom, cat16Zoom, cat17Zoom, cat18Zoom, cat19Zoom, cat20Zoom, cat21Zoom,
                           cat22Zoom, cat23Zoom, cat24Zoom, cat25Zoom, cat26Zoom, cat27Zoom, cat28Zoom,
                           cat29Zoom, cat30Zoom, cat31Zoom};
    // Pairs by index, so cat1Zoom gets entry 0 and cat31Zoom entry 30. camCatList needs at least
    // as many entries as the array, in the same order.
    for (std::size_t i = 0; i < areas.size(); ++i) registerZoomArea(areas[i], camCatList[i]);
}

void Level20::initScenery() {
    playLoop(treeGo, 0.8f);
    playLoop(lampRotator, 0.25f);
    playLoop(paperShip, 0.3f);
    // These parts swing on taps in tapToys and start from their end. shiper2 and boat swing along
    // with shipDropper but are not set here.
    setCurrents({inter1, shipDropper, dorki1, dorki2}, 1);
}

// Each field written here is read back in loadProgress, so a new one needs a line in both, with a
// limit there if it is a count.
void Level20::saveProgress(LevelProgressNew& snapshot) {
    snapshot.connectedSliders = connectedSliders;
    snapshot.slidersDiff = slidersDiff;
    snapshot.buttonTopperState = buttonTopperState;
    snapshot.middlerState = middlerState;
    snapshot.rotosStates = rotosStates;
    snapshot.itemRotatorStates = itemRotatorStates;
}

// Unlike the elements, these stay up to date in the last snapshot. A hook goes with its offset, without which
// its length of pipe would come back in the wrong place.
void Level20::keepCountsInSnapshot() {
    // There may be no current snapshot; the counters then live on in the members alone.
    if (!currentLevelState) return;

    currentLevelState->connectedSliders = connectedSliders;
    currentLevelState->slidersDiff = slidersDiff;
    currentLevelState->buttonTopperState = buttonTopperState;
    currentLevelState->rotosStates = rotosStates;
    currentLevelState->itemRotatorStates = itemRotatorStates;
}

void Level20::loadProgress(const LevelProgressNew& snapshot) {
    snapshot.connectedSliders.copyTo(connectedSliders);
    // An offset of length 10 or more, such as one with components 6 and 8, is dropped and the
    // present value stays. A NaN length fails the comparison too, so it cannot get in.
    if (glm::length(snapshot.slidersDiff) < FARTHEST_SLIDERS) slidersDiff = snapshot.slidersDiff;
    middlerState = std::clamp(snapshot.middlerState, 0, LARGEST_COUNT);
    restoreCounts(snapshot.buttonTopperState, buttonTopperState, 0);
    restoreCounts(snapshot.rotosStates, rotosStates, 0);
    // These also turn backwards through their first stop.
    restoreCounts(snapshot.itemRotatorStates, itemRotatorStates, -LARGEST_COUNT);
    restoreCompass();
}

void Level20::processEvent() {
    if (!inKidsMode()) {
        xSwapperPuzzle();
        mackaUSvjetioniku();
        satNaKipovima();
        slidersPuzzle();
        buttonTopersPuzzle();
        doubleSlidersPuzzle();
        fourRotosPuzzle();
        risersPuzzle();
        itemiCombinationPuzzle();
        // Skipped in kids mode, where it would reopen cat9Zoom, cat10Zoom and cat28Zoom, which
        // setupKidsMode closes.
        updateViews();
        // Comes after the puzzles so that the snapshot holds the counts as this pass left them.
        keepCountsInSnapshot();
    }
    closeOnceTaken(cat10Zoom, pickup3);
    tapToys();
}

void Level20::updateViews() {
    // These must not catch touches that are meant for a neighbouring close-up.
    cat30Zoom->usable = !isZoomedTo({cat30Zoom, cat23Zoom});
    cat29Zoom->usable = !isZoomedTo({cat29Zoom, cat22Zoom});
    // Overwritten on every pass, so a change made elsewhere does not last. The cat11Zoom close-up
    // shuts off both cat9Zoom and cat28Zoom, and they open again on the first pass after the
    // player leaves it.
    cat9Zoom->usable = !isZoomedTo({cat9Zoom, cat11Zoom});
    cat28Zoom->usable = !isZoomedTo({cat28Zoom, cat11Zoom});
    cat10Zoom->usable = !isZoomedTo({cat10Zoom, cat15Zoom, cat13Zoom});
    cat1Zoom->usable = !isZoomedTo({cat1Zoom, cat27Zoom, cat26Zoom});
    // A tap area rather than a zoom area: while cat2Zoom is in view, the ship's parts do not
    // swing.
    clickShiperRo->usable = !isZoomedTo({cat2Zoom});

    // These calls must stay below the assignments, which look at the camera alone and would make
    // an area usable again after its object was taken.
    hideOnceTaken(cat12Zoom, pickup4);
    hideOnceTaken(cat29Zoom, post_greece12);
    hideOnceTaken(cat28Zoom, post_greece11);
    hideOnceTaken(cat30Zoom, post_greece10);
    hideOnceTaken(cat9Zoom, pickup2);
    hideOnceTaken(cat8Zoom, pickup1);
    hideOnceTaken(cat10Zoom, pickup3);
}

// Runs in both modes, so nothing here may depend on the state of a puzzle.
void Level20::tapToys() {
    swingOnTap(interClick1, {inter1});
    if (spendTap(shipKlik)) {
        play(shipPotop);
        shipBoom->play();
    }
    if (spendTap(clickVase)) {
        play(statueHand);
        handDrop->play();
    }
    swingOnTap(doorerClick, {dorki1, dorki2});
    swingOnTap(clickShiperRo, {shipDropper, shiper2, boat});
}

void Level20::setupKidsMode() {
    // Set directly rather than played, because the puzzle methods do not run in this mode.
    setCurrents({openD1, openD2, openWindow, lastBox, openSmall, riser, door5, elevator5}, 1);
    setCurrents({fourDoor, holderClock, riserMain, dooors_1, dooors_2}, 1);
    makeUsable({cat25Zoom, cat27Zoom, cat15Zoom, cat31Zoom, cat20Zoom, cat21Zoom});
    // No area is in both the usable and the unusable lists, so their order is free. Areas 1, 3, 5,
    // 6, 29 and 30 are in neither and keep the state they had.
    makeUnusable({cat22Zoom, cat23Zoom, cat24Zoom, cat26Zoom, cat11Zoom, cat13Zoom, cat7Zoom, cat4Zoom});
    makeUnusable({cat16Zoom, cat17Zoom, cat18Zoom, cat19Zoom, cat14Zoom});
    makeUnusable({cat10Zoom, cat12Zoom, cat9Zoom, cat8Zoom, cat28Zoom, cat2Zoom});
    snaker1->visible = false;
}

}  // namespace tambrel
