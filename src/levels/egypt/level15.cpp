#include "levels/egypt/level15.h"

#include "engine/core/time.h"
#include "engine/render/renderer.h"

namespace tambrel {
namespace {

constexpr int STAMP_COLUMNS = 2;
/// For each stamp, an index in `empSymbols_List`.
constexpr std::array STAMP_STARTS{6, 1, 2};
constexpr std::array STAMP_TARGETS{0, 2, 1};

constexpr float SQUARE_LEVER_SNAP = 0.6f;

constexpr bool WITH_COLLISION = true;
constexpr float TRACK_JUNCTION_RADIUS = 0.001f;
constexpr float SLIDER_RADIUS = 0.008f;
constexpr float ON_REST_POINT = 0.005f;
constexpr float REST_POINT_TAKEN = 0.016f;
constexpr float SETTLE_SECONDS_PER_UNIT = 50;
constexpr float PULLED_OUT = 0.001f;
constexpr float LIGHT_SPEED = 10;
constexpr float SLIDER_RETURN_SECONDS = 0.5f;

/// The rod and the tower's door move a third as fast as their wheels.
constexpr float GEAR_RATIO = 3;
/// A larger step of a circular part is its wrap from 1 to 0 or back.
constexpr float LARGEST_TURN = 0.5f;
constexpr float ROD_WOUND = 0.9f;
constexpr float FISH_IN_REACH = 0.15f;
constexpr float TOWER_DOOR_OPEN = 0.9f;
constexpr float PLATE_IN_REACH = 0.8f;
constexpr float BUTTON_RETURN_SPEED = -2;

constexpr float CAPSTAN_SNAP = 0.8f;
constexpr float CUBE_SNAP = 0.8f;
constexpr float STATUE_SNAP = 0.9f;
constexpr float LASER_LEVER_SPEED = 2;
constexpr float LASER_LEVER_SNAP = 0.5f;
constexpr float TOP_SLIDER_SNAP = 0.9f;

float lastStep(const AnimatedElement* part) {
    return part->current - part->currentPastFrame;
}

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

void Level15::initQuests() {
    registerQuests({"camCat2", "alien_2", "camCat1", "alien_1", "camCat3", "alien_3"});

    registerQuest("camCat4");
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
    makeUnusable({fire1Click, fire2Click});
    makeInvisible({fishZoom, sailClick2});
}

void Level15::initStamps() {
    stampSwiper = {.sliders = slidersEnders_List,
                   .points = empSymbols_List,
                   .requiredSliders = {0, 1, 2},
                   .width = STAMP_COLUMNS,
                   .customSolution = true};
    registerPuzzle(stampSwiper);
    makeInvisible({insider, alien_6});
    alien_6->usable = false;
    for (std::size_t i = 0; i < STAMP_STARTS.size(); ++i) {
        setPosition(slidersEnders_List[i], empSymbols_List[STAMP_STARTS[i]]->position());
    }
}

void Level15::initShapeBoard() {
    lines1 = {
        {empLikovi_05, empLikovi_09}, {empLikovi_06, empLikovi_10}, {empLikovi_07, empLikovi_11},
        {empLikovi_08, empLikovi_12}, {empLikovi_09, empLikovi_10}, {empLikovi_11, empLikovi_10},
        {empLikovi_11, empLikovi_12}, {empLikovi_10, empLikovi_15}, {empLikovi_11, empLikovi_16},
        {empLikovi_17, empLikovi_16},
    };
    pulls = {{
        {slidersLiks_4, empLikovi_04, empLikovi_09, turnLights_1},
        {slidersLiks_3, empLikovi_02, empLikovi_11, turnLights_3},
        {slidersLiks_2, empLikovi_03, empLikovi_10, turnLights_2},
        {slidersLiks_1, empLikovi_01, empLikovi_12, turnLights_4},
    }};
    for (auto* light : turnLights_List) animateEmission(light);
}

void Level15::initLocks() {
    makeUnusable({pickupItem1, alien_4, crossPickup, alien_5});
    makeInvisible({placedCater, crossPlaced});
}

void Level15::initLift() {
    fishRotator->circular = true;
    kormilar->circular = true;
    makeUnusable({liftZoom, alien_7});
    makeInvisible({alien_7, fishPlaced, fishEaten});
}

void Level15::initLighthouse() {
    makeUnusable({dogRotator, alien_8});
    animateEmission(diamondColor);
    anchorPlaced->visible = false;
    makeUnusable({alien_10, topCat, alien_9, cat9Zoom, cat10Zoom});
}

void Level15::saveProgress(LevelProgressNew& snapshot) {
    snapshot.currentLightIndex = currentLightIndex;
    snapshot.resetSliders = resetSliders;
    snapshot.risersState = risersState;
}

void Level15::loadProgress(const LevelProgressNew& snapshot) {
    currentLightIndex = snapshot.currentLightIndex;
    snapshot.risersState.copyTo(risersState);

    // The tweens that were bringing the sliders back are in no snapshot.
    if (snapshot.resetSliders) {
        for (const Pull& pull : pulls) setPosition(pull.slider, pull.rest->position());
    }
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
    gears->current = liftUpper->current;
}

// Three stamps are swiped over a grid, each to its own point.
void Level15::stampPuzzle() {
    if (alien_6->usable) return;

    updateSwipePuzzle(stampSwiper);
    const auto restsOn = [&](const Element* stamp, int point) {
        return closeEnough(stamp, empSymbols_List[point]);
    };
    if (!std::ranges::equal(slidersEnders_List, STAMP_TARGETS, restsOn)) return;

    stampSwiper.finished = true;
    makeVisible({insider, alien_6});
    play(dropper);
    alien_6->usable = true;
    finishQuest("krugZvijezdaKvadrat");
}

// A pull lever uncovers the square.
void Level15::mathPuzzle() {
    if (focused == leverPickup) {
        dragLinear(leverPickup);
    } else if (leverPickup->current > SQUARE_LEVER_SNAP) {
        play(leverPickup);
        pickupItem1->usable = true;
    }
}

// Four sliders are shunted to their places, and then pulled out in order. The cross lies behind their board.
void Level15::shapeSliders() {
    if (triRots_1->current == 0) {
        sortSliders();
    } else if (triRots_1->current == 1) {
        pullSliders();
    }
}

void Level15::sortSliders() {
    // The stamp board stands at right angles to this one, which makes its right this one's normal.
    const Plane3 board = Plane3::through(slidersLiks_1->position(), slidersEnders_1->object()->right());
    for (auto* slider : slidersLiks_List) {
        dragAlongConnectedLines(slider, lines1, board, TRACK_JUNCTION_RADIUS, WITH_COLLISION, SLIDER_RADIUS);
        if (focused != slider) settleSlider(slider);
    }

    const auto isHome = [&](const Pull& pull) { return closeEnough(pull.slider, pull.rest, ON_REST_POINT); };
    if (isOneFocused(slidersLiks_List) || !std::ranges::all_of(pulls, isHome)) return;

    for (const Pull& pull : pulls) setPosition(pull.slider, pull.rest->position());
    play(triRots_1);
    play(triRots_2);
}

void Level15::settleSlider(Element* slider) {
    for (const Element* point : {empLikovi_09, empLikovi_10, empLikovi_11, empLikovi_12}) {
        const auto takesPoint = [&](const Element* other) {
            return other != slider && closeEnough(other, point, REST_POINT_TAKEN);
        };
        if (!closeEnough(slider, point, ON_REST_POINT) || std::ranges::any_of(slidersLiks_List, takesPoint))
            continue;

        const float step = Time::deltaTime() / SETTLE_SECONDS_PER_UNIT;
        setPosition(slider, moveTowards(slider->position(), point->position(), step));
    }
}

void Level15::pullSliders() {
    const auto pull = std::ranges::find(pulls, focused, &Pull::slider);
    if (!resetSliders && pull != pulls.end()) {
        dragFromTo(pull->slider->object(), pull->far->position(), pull->rest->position());
        if (closeEnough(pull->slider, pull->far, PULLED_OUT)) {
            if (pull - pulls.begin() == currentLightIndex) {
                focused = nullptr;
                pull->slider->usable = false;
                play(pull->light, LIGHT_SPEED);
                ++currentLightIndex;
            } else {
                resetLights();
            }
        }
    }
    if (currentLightIndex != std::ssize(pulls)) return;

    play(triRots_3);
    crossPickup->usable = true;
}

void Level15::resetLights() {
    currentLightIndex = 0;
    resetSliders = true;
    for (const Pull& pull : pulls) {
        play(pull.light, -LIGHT_SPEED);
        pull.slider->usable = true;
        ZelmTween::tweenPos(twPlayer, pull.slider->object(), pull.rest->position(), SLIDER_RETURN_SECONDS,
                            [this, slider = pull.slider] {
                                if (slider == slidersLiks_1) resetSliders = false;
                            });
    }
}

// The reel winds the rod up, with a fish on its line.
void Level15::pecanje() {
    rotateAbove(fishRotator);
    const float turn = lastStep(fishRotator);
    if (turn > 0 && fishPole->current == ROD_WOUND) fishRotator->current -= turn;
    if (std::abs(turn) < LARGEST_TURN) fishPole->current += turn / GEAR_RATIO;
    fishPole->current = std::clamp(fishPole->current, 0.f, ROD_WOUND);

    setPosition(fishTop, empPlaceFishHere->position());
    fishCaught->usable = fishPole->current > FISH_IN_REACH;
}

void Level15::crossInteraction() {
    if (checkPlaceItem(itemCross, placeCrossHere)) {
        crossPlaced->visible = true;
        play(crossPlaced);
        finishQuest("staviKriz");
    }
    if (crossPlaced->current != 1) return;

    alien_5->usable = true;
    play(crossDoor);
}

void Level15::caterInteraction() {
    if (checkPlaceItem(itemCater, placeCaterHere)) {
        placedCater->visible = true;
        play(placedCater);
    }
    if (placedCater->current != 1) return;

    alien_4->usable = true;
    play(cat4Door);
    finishQuest("staviKvadrat");
}

// A wheel opens the tower. Inside is a lift, and the cat at its top comes down for a fish.
void Level15::mackaJedeRibu() {
    if (kormilar->usable) turnTowerWheel();
    if (kormilar->usable) return;

    runLift();
    workLiftButtons();
}

void Level15::turnTowerWheel() {
    rotateAbove(kormilar, -1);
    const float turn = lastStep(kormilar);
    if (std::abs(turn) >= LARGEST_TURN) return;

    doorBig->current = std::clamp(doorBig->current + turn / GEAR_RATIO, 0.f, 1.f);
    if (doorBig->current <= TOWER_DOOR_OPEN) return;

    play(doorBig);
    kormilar->usable = false;
    if (focused == kormilar) focused = nullptr;
    switchZoomCamera(camLift);
    finishQuest("liftRijesi");
    makeUsable({fire1Click, fire2Click});
}

void Level15::runLift() {
    const bool atTop = liftUpper->current == 1;
    for (auto* part : {insideTowerParts_03, insideTowerParts_04, insideTowerParts_05, insideTowerParts_06,
                       insideTowerParts_07, insideTowerParts_08, tanjur}) {
        part->visible = !atTop;
    }
    liftUpper->object()->get<MeshRenderer>()->enabled = !atTop;
    if (!Elements(collectedCats).contains(alien_7)) alien_7->visible = !atTop && alien_7->usable;

    if (liftUpper->current < PLATE_IN_REACH && checkPlaceItem(itemFish, placeFishHere)) {
        fishPlaced->visible = true;
        play(fishPlaced);
    }
    if (!fishPlaced->visible || !atTop) return;

    fishPlaced->visible = false;
    makeVisible({fishEaten, alien_7});
    alien_7->usable = true;
    elUp->usable = false;
    finishQuest("upecajMacu");
}

void Level15::workLiftButtons() {
    if (isReleased(elUp)) {
        vibrate();
        play(elUp);
        play(liftUpper);
    }
    if (isReleased(elDown)) {
        vibrate();
        play(elDown);
        play(liftUpper, -1);
        if (!elUp->usable) elDown->usable = false;
    }
    if (liftUpper->current == 0 || liftUpper->current == 1) gears->playing = false;
    for (auto* button : {elUp, elDown}) {
        if (button->current == 1) play(button, BUTTON_RETURN_SPEED);
    }
}

// The ship's wheel weighs the anchor, which is the key to the lantern.
void Level15::sidroInteraction() {
    if (topRiser->current != 0) return;

    if (rotateAboveSnapToEnd(kormilar2, -1, CAPSTAN_SNAP)) pickupSidro->usable = true;
    sidroSpaga->current = kormilar2->current;
    setPosition(pickupSidro, empSidroLoc->position());

    if (checkPlaceItem(itemSidro, placeAnchroHere)) {
        placeAnchroHere->usable = false;
        anchorPlaced->visible = true;
        play(anchorPlaced);
    }
    if (anchorPlaced->current != 1) return;

    play(topRiser);
    topRotator->usable = false;
    makeUsable({topCat, alien_10, cat9Zoom, cat10Zoom});
    finishQuest("rijesiSidro");
}

// Four cubes, one on each side, hold the laser chamber shut.
void Level15::dotsPuzzle() {
    // The statue is unusable again once it has been turned, so the door must say that this is solved.
    if (dogRotator->usable || cuboDoor->playing || cuboDoor->current != 0) return;

    for (auto* cube : cubo_List) dragSnapToEnd(cube, CUBE_SNAP);
    if (!std::ranges::all_of(cubo_List,
                             [](auto* cube) { return !cube->usable || cube->current >= CUBE_SNAP; }))
        return;

    switchZoomCamera(camCubo_5);
    play(cuboDoor);
    dogRotator->usable = true;
    finishQuest("piramidici");
}

// One statue turns four others toward a diamond and brings out the lever that fires their beams.
void Level15::dogRotatorPuzzle() {
    if (alien_8->usable) return;

    rotateFacingSnapToEnd(dogRotator, UP, -1, STATUE_SNAP);
    setCurrents(statua_List, dogRotator->current);
    if (dogRotator->current == 1) {
        play(hideDoor);
        play(upperLever);
        if (rotateAboveSnapToEnd(leverPlaced, LASER_LEVER_SPEED, LASER_LEVER_SNAP)) {
            for (Object* laser : lasers) laser->setActive(true);
            play(diamondColor);
        }
    }
    if (diamondColor->current != 1) return;

    play(downers);
    alien_8->usable = true;
    finishQuest("laserCat");
}

void Level15::slidersTopPuzzle() {
    if (!dragSnapToEnd(topCat, TOP_SLIDER_SNAP)) return;

    play(slideDoorTops);
    alien_9->usable = true;
    finishQuest("goreGori");
}

// From these views, the areas would catch touches meant for what is behind them.
void Level15::updateCloseViews() {
    cat3Zoom->usable = !isZoomedTo({cat3Zoom, chooserZoom});
    cat10Zoom->usable = !isZoomedTo({cat10Zoom, panelZoom});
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
    if (spendTap(sailClick1)) {
        play(shipParts_66);
        sailClick2->visible = true;
    }
    if (spendTap(sailClick2)) play(sailAlien);
}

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
