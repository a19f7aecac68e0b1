#include "levels/tokyo/level25.h"

namespace tambrel {
namespace {

constexpr float BOX_FLIGHT = 0.7f;
constexpr float HOOK_SWING = 0.7f;
constexpr float WATER_WHEEL = 1;
constexpr float SIGN_DRIFT = 0.3f;
constexpr float MOTOR = 1;
constexpr float FAN_SPEED = 3;
constexpr float PLANK_SPEED = 1.3f;

constexpr float PUSH_OUT = 5;
constexpr int ROTOR_DETENTS = 4;
constexpr int VALVE_DETENTS = 8;
constexpr float TURNED_HALF = 0.5f;

/// The flying box shows in place of the plain one for this stretch of the helper's loop.
constexpr float BOX_SWAP = 0.54f;
constexpr float BOX_GONE = 0.65f;

/// Where each bird piece starts, by slot; the others start on their own slots.
constexpr std::array<std::pair<int, int>, 8> BIRD_SCRAMBLE{
    {{8, 0}, {9, 1}, {10, 2}, {11, 6}, {0, 8}, {1, 9}, {2, 10}, {6, 11}}};

void stopAt(AnimatedElement* part, float current) {
    part->playing = false;
    part->current = current;
}

}  // namespace

void Level25::describe(Fields& fields) {
    Level::describe(fields);
    fields("kotaoParticles", kotaoParticles);
    fields("lasers", lasers);
}

void Level25::init() {
    initItems({recPickup1, recPickup2, recPickup3, s1Pickup, s2Pickup},
              {itemRecycle_1, itemRecycle_2, itemRecycle_3, itemS1, itemS2});
    initQuests();
    initViews();
    initLoops();
    initSwappers();
    initBoards();
    initBirds();
    alien_4->usable = false;
    // The tonac pairs start on the wrong sides, with the middle slot free.
    setPosition(moveMeTonac_3, empMoveLine_07->position());
    setPosition(moveMeTonac_4, empMoveLine_06->position());
    setPosition(moveMeTonac_2, empMoveLine_09->position());
    setPosition(moveMeTonac_1, empMoveLine_10->position());
    makeUnusable({alien_8, cat24Zoom});
}

// Hint order. The two battery pieces' hints each wait for the other piece, as the level always had them.
void Level25::initQuests() {
    registerQuests({"camCat1", "alien_1"});
    registerQuest("recPickup1", {camCat5, prefCamNoItem(camCat3, itemRecycle_1)});
    registerQuest("recPickup2", {camCat6, prefCamNoItem(camCat3, itemRecycle_2)});
    registerQuest("recPickup3", {camCat8, prefCamNoItem(camCat3, itemRecycle_3)});
    registerQuest("useTrash", {camCat3});
    registerQuests({"alien_2"});
    registerPuzzleQuests(camCat19, "openTopDoor", "alien_9");
    registerQuest("s2Pickup", {camCat25, prefCamNoItem(camCat26, itemS1)});
    registerQuest("s1Pickup", {camCat27, prefCamNoItem(camCat26, itemS2)});
    registerPuzzleQuests(camCat26, "solveSwappersDown", "alien_10");
    registerQuest("camCat16");
    registerQuest("pipesSolve", {camCat16});
    registerQuests({"camCat17", "alien_5"});
    registerPuzzleQuests(camCat18, "laserSolve", "alien_6");
    registerQuest("camCat21");
    registerQuest("openChimney", {camCat21});
    registerQuest("solveChimney", {camCat20, camCat22});
    registerQuest("alien_7");
    registerQuest("downDoor", {camCat10, camCat11, camCat12, camCat13});
    registerQuest("alien_3");
    registerPuzzleQuests(camCat14, "solveTop", "alien_4");
    registerQuest("camCat23");
    registerQuest("openCamera", {camCat23});
    registerQuest("solveCamera", {camCat23});
    registerQuest("alien_8");
}

// The order is part of the save format. `camCat9` has no view.
void Level25::initViews() {
    registerZoomAreas({
        {cat1Zoom, camCat1},   {cat3Zoom, camCat3},   {cat5Zoom, camCat5},   {cat6Zoom, camCat6},
        {cat7Zoom, camCat7},   {cat8Zoom, camCat8},   {cat10Zoom, camCat10}, {cat11Zoom, camCat11},
        {cat12Zoom, camCat12}, {cat13Zoom, camCat13}, {cat14Zoom, camCat14}, {cat15Zoom, camCat15},
        {cat16Zoom, camCat16}, {cat17Zoom, camCat17}, {cat18Zoom, camCat18}, {cat19Zoom, camCat19},
        {cat20Zoom, camCat20}, {cat21Zoom, camCat21}, {cat22Zoom, camCat22}, {cat23Zoom, camCat23},
        {cat24Zoom, camCat24}, {cat25Zoom, camCat25}, {cat26Zoom, camCat26}, {cat27Zoom, camCat27},
        {cat28Zoom, camCat28}, {cat29Zoom, camCat29}, {cat30Zoom, camCat30},
    });
}

void Level25::initLoops() {
    box2Vis->visible = false;
    for (auto* part : {box2Vis, boxFly, comeAllStuff, empHelper, doorFront, boxSmaller, engines, hookPlay})
        playLoop(part, BOX_FLIGHT);
    playLoop(rotoKotao, WATER_WHEEL);
    playLoop(signAuto, SIGN_DRIFT);
    playLoop(motoric, MOTOR);
    cat20Zoom->usable = false;
    for (auto* link : hList) playLoop(link, HOOK_SWING);
    for (auto* fan : fanList) playLoop(fan, FAN_SPEED);
}

void Level25::initSwappers() {
    doorSwap = SwapPuzzle(doorSwappers_List);
    doorSwap.customSolution = true;
    doorSwap.pushOutMultiplier = PUSH_OUT;
    doorRotos->current = TURNED_HALF;
    registerHotspots(doorRotos, ROTOR_DETENTS, CIRCULAR, 1);
    alien_3->usable = false;

    makeInvisible({swappersElectric_04, swappersElectric_07});
    swapElectric = SwapPuzzle({swappersElectric_01, swappersElectric_02, swappersElectric_03, swapClick_1,
                               swappersElectric_05, swappersElectric_06, swapClick_2, swappersElectric_08,
                               swappersElectric_09, swappersElectric_10});
    swapElectric.pushOutMultiplier = PUSH_OUT;
    swapElectric.customSolution = true;
    makeUnusable({alien_10, cat15Zoom});
}

void Level25::initBoards() {
    for (auto* valve : stopWater_List) registerHotspots(valve, VALVE_DETENTS, CIRCULAR, 1);
    alien_5->usable = false;

    makeInvisible({recyclePlaced_1, recyclePlaced_2, recyclePlaced_3});
    makeUnusable({alien_2, alien_9, cat8Zoom});
    cat25Zoom->usable = true;

    for (auto* rotor : snakeRoters_List) registerHotspots(rotor, ROTOR_DETENTS, CIRCULAR, 1);
    makeUnusable({recPickup3, s2Pickup, cat22Zoom, alien_7});

    registerHotspots(rotosWhite, ROTOR_DETENTS, CIRCULAR, 1);
    setPosition(moverSolo, empjoPath_01->position());

    for (auto* rotor : catRotos_List) registerHotspots(rotor, ROTOR_DETENTS, CIRCULAR, 1);
    catRotos_2->current = TURNED_HALF;
    catRotos_3->current = TURNED_HALF;
    alien_6->usable = false;

    makeInvisible(trueLever_List);
}

// Each slot is made where its piece stands in the scene, and rides with the board.
void Level25::initBirds() {
    for (int i = 0; i < factory::BIRD_SLOTS; ++i) {
        Object* slot = scene().create("emptyMovers" + std::to_string(i));
        slot->setPosition(birdMovers_List[i]->position());
        slot->setParent(birdieRiser->object());
        emptyMovers[i] = slot;
        correctPositions[i] = slot->position();
    }
    for (const auto& [piece, slot] : BIRD_SCRAMBLE)
        setPosition(birdMovers_List[piece], correctPositions[slot]);
}

void Level25::saveProgress(LevelProgressNew& snapshot) {
    snapshot.swipeUsable25 = swipeUsable;
    snapshot.swipeMoveCount = swipeMoveCount;
    snapshot.resetInput = resetInput;
    snapshot.rotorTotalDiff1 = rotorTotalDiff1;
    snapshot.rotorTotalDiff2 = rotorTotalDiff2;
    snapshot.moversMoving = moversMoving;
    snapshot.tonacMoving = tonacMoving;
}

// A snapshot keeps no tween and no timer. A move that was under way when it was taken is undone or finished
// here, since nothing would ever clear its flag; and both swappers count their last swap as done, so that an
// arrangement restored in order is judged at once.
//
// A swapper still to be solved has its pieces put down on their nearest free slots, in case one was saved
// lifted. The swappers are not left to the controller for this: they judge themselves, so their pieces stay
// usable once solved, and an opened door has carried them away from the slots that they were made on.
void Level25::loadProgress(const LevelProgressNew& snapshot) {
    swipeUsable = snapshot.swipeUsable25;
    if (factory::isValidMoveCount(snapshot.swipeMoveCount)) swipeMoveCount = snapshot.swipeMoveCount;
    resetInput = snapshot.resetInput;
    rotorTotalDiff1 = snapshot.rotorTotalDiff1;
    rotorTotalDiff2 = snapshot.rotorTotalDiff2;
    moversMoving = snapshot.moversMoving;
    tonacMoving = snapshot.tonacMoving;

    if (!alien_3->usable) bringToRest(doorSwap);
    if (!alien_10->usable) bringToRest(swapElectric);
    doorSwap.timer = factory::SWAP_DONE;
    swapElectric.timer = factory::SWAP_DONE;

    if (!alien_7->usable && (!swipeUsable || swipeMoveCount == factory::BATTERY_LIGHTS)) restartChimney();
    if (moversMoving && !alien_4->usable) settleBirds();
    if (tonacMoving && openControl->current == 0) settleTonac();
}

void Level25::processEvent() {
    if (!inKidsMode()) {
        doorsPuzzles();
        lowerDoorViews();
        swappersElectric();
        kotaoPuzzle();
        recycledPuzzle();
        lockRotatorInteraction();
        rotatorSlider();
        swipeSaRukom();
        laserPuzzle();
        trueFalseSwitchPuzzle();
        birdMoversPuzzle();
        tonacPuzzle();
        cameraPuzzle();
    }
    postcardRules();
    flyingBox();
    tapToys();
    registerHotspots(rotos_1, 2, CIRCULAR, 1);
    registerHotspots(rotos_2, 2, CIRCULAR, 1);
}

// The four views of the lower doors nest: from inside one, only the views further in can be opened.
void Level25::lowerDoorViews() {
    cat13Zoom->usable = !isZoomedTo({cat13Zoom, cat11Zoom, cat10Zoom});
    cat10Zoom->usable = !isZoomedTo({cat10Zoom, cat11Zoom});
    cat12Zoom->usable = !isZoomedTo({cat12Zoom, cat11Zoom, cat10Zoom});
    cat11Zoom->usable = !isZoomedTo({cat11Zoom, cat10Zoom});
}

void Level25::postcardRules() {
    closeOnceTaken(cat30Zoom, post_tokyo11);
    closeOnceTaken(cat29Zoom, post_tokyo10);
    closeOnceTaken(cat28Zoom, post_tokyo12);
}

void Level25::flyingBox() {
    const float helper = empHelper->current;
    if (helper > BOX_SWAP && !box2Vis->visible) {
        box2Vis->visible = true;
        boxFly->visible = false;
    }
    if (helper < BOX_SWAP && !boxFly->visible) {
        box2Vis->visible = false;
        boxFly->visible = true;
    }
    if (box2Vis->current > BOX_GONE && box2Vis->visible) box2Vis->visible = false;
}

// Each board falls once.
void Level25::tapToys() {
    playEachOnceOnTap(daskica_List, PLANK_SPEED);
}

void Level25::setupKidsMode() {
    cat5Zoom->usable = false;
    catRotos_1->current = TURNED_HALF;
    catRotos_4->current = TURNED_HALF;
    catRotos_2->current = 0;
    catRotos_3->current = 0;

    setCurrents({chimneyRiser, chimneyDoorSmall, sevenDoor}, 1);
    makeUnusable({cat21Zoom, cat19Zoom});
    cat22Zoom->usable = true;
    setCurrents({doorSecond_1, doorSecond_2, doorSecond_3}, 1);

    freezeFlyingBox();

    cat23Zoom->usable = false;
    setCurrents({DoorsUp, DoorsDown}, 1);
    makeUnusable({cat13Zoom, cat10Zoom, cat11Zoom});
    cat12Zoom->usable = true;
    setCurrents(openCat2_List, 1);

    setCurrents({batteryDoor, goTop}, 1);
    if (kotaoParticles) kotaoParticles->setActive(false);
    OpenTopDoors->current = 1;

    cat16Zoom->usable = false;
    boxRiser->current = 1;
    makeUnusable({cat7Zoom, cat8Zoom, cat20Zoom});
    birdieRiser->current = 1;
    cat14Zoom->usable = false;
    cat15Zoom->usable = true;
    makeUnusable({cat6Zoom, cat27Zoom});
}

// The rig stops with the box open before `camCat24`, in kids mode as when the lever is touched.
void Level25::freezeFlyingBox() {
    constexpr float FROZEN = 0.73f;
    play(joyStick2);
    joyStick2->usable = false;
    boxSmaller->current = FROZEN;
    cat24Zoom->usable = true;
    stopAt(box2Vis, 1);
    stopAt(empHelper, 1);
    stopAt(boxFly, 0);
    comeAllStuff->visible = false;
    play(boxGlassOpen);
    alien_8->usable = true;
    hookPlay->visible = false;
    hookPlay->current = FROZEN;
    stopAt(doorFront, FROZEN);
    stopAt(boxSmaller, FROZEN);
    for (auto* link : hList) stopAt(link, FROZEN);
}

}  // namespace tambrel
