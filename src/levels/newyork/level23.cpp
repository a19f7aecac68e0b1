#include "levels/newyork/level23.h"

#include "engine/math/random.h"
#include "engine/render/line_renderer.h"
#include "level/puzzles/free_slots.h"

namespace tambrel {
namespace {

constexpr float AIR_CONDITIONER_SPEED = 2;
constexpr float BALLOON_SWAY_SPEED = 0.3f;
constexpr int SLIDER_NOTCHES = 9;
constexpr int ROOF_DIAL_DETENTS = 8;
constexpr int ROTATOR_DETENTS = 12;
// As the rotators' detents are spaced in single precision.
constexpr float ROTATOR_STEP = 0.0833333358f;
constexpr int TABLE_DETENTS = 2;
constexpr float PUSH_OUT = 5;
constexpr float GRILLE_OPEN = 0.6f;

}  // namespace

void Level23::describe(Fields& fields) {
    Level::describe(fields);
    fields("clouds", clouds);
    fields("cloudsTop", cloudsTop);
}

void Level23::init() {
    for (Element* outside : {oblaci, cat1Zoom, cat2Zoom}) outside->object()->setParent(levelGO);
    initItems({phoneCoin, pickupLamp, eye1Pickup, eye2Pickup, pickupCoin2, keyPickup},
              {itemCoin, itemLamp, itemEye1, itemEye2, itemCoin2, itemDoorKey});
    initQuests();
    initViews();
    for (auto* conditioner : klimaSmallList) playLoop(conditioner, AIR_CONDITIONER_SPEED);
    playLoop(okretac2);
    playLoop(playBalon, BALLOON_SWAY_SPEED);
    followZoomElements.push_back(cat26Zoom);
    if (cloudsTop) cloudsTop->play();
    telescopeLaser = teleras_5->object()->getInChildren<LineRenderer>();
    if (telescopeLaser) telescopeLaser->object()->setActive(false);
    // The eagle is shuffled before the dials draw their starts, and the plate after them.
    eagleSwapper = SwapPuzzle(eagleSwap_List, true);
    eagleSwapper.customSolution = true;
    eagleSwapper.pushOutMultiplier = PUSH_OUT;
    registerPuzzle(eagleSwapper);
    initStartFlags();
    initRandomStarts();
    initBoards();
}

void Level23::initQuests() {
    registerQuests({"camCat3", "alien_1"});
    registerPuzzleQuests(camCat7, "solveThreeSymbols", "alien_3");
    registerQuest("camCat5");
    registerQuest("phoneCoin", {camCat5, prefCamNoItem(camCat4, itemCoin)});
    registerPuzzleQuests(camCat4, "solvePhoneBook", "alien_2");
    registerPuzzleQuests(camCat17, "rotateThree", "alien_5");
    registerPuzzleQuests(camCat34, "singleSlider", "alien_10");
    registerQuest("camCat9");
    registerQuest("pickupLamp", {camCat9, prefCamNoItem(camCat8, itemLamp)});
    registerQuest("camCat13");
    registerQuest("eye1Pickup", {camCat13, prefCamNoItem(camCat12, itemEye1)});
    registerQuest("camCat14");
    registerQuest("eye2Pickup", {camCat14, prefCamNoItem(camCat12, itemEye2)});
    registerQuest("camCat8");
    registerQuest("openMiddle", {camCat12});
    registerQuest("openTwoSliders", {camCat10, camCat11});
    registerQuest("alien_4");
    registerQuest("keyPickup", {camCat16, prefCamNoItem(camCat29, itemDoorKey)});
    registerQuest("pickupCoin2", {camCat27, prefCamNoItem(camCat26, itemCoin2)});
    registerQuest("camCat23");
    registerQuest("solveTopButton", {camCat24, camCat25});
    registerQuests({"alien_6", "openTop", "getBaloon"});
    registerQuest("alien_7", {camCat28});
    registerQuest("alien_8", {camCat29});
}

// Area N has the camera of its number.
void Level23::initViews() {
    const std::array areas{cat1Zoom,  cat2Zoom,  cat3Zoom,  cat4Zoom,  cat5Zoom,  cat6Zoom,  cat7Zoom,
                           cat8Zoom,  cat9Zoom,  cat10Zoom, cat11Zoom, cat12Zoom, cat13Zoom, cat14Zoom,
                           cat15Zoom, cat16Zoom, cat17Zoom, cat18Zoom, cat19Zoom, cat20Zoom, cat21Zoom,
                           cat22Zoom, cat23Zoom, cat24Zoom, cat25Zoom, cat26Zoom, cat27Zoom, cat28Zoom,
                           cat29Zoom, cat30Zoom, cat31Zoom, cat32Zoom, cat33Zoom, cat34Zoom};
    for (std::size_t i = 0; i < areas.size(); ++i) registerZoomArea(areas[i], camCatList[i]);
}

void Level23::initStartFlags() {
    makeUnusable({keyPickup, cat2Zoom, cat6Zoom, cat12Zoom, cat15Zoom, cat16Zoom, cat24Zoom, cat25Zoom,
                  cat28Zoom, cat29Zoom, cat18Zoom, alien_4, phoneCoin, leverPlaced, placeKeyHere, post_ny12});
    makeInvisible(
        {oblaci, lampPlaced, catStatue, eye2Placed, eye1Placed, coin2Placed, keyPlaced, coinPlaced});
    lampPlaced->circular = true;

    for (auto* slider : slidoList) registerHotspots(slider, SLIDER_NOTCHES, !CIRCULAR, 1);
    makeUnusable({cat11Zoom, cat10Zoom, slido1, slido2});
    telescopeDown->circular = true;

    makeInvisible(wrongNumbers_List);
    makeInvisible(okAnswer_List);
    phoneLock.clear(phoneKeypad());

    alien_5->usable = false;
    registerHotspots(snakeRotos, TABLE_DETENTS, CIRCULAR, 1);
    alien_10->usable = false;
    snakeRotos->area = snakeRotosClick;
    makeUnusable({placeEye1, placeEye2});

    makeUnusable({rotateCircler, buttonOpener});
    likoviUsable = true;
    makeUnusable({alien_3, rotateTele});

    for (auto* glow : selectSwappers_List) {
        animateEmission(glow);
        glow->current = 0;
    }
    swapperUsable = true;
    alien_9->usable = false;

    makeUnusable({alien_6, alien_8});
    for (auto* glow : glowersRounderOner_List) {
        animateEmission(glow);
        glow->current = 0;
    }
    alien_2->usable = false;
}

// Each dial starts on a detent other than its solution; a dial that a restore will pose keeps its pose.
void Level23::initRandomStarts() {
    for (auto* dial : topTrisRots_List) {
        registerHotspots(dial, ROOF_DIAL_DETENTS, CIRCULAR, 1);
        while (dial->current == 0)
            dial->current = static_cast<float>(Random::range(0, ROOF_DIAL_DETENTS)) / ROOF_DIAL_DETENTS;
    }
    for (auto* dial : rotatorsTriple_List) {
        registerHotspots(dial, ROTATOR_DETENTS, CIRCULAR, 1);
        while (dial->current == 0)
            dial->current = static_cast<float>(Random::range(0, ROTATOR_DETENTS)) * ROTATOR_STEP;
    }
}

// The plate and the panel are measured while the scene shows them solved.
void Level23::initBoards() {
    // The plate rides on the ground floor, so a restore finds its slots in the plate's frame, not the
    // world's; it is brought to rest in `restoreCirclePlate`.
    const Object* plate = rounderBigerEmptier->object();
    circleSlots.clear();
    for (const Element* piece : circlers_List)
        circleSlots.push_back(plate->inverseTransformPoint(piece->position()));
    circleSwapper = SwapPuzzle(circlers_List, false);
    circleSwapper.pushOutMultiplier = PUSH_OUT;

    swapperStartPositions.clear();
    for (const Element* tile : swapersScarps_List)
        swapperStartPositions.push_back(tile->object()->localPosition());
    const auto exchange = [](Element* a, Element* b) {
        const Vec3 there = a->object()->localPosition();
        a->object()->setLocalPosition(b->object()->localPosition());
        b->object()->setLocalPosition(there);
    };
    exchange(swapersScarps_1, swapersScarps_4);
    exchange(swapersScarps_3, swapersScarps_5);
}

void Level23::saveProgress(LevelProgressNew& snapshot) {
    snapshot.inputNumber23 = phoneLock.entry;
    phoneLock.markInSnapshot();
    snapshot.resetInputTimer23 = phoneLock.sinceJudged;
    snapshot.snakeCurrentPoint = snakeCurrentPoint;
    snapshot.likoviUsable = likoviUsable;
    snapshot.likoviMoveMade = likoviMoveMade;
    snapshot.swapPuzzleSelected1 = panel.first;
    snapshot.swapPuzzleSelected2 = panel.second;
    snapshot.firstLocked = panel.locked;
    snapshot.swapperUsable = swapperUsable;
}

// A snapshot keeps no tween: a block, a tile or a piece taken on its way is brought to rest here, and what
// its tween would have set is set. Values that no play could give keep what `init` gave.
void Level23::loadProgress(const LevelProgressNew& snapshot) {
    // The entry is the snapshot's own again. A full one was about to be judged and cleared; the display's
    // segments were not saved with it, so they are drawn from it.
    if (skyscraper::isValidEntry(snapshot.inputNumber23)) {
        snapshot.inputNumber23.copyTo(phoneLock.entry);
        phoneLock.markInSnapshot();
        phoneLock.redraw(phoneKeypad());
    }
    phoneLock.sinceJudged = snapshot.resetInputTimer23;
    if (isWithin(snapshot.snakeCurrentPoint, 0, skyscraper::SNAKE_POINTS - 1))
        snakeCurrentPoint = snapshot.snakeCurrentPoint;

    // The block's slide was not saved.
    likoviUsable = true;
    likoviMoveMade = snapshot.likoviMoveMade;
    putOnNearestFreeSlots(sliders_List, empPath_List);
    if (!alien_3->usable) endOfLikoviMove();

    if (isWithin(snapshot.swapPuzzleSelected1, 0, skyscraper::PANEL_SLOTS - 1))
        panel.first = snapshot.swapPuzzleSelected1;
    if (isWithin(snapshot.swapPuzzleSelected2, 0, skyscraper::PANEL_SLOTS - 1))
        panel.second = snapshot.swapPuzzleSelected2;
    panel.locked = snapshot.firstLocked;
    swapperUsable = snapshot.swapperUsable;
    if (!swapperUsable) restorePanel();

    restoreCirclePlate();
    if (solvedEagleGo->current == 0 && eagleInOrder()) eagleSwapper.finished = true;

    // The beam is no element, and the coin that lit it is spent.
    if (telescopeLaser && coin2Placed->visible && rotateTele->usable)
        telescopeLaser->object()->setActive(true);
}

void Level23::processEvent() {
    moveScraper();
    if (!inKidsMode()) {
        cat13Zoom->usable = !isZoomedTo({cat13Zoom, cat8Zoom});
        cat14Zoom->usable = !isZoomedTo({cat14Zoom, cat19Zoom, cat20Zoom});

        phoneBooth();
        eagleStatue();
        eagleSwapperPuzzle();
        openTopPuzzle();
        swapperWindows();
        telescopePuzzle();
        hotBaloon();
        tripleRotators();
        snakePuzzle();
        circleSwapperPuzzle();
        likoviSliders();
        buttonsSwapPuzzle();
        if (focused == resetkaSecret) dragLinear(resetkaSecret);
        phoneLock.keepInSnapshot(*this);
    }
    postcardRules();
}

// The postcards' views shut once their cards are taken; the grille swings open by itself once drawn past
// its catch.
void Level23::postcardRules() {
    closeOnceTaken(cat32Zoom, post_ny10);
    closeOnceTaken(cat33Zoom, post_ny11);
    if (resetkaSecret->current > GRILLE_OPEN && focused != resetkaSecret) {
        play(resetkaSecret, 1, 1);
        resetkaSecret->usable = false;
        post_ny12->usable = true;
    }
}

void Level23::setupKidsMode() {
    setCurrents({cat5Door, rounderBigerEmptier, likoviDoor, lift3, snakeBigDoor, empBooth, openBottomScraper,
                 catDoor1, riserTop, topWindows, bars, comeBalon, openLockDoor},
                1);
    makeUsable({cat18Zoom, cat6Zoom, cat15Zoom, cat24Zoom, cat28Zoom, cat29Zoom});
    makeUnusable({cat17Zoom, cat4Zoom, cat12Zoom, cat16Zoom, cat10Zoom, cat11Zoom, cat8Zoom, cat22Zoom,
                  cat13Zoom, cat23Zoom, cat26Zoom, cat5Zoom, cat31Zoom, cat9Zoom, cat21Zoom, cat19Zoom,
                  cat20Zoom});
    catStatue->visible = true;
    liveEagle->visible = false;
}

}  // namespace tambrel
