/*
 * Sets up the harbour level, restores its saved state and drives it on each call of
 * `processEvent`. The init methods lock or hide what the puzzles later free, so the start state
 * and the puzzle methods must agree on each element. `processEvent` runs the puzzles outside kids
 * mode, then the toys and the closing of emptied views in both modes. `setupKidsMode` puts doors
 * and levers at their ends instead, because no puzzle runs there to move them.
 */
#include "levels/egypt/level15.h"

namespace tambrel {
namespace {

constexpr int STAMP_COLUMNS = 2;
/// For each stamp, an index in `empSymbols_List`.
constexpr std::array STAMP_STARTS{6, 1, 2};

}  // namespace

void Level15::describe(Fields& fields) {
    Level::describe(fields);
    fields("fire1", fire1);
    fields("fire2", fire2);
    fields("pyramidDrop", pyramidDrop);
    fields("waterSplash", waterSplash);
    fields("lasers", lasers);
}

void Level15::init() {
    // The two lists are matched by position: fishCaught gives itemFish, crossPickup gives
    // itemCross, and so on. An entry added to one needs its partner at the same place in the
    // other.
    initItems({fishCaught, crossPickup, pickupItem1, pickupSidro},
              {itemFish, itemCross, itemCater, itemSidro});
    initQuests();
    initViews();
    initScenery();
    initStamps();
    initShapeBoard();
    initLocks();
    initLift();
    initLighthouse();
}

// The names tie these entries to the `finishQuest` calls of the puzzle methods, as "staviKvadrat"
// does to `caterInteraction`. Change a name in both places or the call no longer matches its
// entry.
void Level15::initQuests() {
    registerQuests({"camCat2", "alien_2", "camCat1", "alien_1", "camCat3", "alien_3"});

    registerQuest("camCat4");
    // The second view of a pickup quest is the one where the item gets used: itemCater is placed
    // at camCat5, where "staviKvadrat" is solved.
    registerQuest("pickupItem1", {camCat4, prefCamNoItem(camCat5, itemCater)});
    registerQuest("camCat5");
    registerQuest("staviKvadrat", {camCat5});
    registerQuest("alien_4");

    registerQuest("camCat6");
    registerQuest("crossPickup", {camCat6, prefCamNoItem(camCat7, itemCross)});
    registerQuest("camCat7");
    registerQuest("staviKriz", {camCat7});
    registerQuest("alien_5");

    registerQuest("camPole");
    registerQuest("fishCaught", {camPole, prefCamNoItem(camLift, itemFish)});
    registerQuest("camKormilo");
    registerQuest("liftRijesi", {camLift, camKormilo});
    registerQuest("upecajMacu", {camLift});
    registerQuest("alien_7");

    registerQuest("camShipWheel");
    registerQuest("pickupSidro", {camShipWheel, prefCamNoItem(camPanel, itemSidro)});
    registerQuest("camPanel");
    registerQuest("rijesiSidro", {camPanel});
    registerQuests({"camCat9", "alien_10", "camCat10"});
    registerQuest("goreGori", {camCat10});
    registerQuest("alien_9");

    registerQuest("camChooser");
    registerQuest("krugZvijezdaKvadrat", {camChooser});
    registerQuest("alien_6");

    registerQuest("piramidici");
    registerQuest("laserCat", {camCubo_5});
    registerQuest("alien_8");
}

void Level15::initViews() {
    registerZoomAreas({
        {cat1Zoom, camCat1},       {cat2Zoom, camCat2},           {cat3Zoom, camCat3},
        {cat4Zoom, camCat4},       {cat5Zoom, camCat5},           {cat6Zoom, camCat6},
        {cat7Zoom, camCat7},       {cat9Zoom, camCat9},           {cat10Zoom, camCat10},
        {cat11Zoom, camCat11},     {cat12Zoom, camCat12},         {cat13Zoom, camCat13},
        {chooserZoom, camChooser}, {kormiloZoom, camKormilo},     {liftZoom, camLift},
        {poleZoom, camPole},       {fishZoom, camFish},           {cuboZoom_1, camCubo_1},
        {cuboZoom_2, camCubo_2},   {cuboZoom_3, camCubo_3},       {cuboZoom_4, camCubo_4},
        {cuboZoom_5, camCubo_5},   {shipWheelZoom, camShipWheel}, {panelZoom, camPanel},
    });
}

void Level15::initScenery() {
    playLoop(shipShaker, 0.3f);
    playLoop(paperShip, 0.75f);
    playLoop(fishCaught, 0.75f);
    // `turnTowerWheel` makes both torches usable once the tower's door is open.
    makeUnusable({fire1Click, fire2Click});
    makeInvisible({fishZoom, sailClick2});
}

void Level15::initStamps() {
    // With a custom solution, `stampPuzzle` compares the stamps with their targets itself and sets
    // `finished`.
    stampSwiper = {.sliders = slidersEnders_List,
                   .points = empSymbols_List,
                   .requiredSliders = {0, 1, 2},
                   .width = STAMP_COLUMNS,
                   .customSolution = true};
    registerPuzzle(stampSwiper);
    makeInvisible({insider, alien_6});
    // `stampPuzzle` takes a usable alien_6 as the sign that the board is solved, so it must start
    // out unusable.
    alien_6->usable = false;
    // The stamps start on points 6, 1 and 2, while their targets are 0, 2 and 1. None starts
    // solved, and the last two have to change places.
    for (std::size_t i = 0; i < STAMP_STARTS.size(); ++i) {
        setPosition(slidersEnders_List[i], empSymbols_List[STAMP_STARTS[i]]->position());
    }
}

void Level15::initShapeBoard() {
    // Segments connect where they share an end point. Points 09 to 12 form the row on which the
    // sliders finish. Points 05 to 08 are spurs off it, and the branches to 15 and through 16 to
    // 17 are dead ends where a slider can wait while another passes.
    lines1 = {
        {empLikovi_05, empLikovi_09}, {empLikovi_06, empLikovi_10}, {empLikovi_07, empLikovi_11},
        {empLikovi_08, empLikovi_12}, {empLikovi_09, empLikovi_10}, {empLikovi_11, empLikovi_10},
        {empLikovi_11, empLikovi_12}, {empLikovi_10, empLikovi_15}, {empLikovi_11, empLikovi_16},
        {empLikovi_17, empLikovi_16},
    };
    // A row's index is its turn: `pullSliders` compares it with `currentLightIndex`, so
    // slidersLiks_4 goes first and slidersLiks_1 last. Reordering the rows changes the solution.
    pulls = {{
        {slidersLiks_4, empLikovi_04, empLikovi_09, turnLights_1},
        {slidersLiks_3, empLikovi_02, empLikovi_11, turnLights_3},
        {slidersLiks_2, empLikovi_03, empLikovi_10, turnLights_2},
        {slidersLiks_1, empLikovi_01, empLikovi_12, turnLights_4},
    }};
    for (auto* light : turnLights_List) animateEmission(light);
}

void Level15::initLocks() {
    // `mathPuzzle` frees pickupItem1 and `pullSliders` frees crossPickup. The two cats wait until
    // the matching item has been placed and its animation has ended.
    makeUnusable({pickupItem1, alien_4, crossPickup, alien_5});
    makeInvisible({placedCater, crossPlaced});
}

void Level15::initLift() {
    // The position of a circular part wraps between 1 and 0. `pecanje` and `turnTowerWheel` allow
    // for that by ignoring steps of half a turn or more.
    fishRotator->circular = true;
    kormilar->circular = true;
    makeUnusable({liftZoom, alien_7});
    makeInvisible({alien_7, fishPlaced, fishEaten});
}

void Level15::initLighthouse() {
    makeUnusable({dogRotator, alien_8});
    animateEmission(diamondColor);
    anchorPlaced->visible = false;
    // The anchor frees topCat and alien_10 in `sidroInteraction`. alien_9 waits for topCat to be
    // slid to its end in `slidersTopPuzzle`.
    makeUnusable({alien_10, topCat, alien_9, cat9Zoom, cat10Zoom});
}

void Level15::saveProgress(LevelProgressNew& snapshot) {
    snapshot.currentLightIndex = currentLightIndex;
    snapshot.resetSliders = resetSliders;
    snapshot.risersState = risersState;
}

// Needs `initShapeBoard` to have run, since until then `pulls` holds null pointers.
void Level15::loadProgress(const LevelProgressNew& snapshot) {
    currentLightIndex = snapshot.currentLightIndex;
    snapshot.risersState.copyTo(risersState);

    // The tweens that were bringing the sliders back are in no snapshot.
    if (snapshot.resetSliders) {
        for (const Pull& pull : pulls) setPosition(pull.slider, pull.rest->position());
    }
    // No tween is left to clear this flag, and while it is set `pullSliders` ignores every drag.
    resetSliders = false;
}

void Level15::processEvent() {
    if (!inKidsMode()) {
        stampPuzzle();
        mathPuzzle();
        shapeSliders();
        pecanje();
        crossInteraction();
        caterInteraction();
        mackaJedeRibu();
        sidroInteraction();
        dotsPuzzle();
        dogRotatorPuzzle();
        slidersTopPuzzle();
        updateCloseViews();
    }
    tapToys();
    closeOnceTaken(cat1Zoom, alien_1);
    closeOnceTaken(cat2Zoom, alien_2);
    closeOnceTaken(cat3Zoom, alien_3);
    closeOnceTaken(cat12Zoom, post_egypt7);
    closeOnceTaken(cat13Zoom, post_egypt9);
    closeOnceTaken(cat11Zoom, post_egypt8);
    // The gears take their position from the lift, after `mackaJedeRibu` has had its turn in this
    // call.
    gears->current = liftUpper->current;
}

// From these views, the areas would catch touches meant for what is behind them.
void Level15::updateCloseViews() {
    cat3Zoom->usable = !isZoomedTo({cat3Zoom, chooserZoom});
    cat10Zoom->usable = !isZoomedTo({cat10Zoom, panelZoom});
    // The four cube views form a ring. From cuboZoom_1, its own area and those of its neighbours 2
    // and 4 are off, while 3 stays usable.
    cuboZoom_1->usable = !isZoomedTo({cuboZoom_1, cuboZoom_2, cuboZoom_4, panelZoom});
    cuboZoom_2->usable = !isZoomedTo({cuboZoom_2, cuboZoom_1, cuboZoom_3, panelZoom});
    cuboZoom_3->usable = !isZoomedTo({cuboZoom_3, cuboZoom_2, cuboZoom_4});
    cuboZoom_4->usable = !isZoomedTo({cuboZoom_4, cuboZoom_1, cuboZoom_3});
}

void Level15::tapToys() {
    lightTorchOnTap(fire1Click, fire1);
    lightTorchOnTap(fire2Click, fire2);
    if (spendTap(dropClickShip)) {
        play(dropShip);
        waterSplash->play();
    }
    if (spendTap(clickPyra)) {
        play(dropPyra);
        pyramidDrop->play();
    }
    // The sail is a toy in two steps: sailClick2 is hidden by `initScenery` and appears with the
    // first tap on sailClick1.
    if (spendTap(sailClick1)) {
        play(shipParts_66);
        sailClick2->visible = true;
    }
    if (spendTap(sailClick2)) play(sailAlien);
}

// Must come after `init`, because it reverses part of what that hides and locks, such as alien_6,
// alien_7 and liftZoom.
void Level15::setupKidsMode() {
    setCurrents({triRots_3, crossDoor, dropper, leverPickup, cat4Door, panelDoorAnchro}, 1);
    setCurrents({cuboDoor, downers, topRiser, slideDoorTops, doorBig}, 1);
    makeVisible({alien_6, insider, alien_7});
    makeUnusable(
        {placeFishHere, kormiloZoom, poleZoom, cat4Zoom, cat6Zoom, panelZoom, shipWheelZoom, topRotator});
    makeUnusable({cuboZoom_1, cuboZoom_2, cuboZoom_3, cuboZoom_4, cat11Zoom, cat12Zoom, cat13Zoom});
    makeUsable({liftZoom, cat9Zoom, cat10Zoom});
}

}  // namespace tambrel
