/*
 * Builds the level's starting state, its hint quests and its zoom views, then runs the puzzle
 * steps on each event pass. init() hides or locks parts that a puzzle step later reveals or frees.
 * The steps hand over to one another mostly through the elements' `current`, `visible` and
 * `usable` values, so a wrong starting value can stall or skip a puzzle. Kids mode leaves the
 * puzzle steps out and puts the moving parts at their end positions instead.
 */
#include "levels/seasonal/level30.h"

namespace tambrel {
namespace {

constexpr int WHEEL_DETENTS = 8;
constexpr int WINDOW_DIAL_DETENTS = 6;
// Detents count from 0, so the 8 in GRAVE_CODE is the last of these nine; with fewer detents the
// grave could not be opened.
constexpr int GRAVE_DIAL_DETENTS = 9;
constexpr int COLUMN_DETENTS = 5;

/// Wheel 1 on its detent 2 and wheel 2 on its detent 5.
constexpr float WHEEL1_START = 0.25f;
// With eight detents to a turn, 2 / 8 = 0.25 and 5 / 8 = 0.625, so both starts depend on
// WHEEL_DETENTS. Neither wheel starts on detent 0, where garazePuzzle() wants them both.
constexpr float WHEEL2_START = 0.625f;

constexpr float PUMP_SWAY_1 = 0.15f;
constexpr float PUMP_SWAY_2 = 0.25f;
constexpr float PUMP_SWAY_3 = 0.35f;
constexpr float BUBBLES = 0.5f;
constexpr float CAGE_SWING = 0.3f;

constexpr float BOTTLE_LIFT = 5;

}  // namespace

void Level30::init() {
    initItems({keyPickuper, pickupPotion, pickupPotion2, pickupBack, pickupBat, cekicPickup, pentaPickup},
              {itemKeyMain, itemPotion, itemPotion2, itemBack, itemBat, itemCekic, itemPenta});
    initQuests();
    initViews();

    initChimney();
    for (auto* wheel : {rada1, rada2}) registerHotspots(wheel, WHEEL_DETENTS, CIRCULAR);
    playLoop(pumpo_1, PUMP_SWAY_1);
    playLoop(pumpo_2, PUMP_SWAY_2);
    playLoop(pumpo_3, PUMP_SWAY_3);
    rada1->current = WHEEL1_START;
    rada2->current = WHEEL2_START;

    makeInvisible({moveEmper, puki1Placed, puki2Placed, placedBack, batPlaced, alo6, effectCat, effectCat1});
    // alien_9 has to start unusable, because pumpChimney() returns at once when it is usable.
    // cofTop waits until every nail in cavlic_List is driven.
    makeUnusable({alien_5, cofTop, alien_8, alien_9, alien_1, alien_10});
    playLoop(greenGo, BUBBLES);

    for (auto* dial : rotosFrontos_List) registerHotspots(dial, WINDOW_DIAL_DETENTS, CIRCULAR);
    for (auto* dial : graveCode_List) registerHotspots(dial, GRAVE_DIAL_DETENTS, CIRCULAR);
    // hammerOnNails() takes a visible hammer as one already at work and accepts no item at its
    // place.
    makeInvisible(cekic_List);

    makeUnusable({alien_3, alien_4, valve, cat12Zoom, cat13Zoom, rada1, rada2});
    // The water spills above 0.8 of a fill, at 0.8 * 3 = 2.4 turns, so the valve must run on past
    // a full turn. garazePuzzle() skips the jump in `current` where it wraps.
    valve->circular = true;
    pentaPlaced->visible = false;
    // frontSwapperPuzzle() takes a usable pickupPotion to mean that the bottles are solved, and
    // stops updating them.
    makeUnusable({cat16Zoom, pickupPotion, alien_7});
    playLoop(cager, CAGE_SWING);

    // The bottles stand in order in the scene; the swapper records that and then mixes them.
    frontSwapper = SwapPuzzle(swapperPotion_List);
    frontSwapper.pushOutMultiplier = BOTTLE_LIFT;
    registerPuzzle(frontSwapper);
    bitrer->usable = false;
    // frontDoor() shows the bottles once doorFront has opened fully.
    makeInvisible(swapperPotion_List);

    for (auto* column : risersColumns_List) registerHotspots(column, COLUMN_DETENTS);

    cat20Zoom->usable = false;
    setCurrents({ra1, ra2, da1, da2}, 1);
    alien_6->usable = false;
}

// Hint order: the chimney, the hearse and its coffin, the cage, the tomb, the back windows, the cauldron and
// what it needs, the front window, and the pump.
void Level30::initQuests() {
    // Names such as "chimneySolve" must match the strings that the puzzle steps pass to
    // finishQuest().
    registerQuests({"camCat2", "alien_2", "camCat3"});
    registerQuest("chimneySolve", {camCat3});
    registerQuests({"alien_3", "camCat7"});
    registerQuest("cekicPickup", {camCat7, prefCamNoItem(camCat11, itemCekic)});
    registerQuests({"camCat11", "openCoffin", "camCat13", "useCekic", "alien_5"});
    registerQuest("keyPickuper", {camCat13, prefCamNoItem(camCat18, itemKeyMain)});
    registerQuest("camCat18");
    registerQuest("openKavez", {camCat18});
    registerQuests({"alien_7", "camCat5"});
    registerQuest("pickupBack", {camCat5, prefCamNoItem(camCat4, itemBack)});
    registerQuest("camCat4");
    registerQuest("openGraveSite", {camCat4, camCat6});
    registerQuests({"alien_4", "camCat25", "openWindowBack", "alien_10", "camCat24", "openWindowDown",
                    "alien_1", "camCat9"});
    registerQuest("pickupBat", {camCat9, prefCamNoItem(camCat8, itemBat)});
    registerQuests({"camCat8", "useBatOpen", "camCat17"});
    registerQuest("pickupPotion2", {camCat17, prefCamNoItem(camCat15, itemPotion2)});
    registerQuest("pentaPickup", {prefCamNoItem(camCat14, itemPenta)});
    registerQuest("camCat14");
    registerQuest("pickupPotion", {camCat16, prefCamNoItem(camCat10, itemPotion)});
    registerQuests(
        {"camCat10", "alien_6", "camCat19", "openCandles", "alien_8", "camCat1", "openChimney", "alien_9"});
}

// The order is part of the save format.
void Level30::initViews() {
    registerZoomAreas({
        {cat1Zoom, camCat1},   {cat2Zoom, camCat2},   {cat3Zoom, camCat3},   {cat4Zoom, camCat4},
        {cat5Zoom, camCat5},   {cat6Zoom, camCat6},   {cat7Zoom, camCat7},   {cat8Zoom, camCat8},
        {cat9Zoom, camCat9},   {cat10Zoom, camCat10}, {cat11Zoom, camCat11}, {cat12Zoom, camCat12},
        {cat13Zoom, camCat13}, {cat14Zoom, camCat14}, {cat15Zoom, camCat15}, {cat16Zoom, camCat16},
        {cat17Zoom, camCat17}, {cat18Zoom, camCat18}, {cat19Zoom, camCat19}, {cat20Zoom, camCat20},
        {cat21Zoom, camCat21}, {cat22Zoom, camCat22}, {cat23Zoom, camCat23}, {cat24Zoom, camCat24},
        {cat25Zoom, camCat25}, {hal1Zoom, camHal1},   {hal2Zoom, camHal2},   {hal3Zoom, camHal3},
    });
}

// The level keeps no fields of its own in a snapshot.
void Level30::saveProgress(LevelProgressNew& /*snapshot*/) {}

void Level30::loadProgress(const LevelProgressNew& /*snapshot*/) {
    // The panels are rebuilt from their buttons' `current`, `playing` and `usable`, so the
    // elements must hold their restored values before this call.
    restorePanels();
}

void Level30::processEvent() {
    if (!inKidsMode()) {
        chimneyPuzzle();
        tombPuzzle();
        kazan();
        garazePuzzle();
        frontDoor();
        frontSwapperPuzzle();
        cage();
        frontWindow();
        pumpChimney();
        columnRiser();
        postcardRules();
        // This runs after chimneyPuzzle(), so a panel solved here raises the next toppers on the
        // following pass.
        doorPuzzles();
    }
    // Outside the test, so that the toys answer taps in kids mode too.
    tapToys();
}

// A taken postcard hides the view that led to it.
void Level30::postcardRules() {
    hideOnceTaken(hal1Zoom, post_Hal1);
    hideOnceTaken(hal2Zoom, post_Hal2);
    hideOnceTaken(hal3Zoom, post_Hal3);
}

// Two pairs of toys swing again on every tap once they rest at their ends; three props play once.
void Level30::tapToys() {
    swingOnTap(letie, {ra2, ra1});
    swingOnTap(riti, {da2, da1});
    for (auto* toy : {columna1, columna2, hat}) playOnceOnTap(toy);
}

void Level30::setupKidsMode() {
    setCurrents({windowDowner, window, doorerrrr, riserChimner, liftThree, doorkoFrontko, grobar, cofTop}, 1);
    setCurrents(cavlic_List, 1);
    setCurrents({dropperBacker, doorTemple, downerDoorer, doorCat, roofRiser, alo6, riserino, frontoDownar,
                 dropMeInBoss},
                1);
    // init() hid this one and kazan() is skipped in kids mode, so its end position alone would not
    // show it.
    alo6->visible = true;
    placePuki->usable = false;
    makeUnusable({cat19Zoom, cat21Zoom, cat22Zoom, cat23Zoom, cat7Zoom, cat11Zoom, cat15Zoom, cat5Zoom,
                  cat8Zoom, cat9Zoom, cat12Zoom, cat14Zoom, cat17Zoom, cat4Zoom, hal1Zoom, hal2Zoom,
                  hal3Zoom});
    // init() locked these two views until the front window came down and the garage opened. Here
    // both already stand open, and no puzzle step will run to free the views.
    makeUsable({cat20Zoom, cat13Zoom});
}

}  // namespace tambrel
