#include "levels/egypt/level21.h"

#include "engine/core/time.h"
#include "engine/math/random.h"

namespace tambrel {
namespace {

constexpr float QUARTER = 0.25f;

constexpr float RING_RADIUS = 0.1f;
constexpr float RING_SPEED = -1;
constexpr int PICTURE_RING_DETENTS = 4;
constexpr int COLUMN_DETENTS = 6;
constexpr std::array COLUMN_START{0.333f, 0.16666f, 0.5f, 0.6666f};
constexpr std::array COLUMN_CODE{0, 5, 1, 3};

constexpr float WINCH_LEVER_SNAP = 0.9f;
constexpr float LONGEST_GEAR_STEP = 0.5f;
constexpr float ROPE_AT_PLATE = 0.98f;
constexpr float ROPE_LIFTED = 0.8f;

constexpr int BACK_DOOR_DETENTS = 4;
constexpr std::array BACK_DOOR_START{0.5f, 0.25f, 0.75f};

constexpr float KEY_SNAP = 0.9f;
constexpr float BOOK_ZOOM_TIME = 0.25f;
constexpr int BOOK_DETENTS = 4;
constexpr std::array BOOK_CODE{2, 1, 3, 0};

constexpr float ROOF_LEVER_SNAP = 0.8f;
constexpr float ROOF_OPEN = 0.5f;
constexpr std::array DIAL_STOPS{0.0f, 0.25f, 0.5f, 0.75f};
constexpr std::array FIRST_KEY_CODE{0.75f, 0.75f, 0.5f};
constexpr std::array SECOND_KEY_CODE{0.0f, 0.0f, 0.0f};

constexpr float SPHERE_SLIDER_SNAP = 0.8f;

constexpr int MAZE_SIDE = 4;
constexpr int MAZE_CELLS = MAZE_SIDE * MAZE_SIDE;
// Up, left, down and right, as the buttons are numbered.
constexpr std::array MAZE_STEPS{-MAZE_SIDE, -1, MAZE_SIDE, 1};
constexpr float MAZE_BUTTON_SPEED = 3;
constexpr float SLIDE_TIME = 0.2f;

constexpr float SLIDING_DOOR_OPEN = 0.6f;

bool showWholePicture(AnimatedElements rings) {
    return std::ranges::all_of(rings, [](auto* ring) { return Level::isAtHotspot(ring, 0); });
}

bool standExactlyAt(AnimatedElements dials, std::span<const float> code) {
    return std::ranges::equal(dials, code, {}, &AnimatedElement::current);
}

// From any other goal a dial would never come to a sign again.
float soundGoal(float saved) {
    return std::ranges::find(DIAL_STOPS, saved) != DIAL_STOPS.end() ? saved : QUARTER;
}

}  // namespace

void Level21::describe(Fields& fields) {
    Level::describe(fields);
    fields("fireAfterCat", fireAfterCat);
    fields("fire1", fire1);
    fields("fire2", fire2);
    fields("fire3", fire3);
    fields("fire4", fire4);
    fields("fire5", fire5);
}

void Level21::init() {
    initItems({starPickup, spherePickup, key1Pickup, key2Pickup},
              {itemStarKey, itemKugla, itemKey1, itemKey2});
    initQuests();
    initViews();
    initStartState();
    initDetents();

    snake = SnakePuzzle(slidersThing_1, empSnake_List);
    setCurrents(bigRots_List, QUARTER);
    rots1Goal = rots2Goal = rots3Goal = QUARTER;
    blockedPaths = {{2, 3}, {4, 5}, {6, 10}, {13, 14}};
    setCurrents(dikList, 1);
}

void Level21::initQuests() {
    registerQuests({"camCat1", "alien_1", "camCat2", "alien_2"});

    registerQuest("camCat17");
    registerQuest("klasikLabirint", {camCat17});
    registerQuest("alien_7");

    registerQuest("camCat27");
    registerQuest("lift", {camCat19, camCat20, camZmijica});
    registerQuest("alien_8");

    registerQuest("camCat3");
    registerQuest("obeliskHint", {camCat3});
    registerQuest("solveObelisk", {camCat3, camCat7, camCat5, camCat8, camCat6});
    registerQuest("alien_3");

    registerQuest("spherePickup", {camCat15, prefCamNoItem(camCat13, itemKugla)});
    registerQuest("camCat13");
    registerQuest("alien_6", {camCat14, camCat13});

    registerQuest("camCat26");
    registerQuest("openBackDoor", {camCat26});
    registerQuest("alien_9");

    registerQuest("starPickup", {camCat25, prefCamNoItem(camCat22, itemStarKey)});
    registerQuest("solveBook", {camCat22, camCat23});
    registerQuest("alien_10");

    registerQuest("camCat10");
    registerQuest("openTop", {camCat10});
    registerQuest("key1Pickup", {camCat9, prefCamNoItem(camCat11, itemKey1)});
    registerQuest("key2Pickup", {camCat9, prefCamNoItem(camCat12, itemKey2)});
    registerQuest("alien_5", {camCat11});
    registerQuest("alien_4", {camCat11});
}

// Saved games count on the eighth view being left out, and on the twelfth being here twice.
void Level21::initViews() {
    registerZoomAreas({
        {cat1Zoom, camCat1},   {cat2Zoom, camCat2},   {cat3Zoom, camCat3},       {cat4Zoom, camCat4},
        {cat5Zoom, camCat5},   {cat6Zoom, camCat6},   {cat7Zoom, camCat7},       {cat9Zoom, camCat9},
        {cat10Zoom, camCat10}, {cat11Zoom, camCat11}, {cat12Zoom, camCat12},     {cat12Zoom, camCat12},
        {cat13Zoom, camCat13}, {cat14Zoom, camCat14}, {cat15Zoom, camCat15},     {cat16Zoom, camCat16},
        {cat17Zoom, camCat17}, {cat18Zoom, camCat18}, {cat19Zoom, camCat19},     {cat20Zoom, camCat20},
        {cat21Zoom, camCat21}, {cat22Zoom, camCat22}, {cat23Zoom, camCat23},     {cat24Zoom, camCat24},
        {cat25Zoom, camCat25}, {cat26Zoom, camCat26}, {cat27Zoom, camCat27},     {cat28Zoom, camCat28},
        {cat29Zoom, camCat29}, {cat30Zoom, camCat30}, {zmijicaZoom, camZmijica},
    });
}

void Level21::initStartState() {
    makeUnusable({post_egypt10, alien_3, alien_7, cat18Zoom});
    makeUnusable({gearMove, cat19Zoom, cat20Zoom, alien_8});
    makeUnusable({rotateBook, buttonBook, alien_10, cat22Zoom, cat23Zoom, cat24Zoom});
    makeUnusable({cat9Zoom, key1Pickup, key2Pickup, alien_5, alien_4});
    makeUnusable({cat14Zoom, placeSphere, buttonStair, alien_6, cat16Zoom});
    makeInvisible({key1Placed, key2Placed, placedSphere, keyPlacedBook});

    for (std::size_t i = 0; i < slidersSphere_List.size(); ++i) {
        slidersSphere_List[i]->area = sphereClickersList[i];
    }
    for (std::size_t i = 0; i < empBackDoorHolders_List.size(); ++i) {
        empBackDoorHolders_List[i]->area = backDoorRots_List[i];
    }

    for (auto* tree : {treeGo, treeGo2}) playLoop(tree, 0.8f);
    for (auto* lever : leversAnimation_List) playLoop(lever, 1.5f);
    animateEmission(plocaGlow);
}

void Level21::initDetents() {
    for (auto* ring : rotateStecak_List) {
        registerHotspots(ring, PICTURE_RING_DETENTS, CIRCULAR);
        ring->current = static_cast<float>(Random::range(1, 3)) * QUARTER;
    }
    for (std::size_t i = 0; i < COLUMN_START.size(); ++i) {
        registerHotspots(columnRotators_List[i], COLUMN_DETENTS, CIRCULAR);
        columnRotators_List[i]->current = COLUMN_START[i];
    }
    for (std::size_t i = 0; i < BACK_DOOR_START.size(); ++i) {
        registerHotspots(empBackDoorHolders_List[i], BACK_DOOR_DETENTS, CIRCULAR);
        empBackDoorHolders_List[i]->current = BACK_DOOR_START[i];
    }
    for (auto* slider : bookSliders_List) registerHotspots(slider, BOOK_DETENTS);
    setCurrents({bookSliders_2, bookSliders_4}, 1);
    for (auto* ring : rotatorsSphere_List) registerHotspots(ring, 2, CIRCULAR);
    setCurrents(rotatorsSphere_List, 0.5f);
}

void Level21::saveProgress(LevelProgressNew& snapshot) {
    snapshot.rots1Goal = rots1Goal;
    snapshot.rots2Goal = rots2Goal;
    snapshot.rots3Goal = rots3Goal;
    snapshot.currentPoint21 = currentPoint;
}

void Level21::loadProgress(const LevelProgressNew& snapshot) {
    rots1Goal = soundGoal(snapshot.rots1Goal);
    rots2Goal = soundGoal(snapshot.rots2Goal);
    rots3Goal = soundGoal(snapshot.rots3Goal);
    const bool isCell = snapshot.currentPoint21 >= 0 && snapshot.currentPoint21 < MAZE_CELLS;
    currentPoint = isCell ? snapshot.currentPoint21 : MAZE_START;

    // The snapshot may have caught the stone in mid-slide, and the tween that would free the buttons is gone.
    if (alien_7->usable) return;
    setPosition(klasikSlider, empKlasik_List[currentPoint]->position());
    makeUsable(klasikButtons_List);
}

void Level21::processEvent() {
    if (!inKidsMode()) {
        stecakPuzzle();
        columnRotators();
        udicaInteraction();
        doorRotorsInteraction();
        bookPuzzle();
        starsPuzzle();
        keysInteraction();
        sphereInteraction();
        mazePuzzle();
        updateViews();
        uncoverOnSlide(doorBack, post_egypt10, SLIDING_DOOR_OPEN);
    }
    closeOnceTaken(cat30Zoom, post_egypt10);
    closeOnceTaken(cat28Zoom, post_egypt12);
    closeOnceTaken(cat29Zoom, post_egypt11);
    if (!alien_2->visible && !fireAfterCat->isPlaying()) fireAfterCat->play();
    tapToys();
}

// The first obelisk's rings make a picture. Both obelisks then rise, and the first shows the second's code.
void Level21::stecakPuzzle() {
    if (stecak1Holder->current != 0) return;

    for (auto* ring : rotateStecak_List) rotateFacing(ring, UP, RING_RADIUS, RING_SPEED);
    if (!isOneFocused(rotateStecak_List) && showWholePicture(rotateStecak_List)) {
        play(stecak1Holder);
        play(stecak2Holder);
        finishQuest("obeliskHint");
    }
    vibrateOnHotspotList(rotateStecak_List);
}

void Level21::columnRotators() {
    if (alien_3->usable) return;

    for (auto* ring : columnRotators_List) rotateFacing(ring, UP, RING_RADIUS, RING_SPEED);
    if (!isOneFocused(columnRotators_List) && restOn(columnRotators_List, COLUMN_CODE)) {
        play(stecak2Riser);
        alien_3->usable = true;
        switchZoomCamera(camCat4);
        finishQuest("solveObelisk");
    }
    vibrateOnHotspotList(columnRotators_List);
}

// A lever brings out the winch, whose hook lifts a plate off a slider's track.
void Level21::udicaInteraction() {
    if (alien_8->usable) return;

    if (dragSnapToEnd(leverMover2, WINCH_LEVER_SNAP)) {
        play(windowsOuter);
        makeUsable({gearMove, cat20Zoom});
        switchZoomCamera(camCat19);
        cat27Zoom->usable = false;
    }
    windRope();
    if (spaga->current < ROPE_LIFTED && plocaGore->object()->parent() == empUdica->object()) {
        updateSnakePuzzle(snake);
    }
    if (!snake.finished) return;

    play(cat8Door);
    alien_8->usable = true;
    finishQuest("lift");
}

void Level21::windRope() {
    rotateAbove(gearMove, -1);
    const float wound = stepThisFrame(gearMove);
    if (std::abs(wound) < LONGEST_GEAR_STEP) spaga->current = std::clamp(spaga->current + wound, 0.0f, 1.0f);
    setPosition(stoneDown, empUdica->position());
    if (spaga->current <= ROPE_AT_PLATE) return;

    setPosition(plocaGore, empUdica->position());
    plocaGore->object()->setParent(empUdica->object());
    play(plocaGlow);
}

// Three discs across the seam of the back door make a picture, and then part with its leaves.
void Level21::doorRotorsInteraction() {
    if (backDoor_1->current != 0) return;

    for (auto* holder : empBackDoorHolders_List) rotateAbove(holder);
    const bool isHeld = isOneFocused({empBackDoorRotators_1, empBackDoorRotators_2, empBackDoorRotators_3});
    if (isHeld || !showWholePicture(empBackDoorHolders_List)) return;

    for (std::size_t i = 0; i < empBackDoorRotators_List.size(); ++i) {
        empBackDoorRotators_List[i]->object()->setParent(backDoor_List[i % 2]->object());
    }
    zoomOutCamera();
    cat26Zoom->usable = false;
    for (auto* leaf : backDoor_List) play(leaf);
    makeUnusable(empBackDoorHolders_List);
    makeUnusable(backDoorRots_List);
    makeUsable({rotateBook, cat22Zoom});
    finishQuest("openBackDoor");
}

// The open book holds four sliders, whose code turns the statue round.
void Level21::bookPuzzle() {
    if (alien_10->usable) return;

    unlockBook();
    if (openBook->current != 1) return;

    for (auto* slider : bookSliders_List) dragLinear(slider);
    if (isOneFocused(bookSliders_List) || !restOn(bookSliders_List, BOOK_CODE)) return;

    switchZoomCamera(camCat24);
    cat23Zoom->usable = false;
    play(turnDog);
    alien_10->usable = true;
    finishQuest("solveBook");
}

// The star goes into the lock, its button drives its points home, and then the lock turns.
void Level21::unlockBook() {
    if (checkPlaceItem(itemStarKey, placeStarHere)) {
        placeStarHere->usable = false;
        keyPlacedBook->visible = true;
        play(keyPlacedBook);
        buttonBook->usable = true;
    }
    if (isReleased(buttonBook)) {
        vibrate();
        play(buttonBook);
        for (auto* point : keyOuters_List) play(point);
    }
    if (keyOuters_1->current == 1 && rotateAboveSnapToEnd(rotateBook, 1, KEY_SNAP)) {
        switchZoomCamera(camCat23, BOOK_ZOOM_TIME);
        cat22Zoom->usable = false;
        play(openBook);
    }
}

// A lever lifts the roof off three dials, and each of two codes opens a drawer with a key.
void Level21::starsPuzzle() {
    if (dragSnapToEnd(leverMover, ROOF_LEVER_SNAP)) {
        play(realTopRiser);
        switchZoomCamera(camCat9);
        cat10Zoom->usable = false;
        finishQuest("openTop");
    }
    if (realTopRiser->current <= ROOF_OPEN) return;

    turnDial(bigRots_1, buttonsRots_1, rots1Goal);
    turnDial(bigRots_2, buttonsRots_2, rots2Goal);
    turnDial(bigRots_3, buttonsRots_3, rots3Goal);

    const auto openOn = [this](std::span<const float> code, AnimatedElement* drawer, Element* key) {
        if (drawer->current != 0 || !standExactlyAt(bigRots_List, code)) return;
        play(drawer);
        key->usable = true;
    };
    openOn(FIRST_KEY_CODE, keyD1, key1Pickup);
    openOn(SECOND_KEY_CODE, keyD2, key2Pickup);
}

// Each press takes the dial a quarter back; from 0 it goes on from 1, which is the same pose.
void Level21::turnDial(AnimatedElement* dial, AnimatedElement* button, float& goal) {
    if (isReleased(button)) {
        playButton(button);
        if (dial->current == 0) dial->current = 1;
        goal = (goal == 0 ? 1 : goal) - QUARTER;
    }
    dial->current = moveTowards(dial->current, goal, Time::deltaTime());
}

// Either key opens either door.
void Level21::keysInteraction() {
    const auto unlock = [this](Element* place, AnimatedElement* holder, AnimatedElement* key,
                               AnimatedElement* door, Element* cat) {
        if (cat->usable) return;

        if (checkPlaceItem(itemKey1, place) || checkPlaceItem(itemKey2, place)) {
            // A lock that took the other key as well would leave the other door shut for good.
            place->usable = false;
            key->visible = true;
            play(holder);
        }
        if (holder->current == 1 && rotateAboveSnapToEnd(key, 1, KEY_SNAP)) {
            play(door);
            cat->usable = true;
        }
    };
    unlock(placeKey1, empKey1Placed, key1Placed, door1, alien_5);
    unlock(placeKey2, empKey2Placed, key2Placed, door2, alien_4);
}

void Level21::sphereInteraction() {
    if (alien_6->usable) return;

    if (!placedSphere->visible) placeSunSphere();
    if (placedSphere->current == 1) openSunSphere();
}

// The socket takes the sphere once the rings round it make their picture.
void Level21::placeSunSphere() {
    for (auto* ring : rotatorsSphere_List) rotateAbove(ring);
    placeSphere->usable = showWholePicture(rotatorsSphere_List);
    if (!placeSphere->usable || !checkPlaceItem(itemKugla, placeSphere)) return;

    placedSphere->visible = true;
    play(placedSphere);
    placeSphere->usable = false;
    switchZoomCamera(camCat14);
    cat13Zoom->usable = false;
    makeUnusable(rotatorsSphere_List);
}

// Its four quarters slide apart and free the button that raises the stairs.
void Level21::openSunSphere() {
    play(openSphere);
    for (auto* quarter : slidersSphere_List) dragSnapToEnd(quarter, SPHERE_SLIDER_SNAP);
    if (std::ranges::none_of(slidersSphere_List, &Element::usable)) {
        play(empBHolder);
        buttonStair->usable = true;
    }
    if (!isReleased(buttonStair)) return;

    play(buttonStair);
    zoomOutCamera();
    for (auto* step : stairRisers_List) play(step);
    makeUsable({alien_6, cat16Zoom});
}

// Four buttons send a stone sliding until it meets a wall; it must come to rest on its mark.
void Level21::mazePuzzle() {
    if (alien_7->usable) return;

    for (auto* button : klasikButtons_List) {
        if (button->current == 1) button->current = 0;
    }
    for (std::size_t i = 0; i < MAZE_STEPS.size(); ++i) {
        if (!isReleased(klasikButtons_List[i])) continue;
        vibrate();
        slideStone(MAZE_STEPS[i]);
        play(klasikButtons_List[i], MAZE_BUTTON_SPEED);
    }
    if (!closeEnough(klasikSlider, empKlasik_11)) return;

    play(cat8Riser);
    alien_7->usable = true;
    switchZoomCamera(camCat18);
    finishQuest("klasikLabirint");
}

void Level21::slideStone(int step) {
    if (!canStep(currentPoint, step)) return;

    makeUnusable(klasikButtons_List);
    while (canStep(currentPoint, step)) currentPoint += step;
    ZelmTween::tweenPos(twPlayer, klasikSlider->object(), empKlasik_List[currentPoint]->position(),
                        SLIDE_TIME, [this] { makeUsable(klasikButtons_List); });
}

bool Level21::canStep(int cell, int step) const {
    const int next = cell + step;
    const bool leavesRow = std::abs(step) == 1 && next / MAZE_SIDE != cell / MAZE_SIDE;
    return next >= 0 && next < MAZE_CELLS && !leavesRow && !joins(blockedPaths, cell, next);
}

// From a neighbouring view, these areas would catch touches meant for what is behind them.
void Level21::updateViews() {
    cat21Zoom->usable = !isZoomedTo({cat21Zoom, cat22Zoom, cat23Zoom});
    cat1Zoom->usable = !isZoomedTo({cat1Zoom, zmijicaZoom});
    cat15Zoom->usable = !isZoomedTo({cat15Zoom, cat12Zoom});
    cat28Zoom->usable = !isZoomedTo({cat28Zoom, cat5Zoom});
}

void Level21::tapToys() {
    lightTorchOnTap(fireTurn1, fire1);
    lightTorchOnTap(fireTurn2, fire3);
    lightTorchOnTap(fireTurn3, fire2);
    lightTorchOnTap(fireTurn4, fire4);
    lightTorchOnTap(fireTurn5, fire5);
    swingOnTap(dooroClick, {dik2, dik1});
}

void Level21::setupKidsMode() {
    setCurrents({stecak2Riser, cat8Riser, cat8Door, door1, door2, backDoor_1, backDoor_2, turnDog}, 1);
    setCurrents(stairRisers_List, 1);
    makeUsable({cat18Zoom, cat16Zoom});
    makeUnusable(
        {cat3Zoom, cat5Zoom, cat6Zoom, cat7Zoom, cat13Zoom, cat10Zoom, cat22Zoom, cat17Zoom, cat27Zoom});
    makeInvisible({leverMover2, leverMover});
    makeInvisible(empBackDoorRotators_List);
    makeInvisible(backDoorRots_List);
}

}  // namespace tambrel
