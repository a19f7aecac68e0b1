#include "levels/greece/level18.h"

namespace tambrel {
namespace {

constexpr float MOSAIC_LIFT = 5;

// The digits count down as a dial's detents count up.
constexpr int DIAL_DETENTS = 6;
constexpr std::array VASE_CODE{1, 5, 2, 4};
constexpr float DIAL_RADIUS = 0.1f;
constexpr float DIAL_SPEED = -2;

constexpr int WHEEL_DETENTS = 4;

constexpr int BELL_DETENTS = 6;
constexpr int LEFT_BELL_DETENT = 1;
constexpr int RIGHT_BELL_DETENT = 4;

constexpr int CAGE_DETENTS = 4;
constexpr std::array CAGE_START{0.75f, 0.25f, 0.5f, 0.5f};
constexpr std::array CAGE_CODE{0, 0, 0, 0};

constexpr int DOME_DETENTS = 4;
constexpr std::array DOME_CODE{3, 1, 2, 0};

constexpr float BOLT_DRAWN = 0.7f;
constexpr float LATCH_TOLERANCE = 0.02f;

constexpr float FLAG_SPEED = -0.5f;

bool isAt(const AnimatedElement* part, std::initializer_list<float> positions) {
    return std::ranges::find(positions, part->current) != positions.end();
}

}  // namespace

void Level18::describe(Fields& fields) {
    Level::describe(fields);
    fields("dropKupola", dropKupola);
}

void Level18::init() {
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

    risersKuglice_1->area = risersKugliceKlikers_2;
    risersKuglice_2->area = risersKugliceKlikers_3;
    risersKuglice_3->area = risersKugliceKlikers_1;
    risersKuglice_4->area = risersKugliceKlikers_4;
    teglaOpener->area = clickBtnHere;
    track = {empPath9_1, empPath9_3, empPath9_2, empPath9_4, empPath9_5, empPath9_6};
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
    makeUnusable({alien_2, alien_3, alien_4, alien_5, alien_6, alien_7, alien_8, alien_9, alien_10});
    makeUnusable({post_greece8, horsePickup, keyPickup, sliderCustom});
    makeUnusable({cat2Zoom, cat4Zoom, cat5Zoom, cat6Zoom, cat7Zoom});
    makeUnusable({cat12Zoom, cat15Zoom, cat16Zoom, cat28Zoom, cat29Zoom});
}

void Level18::initDetents() {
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

// Six tiles on the church door trade places until their picture is whole.
void Level18::frontSwapperPuzzle() {
    if (alien_6->usable) return;

    updateSwapPuzzle(frontSwapper);
    if (!frontSwapper.finished) return;

    play(cat6Riser);
    play(churchMover);
    alien_6->usable = true;
    finishQuest("solveSwapper");
}

// Four dials take the digits from four vases, one of which is behind the window.
void Level18::vazaCode() {
    if (isReleased(teglaOpener) && windowOpener->current == 0) openWindow();
    if (alien_7->usable) return;

    for (auto* dial : numbers_List) rotateFacing(dial, UP, DIAL_RADIUS, DIAL_SPEED);
    const bool showsCode = std::ranges::equal(numbers_List, VASE_CODE, [](auto* dial, int digit) {
        return isAtHotspot(dial, DIAL_DETENTS - digit);
    });
    vibrateOnHotspotList(numbers_List);
    if (isOneFocused(numbers_List) || !showsCode) return;

    play(windowRiser);
    play(cat7Riser);
    alien_7->usable = true;
    finishQuest("openVaseHint");
}

void Level18::openWindow() {
    vibrate();
    play(teglaOpener);
    play(windowOpener);
    post_greece8->usable = true;

    std::vector<Element*> flight{camLerp1, camCat16};
    if (currentZoomCamera) flight.insert(flight.begin(), currentZoomCamera);
    switchZoomCamera(flight);
    cat15Zoom->usable = true;
    cat17Zoom->usable = false;
}

bool Level18::bellSliderReaches(AnimatedElement* slider, int detent) {
    dragLinear(slider);
    if (focused == slider || !isAtHotspot(slider, detent) || !slider->usable) return false;
    slider->usable = false;
    return true;
}

// The left tower turns out a cage with the key in it, which opens when its four rotators are all at 0.
void Level18::leftBell() {
    if (keyPickup->usable) return;

    if (bellSliderReaches(slidersBell_1, LEFT_BELL_DETENT)) {
        play(leftOpener);
        switchZoomCamera(camCat28);
        finishQuest("slideLeftSingle");
    }
    if (leftOpener->current == 1) moveCageParts();
    if (isOneFocused(fourtators_List) || !restOn(fourtators_List, CAGE_CODE)) return;

    play(cageDoor);
    keyPickup->usable = true;
}

// The rotators form the chain 3, 1, 2, 4 with a bar between neighbours. A bar always reaches into one of its
// two rotators and holds it, and slides only while both turn a notch to it.
void Level18::moveCageParts() {
    if (fourders_1->current == 1 && fourders_2->current == 0) rotateAbove(fourtators_1);
    if (fourders_2->current == 1 && fourders_3->current == 0) rotateAbove(fourtators_2);
    if (fourders_1->current == 0) rotateAbove(fourtators_3);
    if (fourders_3->current == 1) rotateAbove(fourtators_4);

    if (isAt(fourtators_1, {0, 0.75f}) && isAt(fourtators_3, {0.5f})) dragLinear(fourders_1);
    if (isAt(fourtators_1, {0.5f, 0.75f}) && isAt(fourtators_2, {0.5f, 0})) dragLinear(fourders_2);
    if (isAt(fourtators_4, {0}) && isAt(fourtators_2, {0.25f, 0.75f})) dragLinear(fourders_3);
}

// The right tower turns out a door, with a lock for the left one's key.
void Level18::keyInteraction() {
    if (alien_10->usable) return;

    if (bellSliderReaches(slidersBell_2, RIGHT_BELL_DETENT)) {
        play(rightOpener);
        switchZoomCamera(camCat29);
        finishQuest("slideRightSingle");
    }
    if (rightOpener->current != 1) return;

    if (checkPlaceItem(itemKey, placeKeyHere)) {
        placeKeyHere->usable = false;
        keyPlaced->visible = true;
        play(Empty);
    }
    if (Empty->current != 1 || !rotateAboveSnapToEnd(keyPlaced)) return;

    alien_10->usable = true;
    play(cat10Door);
    finishQuest("openCageCat");
}

// A handle raises the great dome. The code on its four sliders opens the statue.
void Level18::kupolaPuzzle() {
    if (alien_2->usable) return;

    if (dragSnapToEnd(kupolaOpener)) {
        zoomOutCamera();
        play(riserKupola);
        makeUsable({cat6Zoom, cat5Zoom, cat4Zoom, cat7Zoom});
        cat3Zoom->usable = false;
        finishQuest("openBigKupola");
    }
    if (riserKupola->current != 1) return;

    for (auto* slider : eyraSliders_List) dragLinear(slider);
    if (isOneFocused(eyraSliders_List) || !restOn(eyraSliders_List, DOME_CODE)) return;

    makeUsable({alien_2, cat2Zoom});
    switchZoomCamera(camCat2);
    play(catStatueOpener);
    finishQuest("solveBigKupola");
}

// Two bolts stand in the way of a latch, which stands in the way of the opener. The latch jams the second
// bolt once it has left its start.
void Level18::slidersInteraction() {
    if (alien_4->usable) return;

    if (dragSnapToEnd(slidersThing_1, BOLT_DRAWN)) sliderCustom->usable = true;
    if (focused == sliderCustom) {
        const Element* end = slidersThing_2->current > BOLT_DRAWN   ? empOneSlider_3
                             : slidersThing_1->current > BOLT_DRAWN ? empOneSlider_2
                                                                    : nullptr;
        if (end) dragFromTo(sliderCustom->object(), empOneSlider_1->position(), end->position());
    }
    if (closeEnough(sliderCustom, empOneSlider_1, LATCH_TOLERANCE)) dragSnapToEnd(slidersThing_2, BOLT_DRAWN);
    if (!closeEnough(sliderCustom, empOneSlider_3, LATCH_TOLERANCE)) return;
    if (!dragSnapToEnd(sliderOpener, BOLT_DRAWN)) return;

    play(holder2);
    play(cat4Eleveator);
    alien_4->usable = true;
    finishQuest("solveSmallSlider");
}

// The stand sinks under the weight of both vases, in whichever order they come.
void Level18::vazePlacers() {
    for (std::size_t i = 0; i < placedVaseList.size(); ++i) {
        if (!checkPlaceItem(itemVaseList[i], placeVaseHere)) continue;
        placedVaseList[i]->visible = true;
        play(placedVaseList[i]);
    }
    const auto stands = [](auto* vase) { return vase->visible && vase->current == 1; };
    if (!std::ranges::all_of(placedVaseList, stands) || vaseHolder->current != 0) return;

    play(vaseHolder);
    play(alien8Riser);
    placeVaseHere->visible = false;
    alien_8->usable = true;
    finishQuest("openVaseGate");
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
    makeUsable({cat2Zoom, cat12Zoom, cat22Zoom, cat29Zoom});
}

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
    chessEndIndex = snapshot.chessEndIndex;
    restoreHorse();
    restoreTiles();
}

}  // namespace tambrel
