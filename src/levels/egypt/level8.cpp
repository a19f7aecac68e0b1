/*
 * Runs the domed house: `init` registers items, quests, views and detents and puts the puzzles in
 * their unsolved poses, and `processEvent` then polls them every frame. Five of the puzzles each
 * guard a cat: once their elements stand right, they play the way open, make the cat usable and
 * finish a quest. That they are solved is read back from the level itself, from a `usable` flag or
 * an animation's `current`. The tutorial goes ahead of them in the frame, because it switches the
 * window slider and its junction on and off. Kids mode skips the puzzles, so `setupKidsMode` poses
 * the opened parts itself.
 */
#include "levels/egypt/level8.h"

#include "engine/core/time.h"
#include "engine/math/random.h"
#include "services/social_platform.h"

namespace tambrel {
namespace {

constexpr float WINDOW_DOOR_SPEED = 1.7f;
constexpr float WINDOW_DOOR_SNAP = 0.4f;
constexpr float WINDOW_DOOR_OPEN = 0.3f;

constexpr int STAR_DETENTS = 4;
constexpr int STAR_UPRIGHT = 1;
constexpr int STAR_UPSIDE_DOWN = 3;

// The junction's two detents. The tutorial tests for the second by its bare number, 1, so these
// values cannot be changed here alone.
constexpr int JUNCTION_OPEN_ABOVE = 0;
constexpr int JUNCTION_OPEN_BELOW = 1;
constexpr float JUNCTION_RADIUS = 0.03f;

constexpr int PUMP_DETENTS = 5;
// One detent for each slider, in the order of `pumps_List`: the first must rest on 1, the second
// on 2, the third on 0 and the fourth on 3.
constexpr std::array PUMP_CODE{1, 2, 0, 3};

constexpr int DIAL_DETENTS = 6;
constexpr std::array DIAL_CODE{4, 2, 3, 4};
constexpr float DIAL_RADIUS = 0.1f;
constexpr float DIAL_SPEED = 2;

constexpr float LEVER_SNAP = 0.6f;
constexpr float RINGS_UNLOCKED = 0.9f;
constexpr int RING_DETENTS = 10;
constexpr float RING_TOLERANCE = 0.05f;
constexpr float RING_HOMING_SPEED = 0.25f;

// Draws until the digit differs, so that no dial starts on its own place in the code. For a right
// digit of 4, a drawn 4 is thrown away and a drawn 2 is kept.
int wrongDigit(int rightDigit) {
    int digit = rightDigit;
    while (digit == rightDigit) digit = Random::range(0, DIAL_DETENTS);
    return digit;
}

}  // namespace

// Nothing else in the level assigns these four pointers, which start out null, so a new effect
// needs its line here as well as its member.
void Level8::describe(Fields& fields) {
    Level::describe(fields);
    fields("fireOn", fireOn);
    fields("fireOn2", fireOn2);
    fields("obeliskHit", obeliskHit);
    fields("chairHit", chairHit);
}

void Level8::init() {
    initItems({keyPickup}, {itemKey});
    initQuests();
    registerZoomAreas({
        {cat1Zoom, camCat1},
        {cat2Zoom, camCat2},
        {cat3Zoom, camCat3},
        {cat4Zoom, camCat4},
        {cat5Zoom, camCat5},
        {cat6Zoom, camCat6},
        {cat7Zoom, camCat7},
        {cat8Zoom, camCat8},
        {windowZoom, camWindow},
        {pumpsZoom, camPumps},
        {pump2Zoom, camPumps2},
        {kupolaZoom, camKupola},
        {gateZoom, camGate},
        {keyGateZoom, camKeyGate},
        {windowKeyZoom, camWindowKey},
        {grafZoom, camGraf},
    });
    initScenery();
    initKeyGate();
    initSnakeSlider();
    initPumps();
    initCodeGate();
    initKupola();
    initTutorial();
}

// The puzzles pass these same ids to `finishQuest`: `gate` finishes "staviZvijezduOtvori" and
// `roundSnakePuzzle` "rijesiSifru", for example. An id must be renamed in both places at once.
void Level8::initQuests() {
    registerQuests({"camCat1", "alien_1", "camCat2", "alien_2", "camCat3", "alien_3"});
    registerQuests({"camCat4", "alien_4", "camCat5", "alien_5"});

    registerQuest("camWindowKey");
    registerQuest("keyPickup", {camWindowKey, prefCamNoItem(camKeyGate, itemKey)});
    registerQuest("camKeyGate");
    registerQuest("staviZvijezduOtvori", {camKeyGate});
    registerQuest("alien_10");

    registerQuest("camGate");
    registerQuest("rijesiSifru", {camGate});
    registerQuest("alien_9");

    registerQuest("camKupola");
    registerQuest("rotatorKriz", {camKupola});
    registerQuest("alien_8");

    registerQuest("camWindow");
    registerQuest("zmijica", {camWindow});
    registerQuest("alien_6");

    registerQuest("camPumps");
    registerQuest("ljestveSlider", {camPumps});
    registerQuest("alien_7");
}

void Level8::initScenery() {
    for (auto* flap : klepList) playLoop(flap, 0.75f);
    for (auto* lever : leversAnimation_List) playLoop(lever, 1.5f);
    for (auto* tree : {treeGo, treeGo2}) playLoop(tree, 0.8f);
    setCurrents({pp1, pp2}, 1);
    // Stays off until the stone has been moved, which `processEvent` watches for with
    // `uncoverOnRelease`.
    post_egypt2->usable = false;
}

void Level8::initKeyGate() {
    makeUnusable({keyPickup, rotatorControler, alien_10, turnTorch2});
    makeInvisible({keyPlaced, keyPlaced2});
    // The star is turned by touches on this other element, which stays off until `gate` has taken
    // the key.
    starRotatorEmpty->area = rotatorControler;
    registerHotspots(starRotatorEmpty, STAR_DETENTS, CIRCULAR);
}

void Level8::initSnakeSlider() {
    snakeSlider->area = snakeClick;
    snakeRotator->area = roundSnakeClick;
    registerHotspots(snakeRotator, 2, CIRCULAR);
    alien_6->usable = false;
}

void Level8::initPumps() {
    for (auto* pump : pumps_List) registerHotspots(pump, PUMP_DETENTS);
    makeUnusable({pump2Zoom, alien_7});
}

void Level8::initCodeGate() {
    roundSnakeList = empSnakeRound_List;
    sliderDoor->area = roundSnakeMover;
    for (std::size_t i = 0; i < DIAL_CODE.size(); ++i) {
        auto* dial = codeRotators_List[i];
        registerHotspots(dial, DIAL_DETENTS, CIRCULAR);
        dial->area = codeRotatorsClick_List[i];
        setToHotspot(dial, wrongDigit(DIAL_CODE[i]));
    }
    alien_9->usable = false;
}

void Level8::initKupola() {
    leverKupola->area = kupolaLeverClick;
    for (auto* ring : kupolaRot_List) registerHotspots(ring, RING_DETENTS, CIRCULAR);
    // Neighbouring values lie 0.3 apart, far beyond `RING_TOLERANCE`, so the dome does not count
    // as solved the moment the lever frees the rings.
    kupolaRot_1->current = 0.8f;
    kupolaRot_2->current = 0.2f;
    kupolaRot_3->current = 0.5f;
    alien_8->usable = false;
}

void Level8::processEvent() {
    processTutorial();
    tapToys();
    if (!inKidsMode()) {
        gate();
        snakeSliderInteraction();
        pumpPuzzle();
        roundSnakePuzzle();
        kupolaPuzzle();
        keyWindow();
        updateCatViews();
    }
    closeOnceTaken(cat8Zoom, post_egypt2);
    closeOnceTaken(cat6Zoom, post_egypt3);
    closeOnceTaken(cat7Zoom, post_egypt1);
    uncoverOnRelease(stoneMove, post_egypt2);
}

void Level8::tapToys() {
    lightTorchOnTap(turnTorch, fireOn);
    lightTorchOnTap(turnTorch2, fireOn2);
    if (spendTap(clickTopDrop)) {
        play(dropTop, 0.85f);
        obeliskHit->play();
    }
    if (spendTap(dropHeadClick)) {
        vibrate();
        play(dropHead);
        SocialPlatform::saveAchievement(SocialPlatform::ACHIEVEMENT_ANCIENT_ALIENS);
    }
    // The chair falls only from its first pose: once `current` has left 0, more taps do nothing.
    if (isTapped(fallChair) && fallEmpChair->current == 0) {
        play(fallEmpChair);
        chairHit->play();
    }
    swingOnTap(prozorOpen, {pp2, pp1});
}

// Two shutters that swing apart; the key lies behind them.
void Level8::keyWindow() {
    rotateFacingSnapToEnd(windowDoors_1, UP, WINDOW_DOOR_SPEED, WINDOW_DOOR_SNAP);
    rotateFacingSnapToEnd(windowDoors_2, UP, -WINDOW_DOOR_SPEED, WINDOW_DOOR_SNAP);
    // Both shutters must be past the mark. With one at 0.35 and the other at 0.2 nothing happens
    // yet; at 0.35 and 0.31 the animation takes both the rest of the way, and they stop answering
    // to touch.
    if (windowDoors_1->current <= WINDOW_DOOR_OPEN || windowDoors_2->current <= WINDOW_DOOR_OPEN) return;

    keyPickup->usable = true;
    for (auto* door : windowDoors_List) play(door);
    makeUnusable(windowDoors_List);
}

// The key goes into a star of two halves, and a quarter turn either way lets the doors part them.
void Level8::gate() {
    if (!keyPlaced->visible) placeKeyHere->usable = true;
    if (checkPlaceItem(itemKey, placeKeyHere)) {
        makeVisible({keyPlaced, keyPlaced2});
        play(keyPlaced);
        play(keyPlaced2);
        rotatorControler->usable = true;
    }
    // The star may turn only when the key's own animation has run to its end. The cat's flag marks
    // the gate as opened and keeps the halves from being handed over again.
    if (keyPlaced->current != 1 || alien_10->usable) return;

    rotateAbove(starRotatorEmpty, -1);
    // Of the four detents only 1 and 3 part the star along the seam of the doors. At 0 and 2 the
    // gate stays shut. At 3 the star is half a turn from 1, so its halves have changed sides and
    // go with the opposite doors.
    const bool upright = isAtHotspot(starRotatorEmpty, STAR_UPRIGHT);
    const bool upsideDown = isAtHotspot(starRotatorEmpty, STAR_UPSIDE_DOWN);
    if (focused == starRotatorEmpty || !(upright || upsideDown)) return;

    // Each half goes with the door in front of which it has come to rest.
    rotPieces_1->object()->setParent((upright ? blue_1 : blue_2)->object());
    rotPieces_2->object()->setParent((upright ? blue_2 : blue_1)->object());
    play(blue_1);
    play(blue_2);
    rotatorControler->visible = false;
    makeUsable({alien_10, turnTorch2});
    finishQuest("staviZvijezduOtvori");
}

// A slider must get to the foot of its groove, through a junction that is open on one side at a time.
void Level8::snakeSliderInteraction() {
    if (focused == snakeSlider && snakeSlider->usable) dragSnakeSlider();

    // Within `JUNCTION_RADIUS` but not yet close enough to count as inside, the slider lies across
    // the rim, and turning the junction would cut through it. Once it is fully in, or well away,
    // the junction turns freely.
    const bool jamsJunction =
        closeEnough(snakeSlider, empSnake_3, JUNCTION_RADIUS) && !closeEnough(snakeSlider, empSnake_3);
    if (!jamsJunction) rotateAbove(snakeRotator, -1);
    if (!snakeSlider->usable || !closeEnough(snakeSlider, empSnake_5)) return;

    snakeSlider->usable = false;
    play(windowDown);
    alien_6->usable = true;
    finishQuest("zmijica");
}

// The groove runs down from point 1 to point 5. The junction is point 3, and its rim points 2 and 4.
void Level8::dragSnakeSlider() {
    // These are functions, not stored values, because the first drag of a frame may move the
    // slider before the second condition is tested.
    const auto inJunction = [&] { return closeEnough(snakeSlider, empSnake_3); };
    const auto height = [&] { return snakeSlider->position().y - empSnake_3->position().y; };
    const auto dragBetween = [&](const Element* from, const Element* to) {
        dragFromTo(snakeSlider->object(), from->position(), to->position());
    };

    // Open above, the upper groove and the junction form one stretch, from point 1 to point 3. A
    // slider already below is kept between 4 and 5, since the rim is closed to it.
    if (isAtHotspot(snakeRotator, JUNCTION_OPEN_ABOVE)) {
        if (height() < 0 && !inJunction()) dragBetween(empSnake_4, empSnake_5);
        if (height() > 0 || inJunction()) dragBetween(empSnake_1, empSnake_3);
    } else if (isAtHotspot(snakeRotator, JUNCTION_OPEN_BELOW)) {
        if (height() > 0 && !inJunction()) dragBetween(empSnake_1, empSnake_2);
        // A slider that came into the junction from above can now leave it downwards. This is the
        // one way to point 5, so the junction has to be turned while the slider is inside.
        if (height() < 0 || inJunction()) dragBetween(empSnake_3, empSnake_5);
    }
}

// Four sliders; the window opens when all rest on the code.
void Level8::pumpPuzzle() {
    // The window's animation doubles as the solved flag: once it has left 0, the sliders no longer
    // answer and the code is not tested again.
    if (pumpsWindow->current != 0) return;

    for (auto* pump : pumps_List) dragLinear(pump);
    // While a slider is held, the code is not tested, so dragging one across its right detent does
    // not open the window.
    if (isOneFocused(pumps_List) || !restOn(pumps_List, PUMP_CODE)) return;

    alien_7->usable = true;
    play(pumpsWindow);
    switchZoomCamera(camPumps2);
    pumpsZoom->usable = false;
    finishQuest("ljestveSlider");
}

// A slider on a curved track uncovers the code of four dials, which turn whether it has or not.
void Level8::roundSnakePuzzle() {
    dragAlongPointList(sliderDoor, roundSnakeList, object()->forward());
    if (sliderDoor->usable && closeEnough(sliderDoor, roundSnakeList.back())) {
        play(hintDowners);
        sliderDoor->usable = false;
        // Ends the drag in progress, so that the finger does not go on holding a slider that has
        // arrived.
        focused = nullptr;
    }

    for (auto* dial : codeRotators_List) rotateFacing(dial, UP, DIAL_RADIUS, DIAL_SPEED);
    // The cat's flag keeps this from running twice. The dials themselves still turn after the code
    // is solved.
    if (!alien_9->usable && !isOneFocused(codeRotators_List) && restOn(codeRotators_List, DIAL_CODE)) {
        play(catRiser);
        alien_9->usable = true;
        finishQuest("rijesiSifru");
    }
    vibrateOnHotspotList(codeRotators_List);
}

// A lever frees the dome's three rings. Afterwards the middle one brings its cat round to face the player.
void Level8::kupolaPuzzle() {
    if (alien_8->usable) {
        float& turn = kupolaRot_2->current;
        // Goes to the nearer end, as 0 and 1 are the same pose on a full circle. From 0.7 the ring
        // climbs to 1 and from 0.3 it sinks to 0, either in 1.2 seconds. It never crosses 0.5 on
        // the way, so the target cannot flip.
        turn = moveTowards(turn, turn > 0.5f ? 1 : 0, RING_HOMING_SPEED * Time::deltaTime());
    } else {
        dragSnapToEnd(leverKupola, LEVER_SNAP);
        // Both parts copy the lever's position. The rings are freed only past 0.9, which the lever
        // reaches by itself once it has been dragged beyond `LEVER_SNAP`.
        setCurrents({kupolaDrag_1, kupolaDrag_2}, leverKupola->current);
        if (kupolaDrag_1->current > RINGS_UNLOCKED) turnKupolaRings();
    }
    vibrateOnHotspotList(kupolaRot_List);
}

// The rings must line up, at whatever angle.
void Level8::turnKupolaRings() {
    for (auto* ring : kupolaRot_List) rotateAbove(ring, -1);
    // The first ring is the measure for the others. Rings at 0.4, 0.4 and 0.4 solve it just as
    // well as three at 0.7.
    const bool linedUp = std::ranges::all_of(kupolaRot_List, [&](auto* ring) {
        return closeEnough(ring->current, kupolaRot_1->current, RING_TOLERANCE);
    });
    if (isOneFocused(kupolaRot_List) || !linedUp) return;

    play(catRiserMid);
    kupolaRot_2->usable = false;
    // Leaves the ring to the homing in `kupolaPuzzle`, with no snap to a detent working against
    // it.
    kupolaRot_2->snapSpeed = 0;
    alien_8->usable = true;
    finishQuest("rotatorKriz");
}

void Level8::updateCatViews() {
    // From the dome and the graffiti, the fifth cat's area would catch touches meant for what is behind it.
    cat5Zoom->usable = !isZoomedTo({cat5Zoom, kupolaZoom, grafZoom});

    closeOnceTaken(cat1Zoom, alien_1);
    closeOnceTaken(cat2Zoom, alien_2);
    closeOnceTaken(cat3Zoom, alien_3);
    closeOnceTaken(cat4Zoom, alien_4);
    // Has to come after the assignment above, which sets this area anew every frame and would
    // otherwise open it again for a cat already taken.
    closeOnceTaken(cat5Zoom, alien_5);
}

void Level8::setupKidsMode() {
    setCurrents({windowDoors_1, windowDoors_2, blue_1, blue_2, windowDown, catRiser, pumpsWindow}, 1);
    setCurrents({leverKupola, kupolaDrag_1, kupolaDrag_2, catRiserMid}, 1);
    // This is the pose to which `kupolaPuzzle` would have turned the middle ring, with its cat
    // facing the player.
    setCurrents(kupolaRot_List, 0);
    makeInvisible({rotPieces_1, rotPieces_2, roundSnakeMover});
    makeUnusable({kupolaRot_2, snakeRotator, snakeSlider});
    makeUnusable(pumps_List);
    makeUnusable({pumpsZoom, grafZoom, windowKeyZoom});
    // Takes the place of the view on the sliders, which is switched off along with them.
    pump2Zoom->usable = true;
}

}  // namespace tambrel
