/*
 * Sets up a level and then drives it. init registers the items, quests, views, idle loops and
 * puzzles in their starting state; processEvent runs the puzzle steps, the toys, the postcard
 * rules and the drone ride in turn. The door lock's entry, the locks, the crate sliders and two
 * timers pass through saveProgress and loadProgress, and the arrays among them are also written to
 * the current snapshot after the puzzle steps.
 */
#include "levels/tokyo/level9.h"

#include "engine/core/time.h"
#include "services/social_platform.h"

namespace tambrel {
namespace {

constexpr float TREE_SWAY = 0.8f;
constexpr float AIR_CONDITIONER_SPEED = 3;
constexpr float CAMERA_SWEEP = 0.4f;
constexpr float CODE_BLINK = 0.2f;
constexpr float ADVERT_SPEED = 0.5f;
constexpr float ROTOR_SPEED = 15;
constexpr float SIGN_SPEED = 0.5f;
constexpr float FLOATER_SPEED = 0.2f;
constexpr float DRONE_FLIGHT = 0.1f;

constexpr int CARD_DIAL_DETENTS = 4;
constexpr int WINDOW_DIAL_DETENTS = 6;
// One starting detent for each window dial, by list index. initPuzzles loops over the rotator
// list, so a further rotator there needs a further entry here, or the read runs past the end.
// BILLBOARD_DIAL_START follows the same rule.
constexpr std::array WINDOW_DIAL_START{3, 2, 5};
constexpr int BILLBOARD_DIAL_DETENTS = 10;
constexpr std::array BILLBOARD_DIAL_START{1, 8, 5};
constexpr float PUSH_OUT = 5;
constexpr float PLANK_SPEED = 1.3f;

}  // namespace

void Level9::describe(Fields& fields) {
    Level::describe(fields);
    fields("steam", steam);
}

void Level9::init() {
    // The two lists run in parallel: cardDron goes with itemCard, batteryPickup with itemBattery.
    initItems({cardDron, batteryPickup}, {itemCard, itemBattery});
    initQuests();
    initViews();
    followZoomElements.push_back(dronZoom);
    initLoops();
    initPuzzles();
}

// Quest names are plain strings, so the compiler does not notice when a name here differs from the
// one used to finish the quest.
void Level9::initQuests() {
    registerQuests({"camCat1", "alien_1"});
    registerPuzzleQuests(camWindow, "triRotatorsTop", "alien_10");
    registerPuzzleQuests(camPipes, "pipesSolve", "alien_4");
    registerPuzzleQuests(camNumbers, "codePuzzle", "alien_2");
    registerPuzzleQuests(camCommercial, "topRotation", "alien_9");
    registerPuzzleQuests(camBig, "createCat", "alien_7");
    registerQuest("camTrash");
    registerQuest("batteryPickup", {camTrash, prefCamNoItem(camBatteryDoor, itemBattery)});
    registerPuzzleQuests(camBatteryDoor, "placeBattery", "alien_8");
    registerPuzzleQuests(camLaser, "removeLasers", "alien_5");
    registerQuest("cardDron", {camDron, prefCamNoItem(camCard, itemCard)});
    registerPuzzleQuests(camCard, "cardDroneUse", "alien_6");
    registerPuzzleQuests(camCatBox, "boxOpen", "alien_3");
}

// The order is part of the save format.
void Level9::initViews() {
    // Add a new area at the end; a row put in between shifts the position of all rows behind it.
    registerZoomAreas({
        {dronZoom, camDron},
        {cat1Zoom, camCat1},
        {hintNeonZoom, camNeon},
        {numbersZoom, camNumbers},
        {numbers2Zoom, camNumbers2},
        {catBoxZoom, camCatBox},
        {pipesZoom, camPipes},
        {windowCatZoom, camWindowCat},
        {laserZoom, camLaser},
        {cardZoom, camCard},
        {bigZoom, camBig},
        {trashZoom, camTrash},
        {batteryDoorZoom, camBatteryDoor},
        {commercialZoom, camCommercial},
        {topCatZoom, camTopCat},
        {windowZoom, camWindow},
        {cat4Zoom, camCat4},
        {cat2Zoom, camCat2},
        {cat3Zoom, camCat3},
    });
}

void Level9::initLoops() {
    playLoop(treeGo, TREE_SWAY);
    for (auto* conditioner : klimaSmallList) playLoop(conditioner, AIR_CONDITIONER_SPEED);
    for (auto* camera : camAnim_List) playLoop(camera, CAMERA_SWEEP);
    for (auto* digit : code_List) playLoop(digit, CODE_BLINK);
    for (auto* advert : newCom_List) playLoop(advert, ADVERT_SPEED);
    for (auto* rotor : dronFan_List) playLoop(rotor, ROTOR_SPEED);
    for (auto* sign : {rings_1, rings_2, neon}) playLoop(sign, SIGN_SPEED);
    playLoop(floater, FLOATER_SPEED);
    for (auto* sign : {bottle, donut}) playLoop(sign, SIGN_SPEED);
    playLoop(empDron, DRONE_FLIGHT);
}

// The cats alien_2 to alien_10 start unusable, each beside the puzzle it belongs to. alien_1 is
// left alone, as its quest has a view but no puzzle.
void Level9::initPuzzles() {
    makeInvisible(wrongNumbers_List);
    makeInvisible(okAnswer_List);
    doorLock.clear(doorKeypad());
    makeUnusable({alien_2, numbers2Zoom, windowCatZoom});

    // The assignment replaces the whole puzzle, so customSolution and pushOutMultiplier have to be
    // set after it, or they would be lost.
    pipesSwap = SwapPuzzle(pipeSwaps_List);
    pipesSwap.customSolution = true;
    pipesSwap.pushOutMultiplier = PUSH_OUT;
    registerPuzzle(pipesSwap);
    alien_4->usable = false;

    cardPlaced->visible = false;
    registerHotspots(cardRotator, CARD_DIAL_DETENTS, CIRCULAR, 1);
    cardRotator->usable = false;
    cardPlaced->area = cardMover;
    alien_6->usable = false;

    for (std::size_t i = 0; i < windowRotators_List.size(); ++i) {
        // The detents are registered first, since setToHotspot chooses among them.
        registerHotspots(windowRotators_List[i], WINDOW_DIAL_DETENTS, CIRCULAR, 1);
        setToHotspot(windowRotators_List[i], WINDOW_DIAL_START[i]);
    }
    alien_10->usable = false;

    makeUnusable({batteryPickup, alien_8, alien_5});
    batteryPlacedDoor->visible = false;

    for (std::size_t i = 0; i < commercialRotators_List.size(); ++i) {
        registerHotspots(commercialRotators_List[i], BILLBOARD_DIAL_DETENTS, CIRCULAR, 1);
        setToHotspot(commercialRotators_List[i], BILLBOARD_DIAL_START[i]);
    }
    alien_9->usable = false;

    registerHotspots(boxRotator, droneTower::CRATE_FACES, CIRCULAR, 1);
    makeUnusable({btnArrow_1, btnArrow_2, alien_3});
    btnArrow_1->area = btnClickers_1;
    btnArrow_2->area = btnClickers_2;
    // The sliders start midway between 0 and 1, the two ends of `current`.
    setCurrents(crateSliders_List, 0.5f);

    doorMover->area = sliderClick;
    makeUnusable({interiorButton_1, interiorButton_3, chargeButton, alien_7});
    // This is the one cat that is hidden as well as unusable, so setupKidsMode has to show it
    // again.
    alien_7->visible = false;

    // The secret door opens the fourth postcard.
    post_tokyo4->usable = false;
    doorUpDown->current = 1;
}

void Level9::saveProgress(LevelProgressNew& snapshot) {
    snapshot.inputNumber = doorLock.entry;
    doorLock.markInSnapshot();
    snapshot.resetInputTimer = doorLock.sinceJudged;
    // The locks go out as a newly built vector, so later changes to `locked` do not reach the
    // snapshot by themselves; keepArraysInSnapshot writes them anew.
    snapshot.locked = std::vector<bool>(locked.begin(), locked.end());
    snapshot.crateSlidersState = crateSlidersState;
    snapshot.cookCatTimer = cookCatTimer;
}

// The snapshot shares its arrays with the level, so it may hold a newer entry or newer locks than its
// element records show: the display and the locks are drawn again from what it holds. Arrays that no play
// could give keep what `init` gave.
void Level9::loadProgress(const LevelProgressNew& snapshot) {
    if (droneTower::isValidEntry(snapshot.inputNumber)) {
        snapshot.inputNumber.copyTo(doorLock.entry);
        doorLock.markInSnapshot();
    }
    // The display is redrawn even if the entry was refused, so it shows what the lock really
    // holds. It must follow the copy, or the old entry would stay on show; poseLocks follows the
    // copy of the locks for the same reason.
    doorLock.redraw(doorKeypad());
    doorLock.sinceJudged = snapshot.resetInputTimer;
    // Each array is tested on its own, so a refused entry does not keep valid locks or crate
    // sliders from loading.
    if (droneTower::isValidLockState(snapshot.locked)) snapshot.locked.copyTo(locked);
    poseLocks();
    if (droneTower::isValidCrateState(snapshot.crateSlidersState))
        snapshot.crateSlidersState.copyTo(crateSlidersState);
    cookCatTimer = snapshot.cookCatTimer;
}

void Level9::keepArraysInSnapshot() {
    // Without a current level state there is nothing to write to, and the call does nothing.
    if (!currentLevelState) return;
    doorLock.keepInSnapshot(*this);
    currentLevelState->locked = std::vector<bool>(locked.begin(), locked.end());
    currentLevelState->crateSlidersState = crateSlidersState;
}

// Kids mode skips the puzzles and the writing of their arrays, but keeps toys, postcards and the
// drone. dronZoom can only be switched off here: its guard keeps a visible card from opening the
// view again.
void Level9::processEvent() {
    if (!inKidsMode()) {
        doorCodePuzzle();
        pipePuzzle();
        cardInteraction();
        windowRotatorPuzzle();
        trashInteraction();
        laserDoor();
        rotatorPuzzle();
        boxPuzzle();
        deviceInteraction();
        // This stays behind the puzzle steps, because an earlier place would leave their latest
        // changes out of the snapshot until the next call.
        keepArraysInSnapshot();
    }
    tapToys();
    // Once the card is taken the drone has nothing more to show.
    if (dronZoom->usable) dronZoom->usable = cardDron->visible;
    postcardRules();
    droneRide();
}

// Each plank falls once; the shutter rolls down and up again at every tap once it has come to rest.
void Level9::tapToys() {
    playEachOnceOnTap(daskica_List, PLANK_SPEED);
    swingOnTap(doorClick, {doorUpDown});
}

void Level9::postcardRules() {
    closeOnceTaken(cat4Zoom, post_tokyo6);
    closeOnceTaken(cat2Zoom, post_tokyo5);
    // Clearing `usable` below makes this happen once: a second release fails the test, so the door
    // and the button are not played again.
    if (isReleased(secretButton) && secretButton->usable) {
        vibrate();
        post_tokyo4->usable = true;
        secretButton->usable = false;
        play(secretDoor);
        play(secretButton);
    }
}

void Level9::droneRide() {
    // The update has to run while other views are open too, since its first argument is how the
    // ride learns that camDron was left.
    if (pilotRide.update(currentZoomCamera == camDron, Time::now()))
        SocialPlatform::saveAchievement(SocialPlatform::ACHIEVEMENT_PILOT);
}

// Puts doors, lids and devices straight to their end at 1, because processEvent runs no puzzle in
// this mode that could open them. It has to come after initPuzzles, which would otherwise hide
// alien_7 and close numbers2Zoom and windowCatZoom again.
void Level9::setupKidsMode() {
    setCurrents({laserBeams, door1, door2, windowCat, doorDevice, deviceDown, deviceTop, insideCater,
                 catBoxLid, cardDoor, batteryDoor, windowPuzzle, topDoors_1, topDoors_2},
                1);
    alien_7->visible = true;
    makeUsable({numbers2Zoom, windowCatZoom});
    makeUnusable({numbersZoom, hintNeonZoom, cat3Zoom, trashZoom, pipesZoom, commercialZoom, placeCard});
}

}  // namespace tambrel
