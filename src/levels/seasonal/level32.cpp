/*
 * Brings the level's scene to its starting pose, hands control to the puzzles and moves their
 * state into and out of snapshots. `init` pairs pickups with items, registers hints and views,
 * then wires the boards. From then on `processEvent` calls the puzzle steps in a fixed order, and
 * they work on the elements and arrays prepared here. Kids mode lays a solved pose over that
 * start, so it depends on `init` having run first. A load puts the saved values back before it
 * adjusts the scene to them.
 */
#include "levels/seasonal/level32.h"

#include "engine/math/rotation.h"
#include "engine/render/renderer.h"

namespace tambrel {
namespace {

using namespace waterTown;

// How far along its animation, from 0 to 1, a drag has to bring the window before it snaps to the
// end.
constexpr float WINDOW_SNAP = 0.9f;
constexpr Vec3 UPRIGHT_GONG_CAT{270, 90, 90};

}  // namespace

void Level32::describe(Fields& fields) {
    Level::describe(fields);
    fields("smokeParticle", smokeParticle);
}

void Level32::init() {
    // The two lists are matched by position, and the first two names cross: `p7ball` gives
    // `itemYing`, while `ying1item` gives `itemYang`.
    initItems({p7ball, ying1item, magicstaffs, p6fireworks, toolspickup},
              {itemYing, itemYang, itemStaff, itemFireworks, itemTools});
    bridgeParents.fill(NONE);
    initQuests();
    initViews();
    initFlags();
    initGate();
    makeUnusable({cat32Zoom, cat33Zoom});
    initShip();
    initGong();
    initDials();
    initBoards();
}

// Hint order: a view, then what it holds.
void Level32::initQuests() {
    registerQuests({"camCat4"});
    registerQuest("alien_5", {camCat4});
    registerQuests({"camCat6"});
    // A pickup's quest can also name the view that comes next, tied to the item it gives.
    // `ying1item` gives `itemYang`, so it lists `camCat23`, which is the next quest registered.
    // Keep these items in step with the pairs in `init`.
    registerQuest("ying1item", {camCat6, prefCamNoItem(camCat23, itemYang)});
    registerQuests({"camCat23"});
    registerQuest("p7ball", {camCat23, prefCamNoItem(camCat15, itemYing)});
    registerQuests({"camCat15"});
    registerQuest("solveYang", {camCat15});
    registerQuests({"camCat11"});
    registerQuest("p6fireworks", {camCat11, prefCamNoItem(camCat14, itemFireworks)});
    registerQuests({"camCat14"});
    registerQuest("solveT", {camCat14});
    registerQuests({"alien_9", "camCat25"});
    registerQuest("fireFireworks", {camCat25});
    registerQuests({"camCat8"});
    registerQuest("solve125", {camCat8});
    registerQuests({"alien_3", "camCat5"});
    registerQuest("solveElevator", {camCat5});
    registerQuests({"alien_7", "camCat1"});
    registerQuest("hintDown", {camCat1});
    registerQuests({"camCat22"});
    registerQuest("write4Numbrs", {camCat22});
    registerQuests({"alien_2", "camCat19"});
    registerQuest("magicstaffs", {camCat19, prefCamNoItem(camCat27, itemStaff)});
    registerQuests({"camCat27"});
    registerQuest("alien_4", {camCat27});
    registerQuests({"camCat9"});
    registerQuest("openShip", {camCat9});
    registerQuests({"camCat2"});
    registerQuest("openBell", {camCat2});
    registerQuest("alien_6", {camCat2});
    registerQuests({"camCat33"});
    registerQuest("shipPuzzle", {camCat33});
    registerQuests({"alien_8", "toolspickup", "camCat20"});
    registerQuest("alien_10", {camCat20});
    registerQuests({"camCat18"});
    registerQuest("openDoor", {camCat18});
    registerQuest("alien_1", {camCat18});
}

// The order is part of the save format.
void Level32::initViews() {
    // The list is not in numeric order: `cat11Zoom` follows `cat23Zoom`. Sorting it, or putting an
    // entry in the middle, would shift the places of those behind it.
    registerZoomAreas({
        {cat1Zoom, camCat1},   {cat2Zoom, camCat2},           {cat4Zoom, camCat4},   {cat5Zoom, camCat5},
        {cat6Zoom, camCat6},   {cat7Zoom, camCat7},           {cat8Zoom, camCat8},   {cat9Zoom, camCat9},
        {cat10Zoom, camCat10}, {cat12Zoom, camCat12},         {cat13Zoom, camCat13}, {cat14Zoom, camCat14},
        {cat15Zoom, camCat15}, {cat16Zoom, camCat16},         {cat17Zoom, camCat17}, {cat18Zoom, camCat18},
        {cat19Zoom, camCat19}, {cat20Zoom, camCat20},         {cat21Zoom, camCat21}, {cat22Zoom, camCat22},
        {cat23Zoom, camCat23}, {cat11Zoom, camCat11},         {cat24Zoom, camCat24}, {cat25Zoom, camCat25},
        {cat27Zoom, camCat27}, {cat29Zoom, camCat29},         {cat30Zoom, camCat30}, {cat32Zoom, camCat32},
        {cat33Zoom, camCat33}, {fireworksZoom, camfireworks}, {hal1Zoom, camHal1},   {hal2Zoom, camHal2},
        {hal3Zoom, camHal3},
    });
}

// What waits for a puzzle, and what appears later.
void Level32::initFlags() {
    makeUnusable({cat17Zoom, alien_2, p7ball});
    makeInvisible({magicstaff, pzlpiece1, pzlpiece2, rocketfire1, rocketfire2, gongstick1anim, tools1_1,
                   tools1_2, tools2_1, tools2_2});
    cat21Zoom->usable = false;
    itemGongStick->visible = false;
    cat10Zoom->usable = false;
}

// The tokens start where the scene puts them.
void Level32::initGate() {
    // Starting from a fresh puzzle drops whatever an earlier setup left in the fields not set
    // below. Registration comes last, once the fields are filled in.
    bigDoorSwipe = SwipePuzzle();
    bigDoorSwipe.sliders = p8tokens_List;
    bigDoorSwipe.points = emptp8s_List;
    bigDoorSwipe.width = GATE_WIDTH;
    bigDoorSwipe.requiredSliders = {0, 1, 2, 3, 4, 5};
    bigDoorSwipe.correctPositions = GATE_GOAL;
    bigDoorSwipe.shuffle = false;
    bigDoorSwipe.blockedPaths = GATE_WALLS;
    registerPuzzle(bigDoorSwipe);
}

// The ship's lock and its planks.
void Level32::initShip() {
    registerHotspots(i1rot_1, LOCK_DETENTS + 1);
    i1rot_1->circular = true;
    alien_8->usable = false;

    shipdaske_1->area = shiparrowanim;
    gongstick2->visible = false;
    shiparrowanim->visible = false;
    // The planks start at the end of their animations, not at the beginning.
    setCurrents(shipdaske_List, 1);
    shipplahta1->current = 1;
}

// The gong and its cat, then the donut posts.
void Level32::initGong() {
    registerHotspots(gongrot1, GONG_DETENTS + 1);
    gongrot1->circular = true;
    for (auto* light : gonglights_List) animateEmission(light);

    alien_6->usable = false;
    alien_6->object()->setLocalRotation(euler(UPRIGHT_GONG_CAT));
    gongbtn->area = putchina_2;
    gongbtnholder->usable = false;

    makeUnusable({placeColumn_1, placeColumn_2, placeColumn_3});
    // Kids mode takes these three tiles out of use again.
    makeUsable({p4tile_1, p4tile_2, p4tile_3});
    // One row of four points for each post. Counting from 0, place k of row r is point 4r + k + 1,
    // so row 1, place 0 is `p4empt_5`.
    donutsPoints = {{{p4empt_1, p4empt_2, p4empt_3, p4empt_4},
                     {p4empt_5, p4empt_6, p4empt_7, p4empt_8},
                     {p4empt_9, p4empt_10, p4empt_11, p4empt_12}}};
}

// Each dial gets one detent more than it has stops; made circular, the last one is the first. Then the
// cannon's button, which waits for the fireworks.
void Level32::initDials() {
    for (auto* dial : coden_List) {
        registerHotspots(dial, BALCONY_DETENTS + 1);
        // A dial with eight stops, for example, has detents 0 to 8, and turning it to 8 is the
        // same as turning it to 0. Code that compares detents has to treat those two as one.
        dial->circular = true;
    }
    for (auto* dial : chinaCode_List) {
        registerHotspots(dial, HOLDER_DETENTS + 1);
        dial->circular = true;
    }
    for (auto* dial : p7rotator_List) {
        registerHotspots(dial, SHAPE_DETENTS + 1);
        dial->circular = true;
    }

    cat24Zoom->usable = false;
    animateEmission(telescopebtnanim);
    telescopebtnanim->current = 0;
    emptbtnanim->area = telescopebtnanim;
    emptbtnanim->usable = false;
}

// The lights-out, the bridge, the coin, the snake, the tiles and the statue.
void Level32::initBoards() {
    for (int i = 0; i < LIGHTS; ++i) {
        animateEmission(p1btns_List[i]);
        emptp1_List[i]->area = p1btns_List[i];
        // The stored state, the touch element and the button start alike at 1. A change to the
        // starting pattern has to reach all three, since only `bulbStates` goes into the snapshot
        // from here.
        bulbStates[i] = 1;
        emptp1_List[i]->current = 1;
        p1btns_List[i]->current = 1;
    }
    alien_1->usable = false;
    cat18Zoom->visible = false;

    // The array records in a form that can be saved what the scene holds as parent links. The two
    // `setParent` calls hang tile 4 on lift 1 and tile 1 on lift 2, and must agree with the
    // starting array.
    bridgeParents = BRIDGE_START_PARENTS;
    p9tiles_4->object()->setParent(p9lift_1->object());
    p9tiles_1->object()->setParent(p9lift_2->object());

    makeUnusable({alien_7, alien_3});
    for (auto* light : p5lights_List) animateEmission(light);
    // The spacing is measured between two markers in the scene, so moving either of them changes
    // it without a constant to edit.
    fieldDistance = glm::distance(p5empts_01->position(), p5empts_02->position());
    ying1item->usable = false;
    p5lights_10->current = 1;
    p5holder2->usable = false;

    // The positions are set and the cells put back to 0 before `showSnake` runs, so it begins from
    // a known board.
    snakePositions = SNAKE_START;
    for (auto* cell : p6token_List) {
        animateEmission(cell);
        cell->current = 0;
    }
    showSnake();
    p6fireworks->usable = false;
    cat29Zoom->usable = false;

    for (int i = 0; i < MATCH_TILES; ++i) {
        animateEmission(p10tiles_List[i]);
        p10empts_List[i]->area = p10tiles_List[i];
    }

    // The particle is optional, hence the check. The scale is multiplied, not set, so this may run
    // only once per scene object: with a `levelScale` of 2, a second pass would leave it four
    // times its size.
    if (smokeParticle) smokeParticle->setLocalScale(smokeParticle->localScale() * levelScale);
    makeInvisible({alien_10});
    makeUnusable({alien_10, alien_9, p6holder, cat11Zoom, cat12Zoom, cat13Zoom, cat14Zoom});
}

// Copies the puzzle state kept in members of the level. A new member of this kind needs a line
// here and its counterpart in `restoreExtras`.
void Level32::saveProgress(LevelProgressNew& snapshot) {
    snapshot.selectedDonut = selectedDonut;
    snapshot.bulbStates = bulbStates;
    snapshot.br1Goal = br1Goal;
    snapshot.br2Goal = br2Goal;
    snapshot.snakePositions = snakePositions;
    snapshot.startOnce = startOnce;
    snapshot.bridgeParents = bridgeParents;
}

void Level32::loadProgress(const LevelProgressNew& snapshot) {
    // This has to come first: seating the tiles before `bridgeParents` is back would use the
    // starting layout that `init` left.
    restoreExtras(snapshot);
    seatBridgeTiles();
    settleStatue();
    settleCoin();
}

// Puzzles run in kids mode too, over the solved pose.
void Level32::processEvent() {
    // No step is skipped here once its puzzle is solved, so each has to cope with being called
    // again afterwards.
    gateTokens();
    shipDeparture();
    shipLock();

    krugPuzzla();
    donutsPuzzle();
    code4();
    codeShapes();
    code3();
    getCloud();
    bulbs();
    drawBridge();
    moveTillEnd();
    snake();
    matchButtons();
    destroyStatue();

    // The window can be pushed open; nothing waits for it.
    dragSnapToEnd(windowsanim_3, WINDOW_SNAP);
    fireworks();
    animateEmission(p9btn_1);
    animateEmission(p9btn_2);
    p9BtnEmpty1->area = p9btn_1;
    p9BtnEmpty2->area = p9btn_2;
    yinYang();
    lightsDoor();
}

// Passes its own tolerance of 0.01 in place of the default that `closeEnough` has.
bool Level32::isNear(const Element* a, const Element* b) const {
    return closeEnough(a, b, 0.01f);
}

// Undoes part of `init`: `cat14Zoom`, `cat17Zoom`, `cat29Zoom` and `cat33Zoom` are shut there and
// opened here, and `magicstaff` is hidden there and shown here. Run the other way round, `init`
// would close them again.
void Level32::setupKidsMode() {
    windowsanim_3->current = 1;
    cat29Zoom->usable = true;
    makeUnusable({cat7Zoom, cat1Zoom, cat23Zoom, cat25Zoom, cat30Zoom, cat27Zoom, gongrot});
    // A `current` of 1 is the end of an animation, so these stand open at once without being
    // played.
    setCurrents({windanim, emptp5outer, gongcircle, emptp1holder, emptholderp3, balconydoor, kat3_roof,
                 emptp6outer, emptp10, gate_3, ship1, empti1},
                1);
    setCurrents(keyDoors_List, 1);
    setPosition(emptcloud1, emptstf1->position());
    cat14Zoom->usable = true;
    cat9Zoom->usable = false;
    cat33Zoom->usable = true;
    magicstaff->visible = true;
    makeUnusable(
        {p7rotator_1, p7rotator_2, p7rotator_3, p4tile_1, p4tile_2, p4tile_3, cat15Zoom, hal3Zoom, hal1Zoom});
    makeUsable({cat16Zoom, cat17Zoom, cat6Zoom});
    makeUnusable({cat19Zoom, hal2Zoom});
    showStatueBurst();
    if (smokeParticle) smokeParticle->setActive(false);
}

}  // namespace tambrel
