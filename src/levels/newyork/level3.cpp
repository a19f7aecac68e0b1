/*
 * Sets up the level's scene, polls its puzzles and moves its own fields to and from a snapshot.
 * init() registers items, quests and zoom areas and then puts the puzzle elements in their
 * starting state. From then on processEvent() drives everything, and the methods work together
 * mostly through the elements' `usable` and `visible` flags. For several puzzles the cat's
 * `usable` flag is also the mark that the puzzle is solved, so setting it ends that puzzle's
 * polling.
 */
#include "levels/newyork/level3.h"

#include "levels/newyork/level3_rules.h"

namespace tambrel {
namespace {

constexpr float BASKET_SWAY = 0.5f;
constexpr float BEAM_SWAY = 0.4f;
constexpr float PARASOL_SPIN = 0.35f;
constexpr float FAN_SPIN = 1;

// Has to agree with the rest value in level3_crane.cpp, to which the levers spring back.
constexpr float LEVER_REST = 0.5f;
constexpr float DISC_SNAP_SPEED = 1;

/// The bottles of the hot-dog stand start one cycle away from the scene's order: slot k holds bottle
/// `BOTTLE_START[k]`.
constexpr std::array BOTTLE_START{4, 2, 3, 0, 1};
constexpr float BOTTLE_LIFT = 5;

constexpr float SAND_SPEED = 5;

constexpr float HAT_SPEED = 1.6f;
constexpr float PLANK_SPEED = 1.3f;

}  // namespace

void Level3::init() {
    initItems({shovelPickup, wrench, keyPickup, magnetPickup}, {itemShovel, itemWrench, itemKey, itemMagnet});
    initQuests();
    initZoomAreas();
    playLoop(basketAnim, BASKET_SWAY);
    playLoop(beamAnim, BEAM_SWAY);
    playLoop(suncobran, PARASOL_SPIN);
    playLoop(fanTop, FAN_SPIN);
    initPuzzles();
}

// The puzzle methods pass names such as "hotDog", "useKey" and "garageOpen" to finishQuest(), so a
// quest renamed here has to be renamed there too.
void Level3::initQuests() {
    registerQuests({"camCat1", "alien_1", "camCat3", "alien_3", "camCat2"});
    registerQuest("hotDog", {camCat2});
    registerQuest("alien_2");
    registerQuest("shovelPickup", {camShovel, prefCamNoItem(camCat4, itemShovel)});
    registerQuest("camCat4");
    registerQuest("shovelCat", {camCat4});
    registerQuests({"alien_4", "camCat5"});
    registerQuest("colorsPaint", {camCat6});
    registerQuests({"alien_5", "camCat15"});
    registerQuest("triRotators", {camCat15});
    registerQuests({"alien_10", "camCat13"});
    registerQuest("garageOpen", {camCat13});
    registerQuests({"alien_8", "camCat7"});
    registerQuest("wrench", {camCat7, prefCamNoItem(camCat8, itemWrench)});
    registerQuest("camCat8");
    registerQuest("useWrench", {camCat8});
    registerQuests({"alien_6", "camBrick"});
    registerQuest("keyPickup", {camBrick, prefCamNoItem(camCat16, itemKey)});
    registerQuest("camCat16");
    registerQuest("useKey", {camCat16});
    registerQuest("alien_9");
    registerQuest("magnetPickup", {camCat12, prefCamNoItem(camCat11, itemMagnet)});
    registerQuest("camCat11");
    registerQuest("useMagnet", {camCat11});
    registerQuest("camCat10");
    registerQuest("turnDizalicaOn", {camCat10});
    registerQuest("camCat9");
    registerQuest("useDizalica", {camCat9});
    registerQuest("alien_7");
}

void Level3::initZoomAreas() {
    registerZoomAreas({
        {cat1Zoom, camCat1},   {cat2Zoom, camCat2},           {cat3Zoom, camCat3},   {cat4Zoom, camCat4},
        {cat5Zoom, camCat5},   {cat6Zoom, camCat6},           {cat7Zoom, camCat7},   {cat8Zoom, camCat8},
        {cat9Zoom, camCat9},   {cat10Zoom, camCat10},         {cat11Zoom, camCat11}, {cat12Zoom, camCat12},
        {cat13Zoom, camCat13}, {cat14Zoom, camCat14},         {cat15Zoom, camCat15}, {cat16Zoom, camCat16},
        {cat17Zoom, camCat17}, {cat18Zoom, camCat18},         {cat19Zoom, camCat19}, {ShovelZoom, camShovel},
        {BrickZoom, camBrick}, {magnetCatZoom, camMagnetCat},
    });
}

void Level3::initPuzzles() {
    magnetPlaced->visible = false;
    makeInvisible(onlineGlowers_List);
    // Hooks and buckets are paired by index, so both lists need the same order.
    for (std::size_t i = 0; i < hookMain_List.size(); ++i) hookMain_List[i]->area = colorBucket_List[i];
    // bucketPuzzle() and maticeInteraction() return at once while their cat is usable, and
    // helmetPuzzle() takes a usable wrench to mean that the third helmet is already off. Left
    // usable here, these would count as solved from the start.
    makeUnusable({alien_6, alien_5, wrench});

    // Bottle 2 starts in slot 1, between the slots 0, 2 and 4 where its kind belongs, so
    // bottlesAlternate() does not hold before the first swap.
    ketchupSwap = SwapPuzzle(ketchup_List, false, BOTTLE_START);
    ketchupSwap.pushOutMultiplier = BOTTLE_LIFT;
    registerPuzzle(ketchupSwap);

    // Each of these is opened by a later step: the sand frees alien_4, the brick frees keyPickup,
    // and the truck driving out opens cat14Zoom.
    makeUnusable({keyPlaced, cat6Zoom, alien_4, keyPickup, alien_9, cat14Zoom, alien_8, alien_2});
    makeInvisible({keyPlaced, empBrickEffect, empPaletaEffect});
    // The tap toys rest at the end of their animation.
    setCurrents(topHatList, 1);
    setCurrents(dikList, 1);

    currentPoint = site::MAZE_START;
    labirintUsable = true;

    for (std::size_t i = 0; i < dizalicaLevers_List.size(); ++i) {
        // 0.5 lies between the levers' working ends, below 0.1 and above 0.9, so the crane stands
        // still until a lever is pulled.
        dizalicaLevers_List[i]->current = LEVER_REST;
        dizalicaLevers_List[i]->area = diznaClicks_List[i];
    }
    polugicaProzor->circular = true;
    // The order of these detents matters: slotPoint() and facedDoor() use the detent's index to
    // pick from arrays of three, so 0.25 as index 1 means `empPathDoor_6` and `pathDoors_3`.
    registerHotspots(centerRotator, {0, 0.25f, 0.75f}, CIRCULAR, DISC_SNAP_SPEED);
    makeUnusable({alien_10, alien_7, WrenchDoors});
}

// Puts the moving parts at their end, since processEvent() polls no puzzle in this mode. It has to
// follow initPuzzles(), which makes cat6Zoom and cat14Zoom unusable.
void Level3::setupKidsMode() {
    setCurrents(
        {bucketAnim, doorLast, doorKeyOpen, garageDoor, EmptyTruck, windowTruck, alien2Riser, WrenchDoors},
        1);
    makeUsable({cat6Zoom, cat14Zoom});
    // cat12Zoom stays closed only because updateViews(), which would set it again, is skipped in
    // this mode.
    makeUnusable({cat5Zoom, placeKeyHere, polugicaProzor, cat11Zoom, cat7Zoom, cat9Zoom, cat10Zoom, cat13Zoom,
                  cat12Zoom, BrickZoom});
    makeInvisible({attachMe, sandMove});
}

// The slider's track and selection are left out; workOutTrack() finds them again from the sliders'
// positions.
void Level3::saveProgress(LevelProgressNew& snapshot) {
    snapshot.currentPoint = currentPoint;
    snapshot.labirintUsable = labirintUsable;
    snapshot.attached = attached;
    snapshot.wrenchUsedTimes = wrenchUsedTimes;
    snapshot.craneDiff = craneDiff;
}

// A snapshot keeps no play's stop and no timer. A take in the same call as the wrench's first turn catches
// that nut at its start, so it is turned on now; a take while the control box lights up catches some lamps
// still off, so all are lit now. The sliders always go back onto the disc.
void Level3::loadProgress(const LevelProgressNew& snapshot) {
    // A point outside 0 to 15 is dropped and the present one kept, as currentPoint is where the
    // next maze move starts.
    if (isWithin(snapshot.currentPoint, 0, site::MAZE_POINTS - 1)) currentPoint = snapshot.currentPoint;
    labirintUsable = snapshot.labirintUsable;
    attached = snapshot.attached;
    wrenchUsedTimes = snapshot.wrenchUsedTimes;
    craneDiff = snapshot.craneDiff;

    for (auto* nut : useWrench_List) {
        // A nut that is no longer usable cannot take the wrench again, so one stuck short of 1
        // would keep the doors shut for good.
        if (!nut->usable && nut->current < 1) play(nut, 1, 1);
    }
    // The first lamp being lit means that the maze is solved, and labirint() then returns early
    // and would not light the rest. dizalica() waits for the fifth lamp before it moves the crane.
    if (!offlineGlowers_1->visible) lightLamps(static_cast<int>(onlineGlowers_List.size()));

    // Each slider lands exactly on a point, because workOutTrack() gives no track to one that is
    // more than 0.01 away from all of them.
    setPosition(smallSliders_1, getPosition(empPathDoor_3));
    setPosition(smallSliders_2, getPosition(empPathDoor_2));
    setPosition(smallSliders_3, getPosition(empPathDoor_1));
}

void Level3::processEvent() {
    if (!inKidsMode()) {
        shovelInteraction();
        updateViews();
        bucketPuzzle();
        helmetPuzzle();
        ketchupPuzzle();
        maticeInteraction();
        keyInteraction();
        brickInteraction();
        doorInteraction();
        labirint();
        dizalica();
        rotatorSlidersPuzzle();
    }
    postcardRules();
    tapToys();
}

void Level3::shovelInteraction() {
    if (!checkPlaceItem(itemShovel, sandMove)) return;
    play(sandMove, SAND_SPEED, 1);
    // The cat is free as soon as the shovel is placed, without waiting for the sand to finish
    // moving.
    alien_4->usable = true;
    finishQuest("shovelCat");
    sandMove->usable = false;
}

// Both flags are worked out anew in each call, so a value written to them elsewhere does not last.
void Level3::updateViews() {
    cat12Zoom->usable = !isZoomedTo({cat12Zoom, cat9Zoom, cat1Zoom});
    ShovelZoom->usable = !isZoomedTo({ShovelZoom, cat9Zoom, cat11Zoom, cat8Zoom});
}

void Level3::postcardRules() {
    closeOnceTaken(cat17Zoom, post_ny5);
    closeOnceTaken(cat18Zoom, post_ny4);
    closeOnceTaken(cat19Zoom, post_ny6);
}

void Level3::tapToys() {
    if (!isTap()) return;

    for (std::size_t i = 0; i < clickSmeceList.size(); ++i)
        swingOnTap(clickSmeceList[i], {topHatList[i]}, HAT_SPEED);
    playEachOnceOnTap(daskica_List, PLANK_SPEED);
    swingOnTap(dikDoorClick, dikList);
    if (focused == cigla && cigla->usable) {
        play(cigla, 1, 1);
        // Ends the brick's part in this method, so further taps neither replay it nor show the
        // effect again.
        cigla->usable = false;
        empBrickEffect->visible = true;
    }
    // Comes after the call that starts the planks, and so counts on a plank that was just tapped
    // still standing at 0.
    if (focused == daskica_01 && daskica_01->current == 0) empPaletaEffect->visible = true;
}

}  // namespace tambrel
