/*
 * Builds the starting state of the level's puzzles, loops, views and quests, copies its own values
 * to and from a snapshot, and runs its rules on each call of processEvent. loadProgress lays saved
 * values over what init gave, so init has to run first. The puzzle handlers work through flags on
 * shared elements (usable, visible, current), and a flag that one handler sets is often what
 * another waits for. In kids mode these handlers are skipped, and setupKidsMode puts doors and
 * movers at the end of their run instead.
 */
#include "levels/tokyo/level19.h"

#include "engine/math/random.h"

namespace tambrel {
namespace {

constexpr float AIR_CONDITIONER_SPEED = 3;
constexpr float CAMERA_SWEEP = 0.4f;
constexpr float LAMP_CHASE = 1;
constexpr float LETTER_BLINK = 0.3f;
constexpr float ENGINE_SPEED = 0.25f;
constexpr float TRAM_ARRIVAL = 0.75f;

constexpr int RING_DETENTS = 4;
constexpr int PIPE_DRAWER_STOPS = 3;
constexpr int CABINET_DIAL_DETENTS = 8;
constexpr std::array CABINET_DIAL_START{0.5f, 0.125f, 0.375f};
constexpr int TOP_HOTSPOTS = 5;

constexpr float HAT_SPEED = 1.2f;
constexpr float PLANK_SPEED = 1.3f;

}  // namespace

void Level19::init() {
    // The two lists pair up by position, so a pickup and its item must keep the same place in
    // both.
    initItems({card1Pickup, card2Pickup, card3Pickup, batteryPickup, drillPickup, triPickup},
              {itemCard1, itemCard2, itemCard3, itemBatterys, itemDrill, itemTri});
    initQuests();
    initViews();
    followZoomElements.push_back(cat32Zoom);
    // The placed copies stay hidden until their item is used: triangleInteraction shows the two
    // triangles, drillInteraction a drill on its screw. The cards appear when dispenseCard sells
    // them, and cardWrong lights there when no card can be given.
    makeInvisible({placedDrill1, placedDrill2, triPlaced1, triPlaced2, card1Placed, card2Placed, card3Placed,
                   card1Pickup, card2Pickup, card3Pickup, cardWrong, batteryPlaced, drillPickup});
    for (auto* area : {cat23Zoom, cat24Zoom, cat25Zoom, cat26Zoom, cat27Zoom})
        followZoomElements.push_back(area);
    initLoops();
    initPuzzles();
}

// Handlers report progress by these strings, as drillInteraction does with drillTop, so a name
// changed here must change there too. The order follows the play where one step needs another: the
// triangle opens the doors on the drill, and the drill then drives out the screws.
void Level19::initQuests() {
    registerQuests({"camCat1", "alien_1"});
    registerQuest("camCat6");
    registerQuest("openTwoSliders", {camCat6});
    registerQuest("solvePipes", {camCat6});
    registerQuest("alien_3");
    registerPuzzleQuests(camCat21, "doorsPuzzle", "alien_8");
    registerQuest("camCat4");
    registerQuest("openPC", {camCat4});
    registerQuest("writeInCode", {camCat4});
    registerQuest("alien_2");
    registerQuest("triPickup", {camCat10, prefCamNoItem(camCat9, itemTri)});
    registerQuest("drillPickup", {camCat7, camCat8, camCat9, prefCamNoItem(camCat11, itemDrill)});
    registerPuzzleQuests(camCat11, "drillTop", "alien_4");
    registerQuest("camCat20");
    registerQuest("openBridge", {camCat20});
    registerPuzzleQuests(camCat17, "takeTrainCat", "alien_6");
    registerQuest("camCat16");
    registerQuest("card1Pickup", {camCat16, prefCamNoItem(camCat13, itemCard1)});
    registerPuzzleQuests(camCat13, "useCard1", "alien_5");
    registerQuest("card2Pickup", {camCat16, prefCamNoItem(camCat14, itemCard2)});
    registerQuest("camCat14");
    registerQuest("batteryPickup", {camCat14, prefCamNoItem(camCat29, itemBatterys)});
    registerPuzzleQuests(camCat29, "useBattery", "alien_10");
    registerQuest("card3Pickup", {camCat16, prefCamNoItem(camCat18, itemCard3)});
    registerPuzzleQuests(camCat18, "useCard3", "alien_7");
    registerQuest("camCat23");
    registerQuest("solveTopRoter", {camCat23, camCat24, camCat25, camCat26, camCat27});
    registerQuest("alien_9");
}

// The order is part of the save format.
void Level19::initViews() {
    // Area n goes with camera n, and `camCatList` is in number order.
    const std::array areas{cat1Zoom,  cat2Zoom,  cat3Zoom,  cat4Zoom,  cat5Zoom,  cat6Zoom,  cat7Zoom,
                           cat8Zoom,  cat9Zoom,  cat10Zoom, cat11Zoom, cat12Zoom, cat13Zoom, cat14Zoom,
                           cat15Zoom, cat16Zoom, cat17Zoom, cat18Zoom, cat19Zoom, cat20Zoom, cat21Zoom,
                           cat22Zoom, cat23Zoom, cat24Zoom, cat25Zoom, cat26Zoom, cat27Zoom, cat28Zoom,
                           cat29Zoom, cat30Zoom, cat31Zoom, cat32Zoom};
    // The index is one less than the number: areas[0] is cat1Zoom and goes with camCatList[0],
    // areas[31] is cat32Zoom. The camera list therefore needs at least 32 entries.
    for (std::size_t i = 0; i < areas.size(); ++i) registerZoomArea(areas[i], camCatList[i]);
    // These two come after the 32 numbered areas. A further area belongs behind them, since one
    // put in earlier would shift the place of those that follow.
    registerZoomArea(liftLight_1, camSwitchCat);
    registerZoomArea(bridgeWatchZoom, camWatchBridge);
}

void Level19::initLoops() {
    for (auto* conditioner : klimaSmallList) playLoop(conditioner, AIR_CONDITIONER_SPEED);
    for (auto* camera : camAnim_List) playLoop(camera, CAMERA_SWEEP);
    for (auto* lamp : lightUp_List) playLoop(lamp, LAMP_CHASE);
    for (auto* letter : letters_List) playLoop(letter, LETTER_BLINK);
    for (auto* letter : lettersBottom_List) playLoop(letter, LETTER_BLINK);
    for (auto* engine : engines_List) playLoop(engine, ENGINE_SPEED);
    // rotatorTop_1 and empToranj have to be started here: viewRules only switches their playing
    // flag and gives them no speed.
    const std::pair<AnimatedElement*, float> loops[] = {
        {shipConstant, 0.3f}, {rings_1, 0.5f},   {rings_2, 0.5f},      {neon, 0.5f},       {floater, 0.2f},
        {bottle, 0.5f},       {donut, 0.5f},     {rotatorTop_1, 0.2f}, {okretac, 0.8f},    {okretac2, 0.6f},
        {fanTop, 2.0f},       {empToranj, 0.3f}, {empZelmki, 0.3f},    {empZelmki2, 0.3f}, {trainComes, 0.3f},
        {motoric, 0.6f},      {motoric2, 0.6f},  {stop, 0.2f},
    };
    for (const auto& [part, speed] : loops) playLoop(part, speed);
    play(trainComesMain, TRAM_ARRIVAL);
}

void Level19::initPuzzles() {
    cat22Zoom->usable = false;
    empHolderRotators->area = rotatorClicker;
    registerHotspots(empHolderRotators, RING_DETENTS, CIRCULAR, 1);

    cat5Zoom->usable = false;
    pipeHolder->visible = false;
    boardUsable = true;
    registerHotspots(rightUper, PIPE_DRAWER_STOPS, false, 1);
    // Piece i starts on the cell that PIPE_START[i] names, so each entry there must be a valid
    // index into tonacKlikovi_List.
    for (int i = 0; i < tramDistrict::PIPES; ++i)
        setPosition(pipes_List[i], getPosition(tonacKlikovi_List[tramDistrict::PIPE_START[i]]));
    pipes_7->object()->setParent(pipes_1->object()->parent());
    // Pieces 4 and 6 hang from the same parents as cells 9 and 10, so they are carried along when
    // those parents move.
    pipes_4->object()->setParent(tonacKlikovi_9->object()->parent());
    pipes_6->object()->setParent(tonacKlikovi_10->object()->parent());

    makeUnusable({alien_3, alien_8, cat2Zoom});

    // The loop runs over the list but reads CABINET_DIAL_START by the same index, so the list may
    // hold no more than its three dials.
    for (std::size_t i = 0; i < rotatorsFront_List.size(); ++i) {
        registerHotspots(rotatorsFront_List[i], CABINET_DIAL_DETENTS, CIRCULAR, 1);
        rotatorsFront_List[i]->current = CABINET_DIAL_START[i];
    }

    makeInvisible(wrongNumbers_List);
    makeInvisible(okAnswer_List);
    cabinetLock.clear(cabinetKeypad());
    makeUnusable({alien_2, bridgeWatchZoom});

    for (auto* dial : towerRotator_List)
        registerHotspots(dial, tramDistrict::TOWER_DIAL_DETENTS, CIRCULAR, 1);
    for (auto* lamp : circleHints_List) animateEmission(lamp);
    alien_9->visible = false;
    registerHotspots(rotateMeTop, TOP_HOTSPOTS, false, 0);

    for (int i = 0; i < tramDistrict::BRIDGERS; ++i) {
        animateEmission(bridgersTurn_List[i]);
        bridgers_List[i]->usable = false;
        // The upper bound is exclusive, so the draw gives 1 to BRIDGER_TURNS - 1 and no piece
        // starts in state 0.
        bridgersState[i] = Random::range(1, tramDistrict::BRIDGER_TURNS);
    }
    selectedBridger = -1;
    // Read while the holder still stands where the scene put it. The snapshot does not carry this
    // value, so it has to be taken here on each start.
    startX = empBridgeRots_1->object()->localPosition().x;
    rotatorButton->usable = false;

    // Both flags double as marks of a finished puzzle: triangleInteraction returns at once when
    // drillPickup is usable, and drillInteraction does so when alien_4 is. Left usable here, the
    // boxes and the drill would never respond.
    makeUnusable({alien_4, drillPickup});
    // -1 stands for no button chosen in a group. It equals no button's index, so vendMachine lets
    // all the buttons go dark.
    vendMachineState = {-1, -1, -1};
    makeInvisible({card1Pickup, card2Pickup, card3Pickup, cardWrong});

    for (auto* lamp : liftLight_List) animateEmission(lamp);

    makeUnusable({alien_10, cat19Zoom, pulley1, pulley2, pulley3, cat12Zoom, cat15Zoom, alien_5,
                  batteryPickup, alien_7, cat17Zoom, alien_6, cat28Zoom});
    // Shown again by triangleInteraction once both lids are open and the boxes start to move.
    cat9Zoom->visible = false;

    // The lamp and the hats begin at the end of their run, as if a swing had just finished, and
    // tapToys takes them from there.
    setCurrents({l2, l1, topHat1, topHat2, topHat3}, 1);
}

// Each value written here has its counterpart in loadProgress, and a new one must be added to
// both. The arrays of the vending machine are spread over single fields, entry 0 going to the
// field numbered 1.
void Level19::saveProgress(LevelProgressNew& snapshot) {
    snapshot.resetMove19 = resetMove;
    snapshot.boardUsable19 = boardUsable;
    snapshot.centerSliderTarget = centerSliderTarget;
    snapshot.inputNumber19 = cabinetLock.entry;
    snapshot.resetInputTimer19 = cabinetLock.sinceJudged;
    snapshot.towerRotatorGoal = towerRotatorGoal;
    snapshot.bridgersState = bridgersState;
    snapshot.selectedBridger = selectedBridger;
    snapshot.vendMachineState1 = vendMachineState[0];
    snapshot.vendMachineState2 = vendMachineState[1];
    snapshot.vendMachineState3 = vendMachineState[2];
    snapshot.card1Taken = cardTaken[0];
    snapshot.card2Taken = cardTaken[1];
    snapshot.card3Taken = cardTaken[2];
    snapshot.batteryTimer = batteryTimer;
}

// Values that no play could give keep what `init` gave. The display is drawn again from the entry, which a
// whole entry never outlives: it was judged and cleared as it was typed.
void Level19::loadProgress(const LevelProgressNew& snapshot) {
    resetMove = snapshot.resetMove19;
    boardUsable = snapshot.boardUsable19;
    // Anything but 1 becomes 0, so a saved 7 or -1 gives 0 and the target stays one of the two
    // ends.
    centerSliderTarget = snapshot.centerSliderTarget == 1 ? 1 : 0;
    // The entry must be in place before the redraw below, which draws from it. A rejected entry
    // leaves the cleared one from init.
    if (tramDistrict::isValidEntry(snapshot.inputNumber19)) snapshot.inputNumber19.copyTo(cabinetLock.entry);
    cabinetLock.redraw(cabinetKeypad());
    cabinetLock.sinceJudged = snapshot.resetInputTimer19;
    towerRotatorGoal = snapshot.towerRotatorGoal;
    if (tramDistrict::isValidBridgersState(snapshot.bridgersState))
        snapshot.bridgersState.copyTo(bridgersState);
    if (tramDistrict::isValidBridgerIndex(snapshot.selectedBridger))
        selectedBridger = snapshot.selectedBridger;
    const std::array saved{snapshot.vendMachineState1, snapshot.vendMachineState2,
                           snapshot.vendMachineState3};
    for (int group = 0; group < tramDistrict::VEND_GROUPS; ++group) {
        // A choice is the button's index in the whole list, not within its group: with k buttons
        // to a group, group 1 holds k to 2k - 1. The check therefore needs the group as well. Each
        // group is judged alone, so one bad value does not cost the others theirs.
        if (tramDistrict::isValidVendSelection(group, saved[group])) vendMachineState[group] = saved[group];
    }
    // With all three set, vendMachine does nothing more than dim its buttons, so a restored
    // machine that is sold out stays so.
    cardTaken = {snapshot.card1Taken, snapshot.card2Taken, snapshot.card3Taken};
    batteryTimer = snapshot.batteryTimer;
    restorePipes(snapshot);
}

// The boxes come before the drill, so a drill that triangleInteraction uncovers is already usable
// when drillInteraction runs in the same call. The calls after the branch run in both modes,
// because postcards and toys also work in kids mode.
void Level19::processEvent() {
    if (!inKidsMode()) {
        rotateSlidersPuzzle();
        duoSnake();
        pipesPuzzle();
        rotatorPuzzle();
        doorCodePuzzle();
        towerPuzzle();
        bridgersPuzzle();
        triangleInteraction();
        drillInteraction();
        vendMachine();
        cardInteractions();
        batteryInteraction();
        trainInteraction();
        kapsulaPauser();
        viewRules();
    }
    hideOnceTaken(cat10Zoom, triPickup);
    hideOnceTaken(cat15Zoom, batteryPickup);
    postcardRules();
    tapToys();
}

// The tower top stands still while its inside is viewed, and always in AR mode; the first cat is taken only
// from its own view.
void Level19::viewRules() {
    // Written on every call, so the loops resume by themselves when the view is left, and a pause
    // set elsewhere would be overwritten. The game mode affects only this part; empToranj below
    // depends on the view alone, and stops for cat28Zoom too.
    rotatorTop_1->playing = currentZoomElement != cat23Zoom && save->settings.gameMode == GameMode::Normal;
    empToranj->playing = currentZoomElement != cat23Zoom && currentZoomElement != cat28Zoom;
    alien_1->usable = isInView(cat1Zoom);
}

void Level19::postcardRules() {
    closeOnceTaken(cat32Zoom, post_tokyo9);
    closeOnceTaken(cat31Zoom, post_tokyo8);
    closeOnceTaken(cat30Zoom, post_tokyo7);
}

// Each hat replays once it has come to rest; each plank swings once; the lamp swings again once at rest.
void Level19::tapToys() {
    const std::array hats{topHat1, topHat2, topHat3};
    const std::array hatClicks{clickSmece1, clickSmece2, clickSmece3};
    // Hat i answers to click area i, so the two arrays must keep the same order.
    for (std::size_t i = 0; i < hats.size(); ++i) swingOnTap(hatClicks[i], {hats[i]}, HAT_SPEED);
    playEachOnceOnTap(daskica_List, PLANK_SPEED);
    // One tap swings both parts of the lamp together.
    swingOnTap(lClick, {l2, l1});
}

// Has to run after init, which would otherwise hide alien_9 again and switch off the areas opened
// here. The puzzle handlers do not run in this mode, so nothing else would open these doors.
void Level19::setupKidsMode() {
    setCurrents({rotoDoorsTonac_1, rotoDoorsTonac_2, openThisCat, cat8Comer, bridge, tramDoors_1, tramDoors_2,
                 openCabinet, pcDoor_1, pcDoor_2, sarafDoors, shipComes, openF1, snakeDoor, cat3Lift,
                 riseTower, riseBeams},
                1);
    setCurrents(doorFlyers_List, 1);
    setCurrents(eleOpeners_List, 1);
    setCurrents(catTrainOpener_List, 1);
    // Half way along its run, unlike the parts above, which go to the end.
    kapsula->current = 0.5f;
    cat22Zoom->visible = true;
    cat22Zoom->usable = true;
    cat21Zoom->visible = false;
    alien_9->visible = true;
    // The doors that the two screws hold are already open above, so the screws must not be left
    // standing in front of them.
    makeInvisible({saraf1, saraf2});
    // initPuzzles switched these four off for the puzzles to open.
    makeUsable({cat2Zoom, cat28Zoom, cat17Zoom, cat19Zoom});
    makeUnusable({cat16Zoom, cat20Zoom, cat4Zoom, cat23Zoom, cat3Zoom, cat24Zoom, cat25Zoom, cat26Zoom,
                  cat27Zoom, cat14Zoom, cat7Zoom, cat8Zoom, cat18Zoom});
}

}  // namespace tambrel
