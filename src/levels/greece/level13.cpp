#include "levels/greece/level13.h"

#include "engine/core/time.h"
#include "engine/math/random.h"

namespace tambrel {
namespace {

constexpr int HARP_COLUMNS = 2;
constexpr int CELLAR_COLUMNS = 4;
constexpr std::array CELLAR_POINTS{4, 7, 9, 10};

// A row for each arrow button, a column for each lamp.
constexpr std::array<std::array<bool, 4>, 4> TOGGLES_LAMP{{
    {false, false, true, false},
    {true, false, false, true},
    {false, false, true, true},
    {false, true, false, false},
}};
constexpr float LAMP_SPEED = 3;

constexpr float BARREL_SNAP = 0.5f;

constexpr int TOP_BUTTONS = 4;
constexpr std::array FIRST_ORDER{3, 2, 1, 0};
constexpr std::array SECOND_ORDER{1, 0, 3, 2};
constexpr float PRESS_COUNTS = 0.9f;
constexpr float TOP_BUTTON_SPEED = 3;
constexpr float INDICATOR_FINISH_SPEED = 3;
constexpr float INDICATOR_RESET_SPEED = -6;
constexpr float TOP_BUTTON_RESET_SPEED = -2;

constexpr float SHIP_WHEEL_SNAP = 0.7f;
constexpr int SHIP_RING_DETENTS = 10;
constexpr float SHIP_RING_RADIUS = 0.1f;
constexpr float SHIP_RING_SPEED = 2;
constexpr float SHIP_RING_TOLERANCE = 0.01f;

constexpr int KUPOLA_DETENTS = 8;
constexpr std::array KUPOLA_CODE{0, 6, 4, 2};

bool areOutOfLine(const AnimatedElement* ring, const AnimatedElement* next) {
    const float apart = std::abs(ring->current - next->current);
    return !Level::closeEnough(apart > 0.5f ? 1 - apart : apart, 0, SHIP_RING_TOLERANCE);
}

}  // namespace

void Level13::describe(Fields& fields) {
    Level::describe(fields);
    fields("shipEffect", shipEffect);
    fields("storm", storm);
}

void Level13::init() {
    initItems({starPickup, harfaPickup, lovorPickup}, {itemStar, itemHarfCombined, itemLovorCombined});
    initQuests();
    initViews();
    initScenery();
    initLocks();
    initShip();
    initCellar();
    initKupola();
}

void Level13::initQuests() {
    registerQuests({"camCat1", "alien_1", "camShipCat", "alien_5"});

    registerPuzzleQuests(camButtons, "buttonsStrelice", "alien_2");

    registerQuest("camSign");
    registerQuest("starPickup", {camSign, prefCamNoItem(camStar, itemStar)});
    registerPuzzleQuests(camStar, "solveStarItem", "alien_4");
    registerPuzzleQuests(camWindow, "slikicaSloziHarfa", "alien_3");

    registerQuest("camTop");
    registerQuest("brodOpen", {camTop});
    registerPuzzleQuests(camRotatorShip, "mackaBrod", "alien_6");
    registerPuzzleQuests(camPodrum, "slidersPuzzleFloor", "alien_7");

    registerQuest("camItem4");
    registerQuest("lovorPickup", {camItem4, prefCamNoItem(camBigDoor, itemLovorCombined)});
    registerQuest("harfaPickup", {camItem2, prefCamNoItem(camBigDoor, itemHarfCombined)});
    registerPuzzleQuests(camBigDoor, "doorHarfaLovor", "alien_8");

    registerQuest("camKupola");
    registerQuest("topSolve", {camKupola});
    registerQuests({"camWheelInside", "alien_9", "camWheelInside2"});
    registerQuest("solveCatTop", {camWheelInside2});
    registerQuest("alien_10");
}

void Level13::initViews() {
    registerZoomAreas({
        {cat1Zoom, camCat1},
        {cat2Zoom, camCat2},
        {cat3Zoom, camCat3},
        {cat4Zoom, camCat4},
        {buttonsZoom, camButtons},
        {windowZoom, camWindow},
        {signZoom, camSign},
        {starZoom, camStar},
        {shipCatZoom, camShipCat},
        {shipCat2Zoom, camShipCat2},
        {rotatorShipZoom, camRotatorShip},
        {topZoom, camTop},
        {sailZoom, camSail},
        {podrumZoom, camPodrum},
        {podrum2Zoom, camPodrum2},
        {bigDoorZoom, camBigDoor},
        {bigDoor2Zoom, camBigDoor2},
        {aitem2Zoom, camItem2},
        {aitem4Zoom, camItem4},
        {kupolaZoom, camKupola},
        {wheelInsideZoom, camWheelInside},
        {wheelInside2Zoom, camWheelInside2},
    });
    followZoomElements = {wheelInsideZoom, wheelInside2Zoom, cat4Zoom};
}

void Level13::initScenery() {
    playLoop(treeGo, 0.8f);
    playLoop(treeGo2, 0.6f);
    playLoop(treeGo3, 0.7f);
    playLoop(boat, 0.3f);
    playLoop(millRotator, 0.1f);
    playLoop(wheelInside, 0.2f);
    playLoop(shipShaker, 0.3f);
    playLoop(paperShip, 0.75f);
    for (auto* wing : vrataList) playLoop(wing, 0.5f);
    setCurrents({doki1, doki2, vik1, vik2}, 1);
}

// The harp window, the mill's door, the arrow buttons and the star.
void Level13::initLocks() {
    swipeHarf = {.sliders = sliders_List,
                 .points = empMovers_List,
                 .requiredSliders = {0, 1, 2, 3},
                 .shuffle = true,
                 .width = HARP_COLUMNS};
    registerPuzzle(swipeHarf);
    makeUnusable({alien_3, alien_8, starPickup, alien_2, starPlaced, alien_4});
    makeInvisible({harfaEndPlaced, lovorEndPlaced, starPlaced});
    resetCurents(buttonsSmjer_List);
}

void Level13::initShip() {
    resetCurents(buttonsGo_List);
    makeUnusable({shipCat2Zoom, rotatorShipZoom, sailZoom, alien_6, topWheel});
    for (auto* ring : rotatorsTop_List) {
        registerHotspots(ring, SHIP_RING_DETENTS, CIRCULAR);
        setToHotspot(ring, Random::range(1, SHIP_RING_DETENTS));
    }
}

void Level13::initCellar() {
    swipeJedro = {.sliders = letters_List,
                  .points = empSlider_List,
                  .requiredSliders = {0, 1, 2, 3},
                  .correctPositions = CELLAR_POINTS,
                  .width = CELLAR_COLUMNS,
                  .customSolution = true};
    registerPuzzle(swipeJedro);
    makeUnusable({alien_7, podrum2Zoom});
}

void Level13::initKupola() {
    for (auto* ring : kruznicaRotator_List) {
        registerHotspots(ring, KUPOLA_DETENTS, CIRCULAR);
        ring->usable = false;
        setToHotspot(ring, Random::range(0, KUPOLA_DETENTS));
    }
    // Rings that start solved would lift the dome out of reach before its view, and its quest, was visited.
    if (restOn(kruznicaRotator_List, KUPOLA_CODE)) setToHotspot(kruznicaRotator_1, KUPOLA_CODE[0] + 1);
    makeUnusable({alien_9, alien_10, cat4Zoom, post_greece4, vrataLevers});
    makeUnusable({bigDoor2Zoom, wheelInsideZoom, wheelInside2Zoom});
}

void Level13::processEvent() {
    if (!inKidsMode()) {
        swipeHarfPuzzle();
        doorsBig();
        signInteraction();
        buttonsPuzzle();
        starPuzzle();
        barrel();
        circularButtonsPuzzle();
        shipRotatorsPuzzle();
        kupolaPuzzle();
        updateCrowdedViews();
        cellarPuzzle();
    }
    tapToys();
    closeOnceTaken(cat2Zoom, post_greece6);
    closeOnceTaken(cat4Zoom, post_greece4);
    closeOnceTaken(cat3Zoom, post_greece5);
}

// Four tiles on six cells; the window sinks when the upper four show the harp.
void Level13::swipeHarfPuzzle() {
    updateSwipePuzzle(swipeHarf);
    if (!swipeHarf.finished) return;

    play(windowDowner);
    alien_3->usable = true;
    finishQuest("slikicaSloziHarfa");
}

// The mill's door opens once the harp and the laurel have settled beside it.
void Level13::doorsBig() {
    placeOnDoor(itemHarfCombined, placeHarfaEnd, harfaEndPlaced);
    placeOnDoor(itemLovorCombined, placeLovorEnd, lovorEndPlaced);
    if (!areCurrent({harfaEndPlaced, lovorEndPlaced}, 1) || doorsItems_1->current != 0) return;

    switchZoomCamera(camBigDoor2);
    alien_8->usable = true;
    for (auto* leaf : doorsItems_List) play(leaf);
    finishQuest("doorHarfaLovor");
}

void Level13::placeOnDoor(Element* item, Element* place, AnimatedElement* placed) {
    if (!checkPlaceItem(item, place)) return;

    place->usable = false;
    placed->visible = true;
    play(placed);
}

// Two bolts hold the flap before the star.
void Level13::signInteraction() {
    if (starPickup->usable) return;

    for (auto* bolt : risersSign_List) dragSnapToEnd(bolt);
    if (!areCurrent(risersSign_List, 1)) return;

    play(dropper);
    starPickup->usable = true;
}

// Each button toggles one or two lamps. With all four on the hatch slides away, and then the cat comes out.
void Level13::buttonsPuzzle() {
    if (insideSlider->current == 0) {
        pressArrowButtons();
        for (std::size_t i = 0; i < buttonsPuzzleState.size(); ++i) {
            if (buttonsSmjer_List[i]->current == 1) buttonsSmjer_List[i]->current = 0;
            approach(buttonsCorrect_List[i], buttonsPuzzleState[i] ? 1 : 0, LAMP_SPEED);
        }
        if (areCurrent(buttonsCorrect_List, 1)) play(insideSlider);
    }
    if (insideSlider->current != 1 || alien_2->usable) return;

    play(catLift);
    alien_2->usable = true;
    finishQuest("buttonsStrelice");
}

void Level13::pressArrowButtons() {
    for (std::size_t i = 0; i < TOGGLES_LAMP.size(); ++i) {
        if (!isReleased(buttonsSmjer_List[i])) continue;

        vibrate();
        play(buttonsSmjer_List[i]);
        std::ranges::transform(buttonsPuzzleState, TOGGLES_LAMP[i], buttonsPuzzleState.begin(),
                               std::not_equal_to{});
        // The lamps alone are kept up to date in the last snapshot.
        if (currentLevelState) currentLevelState->buttonsPuzzleState = buttonsPuzzleState;
    }
}

// The star goes into its lock, and the button in its middle opens that.
void Level13::starPuzzle() {
    if (alien_4->usable) return;

    if (checkPlaceItem(itemStar, placeStarHere)) {
        placeStarHere->usable = false;
        starPlaced->visible = true;
        play(empGoInStar);
    }
    if (empGoInStar->current == 1 && starStuff_1->current == 0 && isReleased(starButton)) {
        vibrate();
        for (auto* point : starStuff_List) play(point);
        play(starIner);
    }
    if (starIner->current != 1) return;

    play(elevatorBottom);
    alien_4->usable = true;
    finishQuest("solveStarItem");
}

// Turning the barrel screws the laurel out of it.
void Level13::barrel() {
    if (rotateFacingSnapToEnd(barrelRotator, UP, 1, BARREL_SNAP)) lovorPickup->usable = true;
    barrelRiser->current = barrelRotator->current;
}

// Four buttons to hold in the order on the hint rotator, and again in the order on its back. Then the sea
// gate opens and the ship comes out.
void Level13::circularButtonsPuzzle() {
    const bool showsFirstOrder = hintRotator->current == 0;
    if (bigDoor->current == 0 && (showsFirstOrder || hintRotator->current == 1)) {
        for (int i = 0; i < TOP_BUTTONS; ++i) updateTopButton(i);

        const bool allHeld = areCurrent(buttonsGo_List, 1);
        if (allHeld && showsFirstOrder) {
            play(hintRotator);
            resetTopButtons();
        } else if (allHeld) {
            play(bigDoor);
            zoomOutCamera();
            topZoom->usable = false;
            finishQuest("brodOpen");
        }
    }
    if (bigDoor->current != 1 || empShipMover->current != 0) return;

    play(empShipMover);
    makeUsable({shipCat2Zoom, rotatorShipZoom, topWheel});
}

// An indicator fills in a second while its button is held, and drains as fast unless it got far enough.
void Level13::updateTopButton(int index) {
    auto* button = buttonstTop_List[index];
    auto* indicator = buttonsGo_List[TOP_BUTTONS - 1 - index];
    const float step = Time::deltaTime();

    if (focused == button && indicator->current < PRESS_COUNTS) {
        indicator->current += step;
        button->current += TOP_BUTTON_SPEED * step;
        indicator->playing = button->playing = false;
        topHolder->usable = false;
        if (indicator->current > PRESS_COUNTS) countTopPress(index);
    } else {
        if (indicator->current <= PRESS_COUNTS) indicator->current -= step;
        button->current -= TOP_BUTTON_SPEED * step;
    }

    for (auto* part : {indicator, button}) part->current = std::clamp(part->current, 0.0f, 1.0f);
    if (button->current == 0) button->usable = true;
}

void Level13::countTopPress(int index) {
    const auto& order = hintRotator->current == 0 ? FIRST_ORDER : SECOND_ORDER;
    if (circularButtonsState < TOP_BUTTONS && index == order[circularButtonsState]) {
        play(buttonsGo_List[TOP_BUTTONS - 1 - index], INDICATOR_FINISH_SPEED);
        ++circularButtonsState;
    } else {
        resetTopButtons();
        buttonstTop_List[index]->usable = false;
        focused = nullptr;
    }
}

// They never reach their stop target, and so lie at 0 until a press stops them.
void Level13::resetTopButtons() {
    circularButtonsState = 0;
    for (auto* indicator : buttonsGo_List) play(indicator, INDICATOR_RESET_SPEED);
    for (auto* button : buttonstTop_List) play(button, TOP_BUTTON_RESET_SPEED);
}

// The wheel winds up a cat. The rings drop the sail when they line up, on whatever detent.
void Level13::shipRotatorsPuzzle() {
    if (bigDoor->current != 1) return;

    if (rotateAboveSnapToEnd(topWheel, -1, SHIP_WHEEL_SNAP)) {
        alien_6->usable = true;
        finishQuest("mackaBrod");
    }
    kanticaUp->current = topWheel->current;
    if (jedro->current != 0) return;

    for (auto* ring : rotatorsTop_List) rotateFacing(ring, UP, SHIP_RING_RADIUS, SHIP_RING_SPEED);
    const bool linedUp = std::ranges::adjacent_find(rotatorsTop_List, areOutOfLine) == rotatorsTop_List.end();
    if (linedUp && !isOneFocused(rotatorsTop_List)) {
        play(jedro);
        switchZoomCamera(camSail);
        makeUnusable({shipCat2Zoom, sailZoom});
    }
    vibrateOnHotspotList(rotatorsTop_List);
}

// The ball on the dome opens it, and the rings inside lift the top of the mill off the wheel.
void Level13::kupolaPuzzle() {
    if (!alien_9->usable) {
        if (isReleased(Sphere)) {
            vibrate();
            play(Sphere);
            for (auto* petal : kupolaUpers_List) play(petal);
            makeUsable(kruznicaRotator_List);
        }
        turnKupolaRings();
    }
    woodenDoor();
}

void Level13::turnKupolaRings() {
    for (auto* ring : kruznicaRotator_List) rotateAbove(ring, -1);
    vibrateOnHotspotList(kruznicaRotator_List);
    if (!restOn(kruznicaRotator_List, KUPOLA_CODE)) return;

    zoomOutCamera();
    play(windsRiser);
    makeUsable({wheelInsideZoom, wheelInside2Zoom, alien_9, vrataLevers, cat4Zoom, post_greece4});
    finishQuest("topSolve");
}

// A lever on the wheel folds back the door before the last cat.
void Level13::woodenDoor() {
    dragSnapToEnd(vrataLevers);
    if (vrataLevers->current != 1 || woodLeft1->current != 0) return;

    alien_10->usable = true;
    vrataLevers->usable = false;
    focused = nullptr;
    finishQuest("solveCatTop");
    for (auto* panel : woodLeftList) play(panel);
    for (auto* panel : woodRightList) play(panel);
}

// On the ship and on the wheel the areas stand so close that they would catch each other's touches.
void Level13::updateCrowdedViews() {
    rotatorShipZoom->usable = !isZoomedTo({rotatorShipZoom, sailZoom});
    shipCat2Zoom->usable = !isZoomedTo({shipCat2Zoom, sailZoom});
    cat4Zoom->usable = !isZoomedTo({cat4Zoom, wheelInsideZoom, wheelInside2Zoom});
}

// The letters must cover the four points that the sail shows, in any order.
void Level13::cellarPuzzle() {
    if (alien_7->usable) return;

    updateSwipePuzzle(swipeJedro);
    const auto isCovered = [&](int point) {
        return std::ranges::any_of(letters_List,
                                   [&](auto* letter) { return closeEnough(letter, empSlider_List[point]); });
    };
    if (std::ranges::all_of(CELLAR_POINTS, isCovered)) swipeJedro.finished = true;
    if (!swipeJedro.finished) return;

    switchZoomCamera(camPodrum2);
    podrumZoom->usable = false;
    play(riserFront);
    alien_7->usable = true;
    finishQuest("slidersPuzzleFloor");
}

void Level13::tapToys() {
    if (spendTap(shipKlik)) {
        shipEffect->play();
        play(shipPotop);
    }
    if (spendTap(dropSigner)) play(signer2);
    swingOnTap(openBalkon, {doki1, doki2});
    if (isTapped(dropMeBoy) && dropMeBoy->current == 0) {
        play(dropMeBoy);
        storm->play();
        dropMeBoy->usable = false;
    }
    swingOnTap(vikersClickers, {vik2, vik1});
}

void Level13::setupKidsMode() {
    setCurrents({riserFront, doorsItems_1, doorsItems_2, insideSlider, catLift, bigDoor, empShipMover}, 1);
    setCurrents({kanticaUp, windowDowner, starIner, elevatorBottom, windsRiser}, 1);
    setCurrents(woodRightList, 1);
    setCurrents(woodLeftList, 1);
    makeUsable({podrum2Zoom, bigDoor2Zoom, rotatorShipZoom, wheelInsideZoom, wheelInside2Zoom});
    makeUnusable({podrumZoom, bigDoorZoom, kupolaZoom, topZoom, aitem4Zoom, signZoom, aitem2Zoom});
}

void Level13::saveProgress(LevelProgressNew& snapshot) {
    snapshot.buttonsPuzzleState = buttonsPuzzleState;
    snapshot.circularButtonsState = circularButtonsState;
}

void Level13::loadProgress(const LevelProgressNew& snapshot) {
    snapshot.buttonsPuzzleState.copyTo(buttonsPuzzleState);
    circularButtonsState = std::clamp(snapshot.circularButtonsState, 0, TOP_BUTTONS);
}

}  // namespace tambrel
