/*
 * Sets the windmill level's starting state and drives it frame by frame. The init methods register
 * quests, zoom areas, loops and puzzles, scramble the rings and lock what must be earned. From
 * then on processEvent runs the puzzle steps, which pass progress to one another through the
 * elements' current and usable values rather than through return values. Kids mode skips those
 * steps and relies on setupKidsMode to put the parts in their solved positions. Two puzzle states
 * held in members are saved and restored separately.
 */
#include "levels/greece/level13.h"

#include "engine/math/random.h"

namespace tambrel {
namespace {

constexpr int HARP_COLUMNS = 2;
constexpr int CELLAR_COLUMNS = 4;
// Indices into empSlider_List. This list, TOP_BUTTONS and KUPOLA_CODE are repeated in
// level13_ship.cpp, where the solutions are tested, so change both copies together.
constexpr std::array CELLAR_POINTS{4, 7, 9, 10};

constexpr int TOP_BUTTONS = 4;

constexpr int SHIP_RING_DETENTS = 10;

constexpr int KUPOLA_DETENTS = 8;
constexpr std::array KUPOLA_CODE{0, 6, 4, 2};

}  // namespace

// Both particle pointers start null and tapToys dereferences them directly, so they must be set
// before the first tap.
void Level13::describe(Fields& fields) {
    Level::describe(fields);
    fields("shipEffect", shipEffect);
    fields("storm", storm);
}

void Level13::init() {
    // The two lists run in the same order: harfaPickup stands opposite itemHarfCombined.
    initItems({starPickup, harfaPickup, lovorPickup}, {itemStar, itemHarfCombined, itemLovorCombined});
    initQuests();
    initViews();
    initScenery();
    initLocks();
    initShip();
    initCellar();
    initKupola();
}

// The puzzle steps pass these same strings to finishQuest, so a renamed quest must change in both
// places.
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
    // alien_2, alien_4 and starPickup double as solved flags: buttonsPuzzle, starPuzzle and
    // signInteraction do no more solving once theirs is usable. They must start unusable.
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
    // With customSolution, cellarPuzzle sets finished itself once each of points 4, 7, 9 and 10
    // has some letter on it. Which letter lies where does not matter, so letter 0 may end on point
    // 10.
    swipeJedro = {.sliders = letters_List,
                  .points = empSlider_List,
                  .requiredSliders = {0, 1, 2, 3},
                  .correctPositions = CELLAR_POINTS,
                  .width = CELLAR_COLUMNS,
                  .customSolution = true};
    registerPuzzle(swipeJedro);
    makeUnusable({alien_7, podrum2Zoom});
}

// turnKupolaRings compares the rings with the code even before the ball is released, so the start
// position alone could solve it. A roll of exactly 0, 6, 4, 2 therefore has kruznicaRotator_1
// moved to detent 1.
void Level13::initKupola() {
    for (auto* ring : kruznicaRotator_List) {
        registerHotspots(ring, KUPOLA_DETENTS, CIRCULAR);
        // kupolaPuzzle makes the rings usable when the ball on the dome is released.
        ring->usable = false;
        setToHotspot(ring, Random::range(0, KUPOLA_DETENTS));
    }
    // Rings that start solved would lift the dome out of reach before its view, and its quest, was visited.
    if (restOn(kruznicaRotator_List, KUPOLA_CODE)) setToHotspot(kruznicaRotator_1, KUPOLA_CODE[0] + 1);
    makeUnusable({alien_9, alien_10, cat4Zoom, post_greece4, vrataLevers});
    makeUnusable({bigDoor2Zoom, wheelInsideZoom, wheelInside2Zoom});
}

void Level13::processEvent() {
    // These steps would undo setupKidsMode. With bigDoor at 1, for example, shipRotatorsPuzzle
    // would overwrite the raised kanticaUp with topWheel's current.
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
    // These calls stay after updateCrowdedViews, which writes cat4Zoom's usable each frame and
    // would overwrite an earlier change to it.
    closeOnceTaken(cat2Zoom, post_greece6);
    closeOnceTaken(cat4Zoom, post_greece4);
    closeOnceTaken(cat3Zoom, post_greece5);
}

// On the ship and on the wheel the areas stand so close that they would catch each other's touches.
void Level13::updateCrowdedViews() {
    // While zoomed to sailZoom, both ship areas are off; while zoomed to rotatorShipZoom,
    // shipCat2Zoom stays on.
    rotatorShipZoom->usable = !isZoomedTo({rotatorShipZoom, sailZoom});
    shipCat2Zoom->usable = !isZoomedTo({shipCat2Zoom, sailZoom});
    cat4Zoom->usable = !isZoomedTo({cat4Zoom, wheelInsideZoom, wheelInside2Zoom});
}

void Level13::tapToys() {
    if (spendTap(shipKlik)) {
        shipEffect->play();
        play(shipPotop);
    }
    if (spendTap(dropSigner)) play(signer2);
    swingOnTap(openBalkon, {doki1, doki2});
    // Plays once: the tap makes dropMeBoy unusable, and the test for 0 ignores it after it has
    // moved.
    if (isTapped(dropMeBoy) && dropMeBoy->current == 0) {
        play(dropMeBoy);
        storm->play();
        dropMeBoy->usable = false;
    }
    swingOnTap(vikersClickers, {vik2, vik1});
}

void Level13::setupKidsMode() {
    // These are parts that the puzzle steps would play or wind to their end. A new puzzle's moving
    // parts belong here too, since its step does not run in kids mode.
    setCurrents({riserFront, doorsItems_1, doorsItems_2, insideSlider, catLift, bigDoor, empShipMover}, 1);
    setCurrents({kanticaUp, windowDowner, starIner, elevatorBottom, windsRiser}, 1);
    setCurrents(woodRightList, 1);
    setCurrents(woodLeftList, 1);
    // Areas for the solved views replace those of the puzzles, such as podrum2Zoom for podrumZoom.
    makeUsable({podrum2Zoom, bigDoor2Zoom, rotatorShipZoom, wheelInsideZoom, wheelInside2Zoom});
    makeUnusable({podrumZoom, bigDoorZoom, kupolaZoom, topZoom, aitem4Zoom, signZoom, aitem2Zoom});
}

void Level13::saveProgress(LevelProgressNew& snapshot) {
    snapshot.buttonsPuzzleState = buttonsPuzzleState;
    snapshot.circularButtonsState = circularButtonsState;
}

void Level13::loadProgress(const LevelProgressNew& snapshot) {
    snapshot.buttonsPuzzleState.copyTo(buttonsPuzzleState);
    // countTopPress uses this count as an index into a four-entry order when it is below 4, so a
    // negative value would read outside the array. A stored 7 becomes 4, which means that all are
    // held.
    circularButtonsState = std::clamp(snapshot.circularButtonsState, 0, TOP_BUTTONS);
}

}  // namespace tambrel
