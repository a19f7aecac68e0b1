/*
 * Sets up and advances four puzzles: a tile compass with two sliders, a pump and lighthouse, two
 * statues with clock hands, and a pipe that a wheel fills. The puzzle methods are meant to be
 * polled: a call moves the parts a little, then tests where they stand. Stages have no counter;
 * they are read from `current`, `usable` and `finished`, so finishing one stage opens the next in
 * the same or a later call. Making the cat usable ends a puzzle and keeps its camera switch and
 * quest from firing again. The init methods must run first, because they register the swaps and
 * lock what later stages unlock.
 */
#include "engine/core/time.h"
#include "levels/greece/level20.h"

namespace tambrel {
namespace {

constexpr bool WITH_COLLISION = true;
constexpr float QUARTER = 0.25f;
constexpr float HALF = 0.5f;
constexpr float THIRD = 0.33333334f;

constexpr float PIECE_LIFT = 10;
constexpr float JUNCTION_REACH = 0.005f;

constexpr int COMPASS_DETENTS = 8;
constexpr float COMPASS_ASKEW = 0.125f;
constexpr float STAR_CLEARANCE = 0.0055f;

constexpr float HINT_ROTOR_RADIUS = 0.1f;
// Full forward strokes for the whole door. Four strokes bring it to about 0.67 and the fifth to
// 0.83, which is past `PUMP_DOOR_SNAP`, so the door finishes by itself.
constexpr float STROKES_TO_OPEN = 6;
constexpr float PUMP_DOOR_SNAP = 0.8f;

constexpr float STATUE_ROTOR_SPEED = -1.5f;
constexpr float STATUE_ROTOR_SNAP = 0.6f;
constexpr int HAND_DETENTS = 8;
constexpr std::array HAND_CODE{5, 2};

constexpr float PIN_SNAP = 0.8f;
constexpr float BOLT_SNAP = 0.9f;
constexpr float LOCK_DOOR_OPEN = 0.7f;
constexpr float PULLEY_RETURN_SPEED = 2;
constexpr float PULLED_BACK = 0.1f;
constexpr float PULLED_ON = 0.9f;
// Share of a gold mover's travel per second, so end to end takes about 3.3 seconds. The middle one
// has the opposite sign: the same pull sends it the other way.
constexpr std::array MOVER_RATES{0.3f, -0.3f, 0.3f};

// Both bounds are exclusive.
bool isBetween(const AnimatedElement* part, float least, float most) {
    return part->current > least && part->current < most;
}

}  // namespace

void Level20::initCompassTable() {
    xSwapper = SwapPuzzle(xSwappers_List);
    xSwapper.pushOutMultiplier = PIECE_LIFT;
    registerPuzzle(xSwapper);
    makeInvisible({endShow, rotateHide, rotatorMid});
    // Four grooves meet at point 3, so a slider passes through the middle to get from one tip to
    // another.
    for (auto* tip : {empEndPath_1, empEndPath_2, empEndPath_4, empEndPath_5}) {
        xPath.emplace_back(tip, empEndPath_3);
    }
    snakeSlider->area = snake1click;
    snakeSlider2->area = snake2click;
    // `rotatorMid->usable` doubles as the mark that the compass has been handed to the player;
    // `turnCompass` and `restoreCompass` both read it.
    makeUnusable({rotatorMid, cat27Zoom, alien_10});
}

void Level20::initLighthouse() {
    farosSwapper = SwapPuzzle(faros_List);
    farosSwapper.usable = false;
    farosSwapper.pushOutMultiplier = PIECE_LIFT;
    registerPuzzle(farosSwapper);
    pumpa->area = pumpClick;
    makeUnusable({cat15Zoom, alien_6});
}

void Level20::initStatueClocks() {
    for (auto* hand : arrowList) registerHotspots(hand, HAND_DETENTS, CIRCULAR);
    alien_9->usable = false;
}

void Level20::initWaterWorks() {
    // Half is the pulleys' rest position, between `PULLED_BACK` and `PULLED_ON`, where they drive
    // nothing.
    setCurrents(waterPulley_List, HALF);
    waterGo->circular = true;
    makeUnusable({sliders2_1, sliders2_2, cat7Zoom, cat31Zoom, alien_3});
}

// The compass's pieces are unusable only once it is whole, and by then the box that holds them may have moved
// them from their places.
void Level20::restoreCompass() {
    if (std::ranges::none_of(xSwappers_List, &Element::usable)) xSwapper.finished = true;
    // `turnCompass` registers the detents when the dial stands at the askew angle. A dial restored
    // at, say, 0.5 would not pass through that branch, so it gets them here.
    if (rotatorMid->usable) registerHotspots(rotatorMid, COMPASS_DETENTS, CIRCULAR);
}

// Nine tiles make a compass, the compass is turned square, and two sliders change ends in its grooves.
void Level20::xSwapperPuzzle() {
    if (alien_10->usable) return;

    updateSwapPuzzle(xSwapper);
    if (xSwapper.finished) turnCompass();
    // `turnCompass` starts the plates; the sliders stay put until this one has fully opened.
    if (endRot1->current == 1) {
        for (auto* slider : {snakeSlider, snakeSlider2}) {
            dragAlongConnectedLines(slider, xPath, Plane3::through(slider->position(), UP), JUNCTION_REACH,
                                    WITH_COLLISION, STAR_CLEARANCE);
        }
    }
    // Each slider has its own goal, so the same two tips with the sliders exchanged do not count.
    // Both must also be let go.
    const bool home = closeEnough(snakeSlider2, empEndPath_1) && closeEnough(snakeSlider, empEndPath_5);
    if (!home || isOneFocused({snakeSlider, snakeSlider2})) return;

    play(lastBox);
    alien_10->usable = true;
    switchZoomCamera(camCat27);
    cat26Zoom->usable = false;
    finishQuest("solveDownRotator");
}

// The compass turns itself askew before it is handed over.
void Level20::turnCompass() {
    swapHide->visible = false;
    makeVisible({rotateHide, rotatorMid});
    // True when the self-turn ends, and again whenever the dial is left on this detent. The exact
    // comparison can work because 1/8 has an exact float value.
    if (rotatorMid->current == COMPASS_ASKEW) {
        rotatorMid->usable = true;
        rotatorMid->playing = false;
        registerHotspots(rotatorMid, COMPASS_DETENTS, CIRCULAR);
    }
    if (!rotatorMid->usable) return play(rotatorMid, 1, COMPASS_ASKEW);

    rotateAbove(rotatorMid, -1);
    // 0, 0.25, 0.5 and 0.75 pass, while 0.125 leaves a remainder. Exactly 1 is ruled out although
    // its remainder is 0 too.
    const bool square = rotatorMid->current < 1 && std::fmod(rotatorMid->current, QUARTER) == 0;
    if (focused == rotatorMid || !square) return;

    makeInvisible({rotateHide, rotatorMid});
    endShow->visible = true;
    for (auto* plate : endRotList) play(plate);
}

// A pump uncovers the five pieces of a lighthouse. Their order is behind the boat's doors.
void Level20::mackaUSvjetioniku() {
    // These two lines stand before the early return, so the hint's doors still follow their rotor
    // after the puzzle is solved.
    rotateFacing(hintRotos, UP, HINT_ROTOR_RADIUS, -1);
    setCurrents(openDList, hintRotos->current);
    if (alien_6->usable) return;

    updateSwapPuzzle(farosSwapper);
    pumpDoorOpen();
    if (!farosSwapper.finished) return;

    switchZoomCamera(camCat15);
    play(openSmall);
    alien_6->usable = true;
    cat13Zoom->usable = false;
    finishQuest("solveFireColumn");
}

void Level20::pumpDoorOpen() {
    dragLinear(pumpa);
    const float stroke = stepThisFrame(pumpa);
    // Only forward travel counts; drawing the pump back does not close the door.
    if (stroke > 0) offsetCurrent(pumpDoor, stroke / STROKES_TO_OPEN);
    if (pumpDoor->current <= PUMP_DOOR_SNAP) return;

    pumpa->usable = false;
    play(pumpDoor);
    if (pumpDoor->current == 1) farosSwapper.usable = true;
}

// Two statues hold one hand of the town's clock each.
void Level20::satNaKipovima() {
    if (alien_9->usable) return;

    workStatue(opener1Rotors, opener1, arrow1);
    workStatue(opener2Rotors, opener2, arrow2);
    // Waiting for release keeps a hand that merely sweeps across its detent from solving the
    // clock.
    if (isOneFocused(arrowList) || !restOn(arrowList, HAND_CODE)) return;

    switchZoomCamera(camCat25);
    cat24Zoom->usable = false;
    play(openWindow);
    alien_9->usable = true;
    finishQuest("solveClock");
}

void Level20::workStatue(AnimatedElement* rotor, AnimatedElement* opener, AnimatedElement* hand) {
    if (rotateFacingSnapToEnd(rotor, UP, STATUE_ROTOR_SPEED, STATUE_ROTOR_SNAP)) play(opener);
    // The opener mirrors its rotor, so the hand stays out of reach until the rotor has come to 1.
    opener->current = rotor->current;
    if (opener->current != 1) return;

    rotateAbove(hand);
    vibrateOnHotspot(hand);
}

// Behind a bolted door, three pulleys fetch the missing lengths of a pipe and a wheel drives water up it.
void Level20::slidersPuzzle() {
    if (alien_3->usable) return;

    unboltLockDoor();
    if (lockDoor->current > LOCK_DOOR_OPEN) {
        for (std::size_t i = 0; i < connectedSliders.size(); ++i) workPulley(i);
    }
    if (focused == waterGo) turnWaterWheel();
    // The clamp in `turnWaterWheel` lets the water reach exactly 1, and only when all three
    // lengths of pipe are in place.
    if (water->current != 1) return;

    play(riser);
    switchZoomCamera(camCat31);
    cat7Zoom->usable = false;
    alien_3->usable = true;
    finishQuest("treeRiser");
}

void Level20::unboltLockDoor() {
    if (dragSnapToEnd(sliders_1, PIN_SNAP)) sliders2_1->usable = true;
    if (dragSnapToEnd(sliders_2, PIN_SNAP)) sliders2_2->usable = true;
    for (auto* bolt : sliders2_List) dragSnapToEnd(bolt, BOLT_SNAP);
    const bool drawn = sliders2_1->current > BOLT_SNAP && sliders2_2->current > BOLT_SNAP;
    // A door that has left 0 is already opening, so the camera switch happens once.
    if (!drawn || isOneFocused(sliders2_List) || lockDoor->current != 0) return;

    play(lockDoor);
    switchZoomCamera(camCat7);
    cat4Zoom->usable = false;
}

// The pulleys count from the top. One whose length of pipe is under water is stuck.
void Level20::workPulley(std::size_t i) {
    AnimatedElement* pulley = waterPulley_List[i];
    AnimatedElement* gold = goldMovers_List[i];
    Element* blue = blueMovers_List[i];

    // The limits are 2/3, 1/3 and 0 from the top pulley down: the lowest moves only while the pipe
    // is empty. `i` must stay below 3, since `2 - i` is unsigned and would wrap.
    if (focused == pulley && water->current <= (2 - i) * THIRD) {
        dragLinear(pulley);
    } else {
        approach(pulley, HALF, PULLEY_RETURN_SPEED);
        // A hooked length let go near the gap, say at 0.42, slides to the middle and so enters the
        // narrower range that `waterCap` accepts.
        if (connectedSliders[i] && isBetween(gold, 0.4f, 0.6f)) approach(gold, HALF);
    }

    const float step = MOVER_RATES[i] * Time::deltaTime();
    if (pulley->current > PULLED_ON) offsetCurrent(gold, step);
    if (pulley->current < PULLED_BACK) offsetCurrent(gold, -step);

    if (gold->current == 1) {
        connectedSliders[i] = true;
        // Measured at the first hook and then shared by all three pairs, so they need the same
        // spacing. Zero means not yet measured.
        if (isZero(slidersDiff)) slidersDiff = blue->position() - gold->position();
    }
    if (connectedSliders[i]) setPosition(blue, gold->position() + slidersDiff);
}

void Level20::turnWaterWheel() {
    rotateAbove(waterGo);
    // A full turn in the negative direction adds a third, so three turns fill the pipe if the cap
    // allows.
    water->current = std::clamp(water->current - turnThisFrame(waterGo) / 3, 0.0f, waterCap());
}

// The water rises as far as the lowest gap in the pipe.
float Level20::waterCap() const {
    // True when the length is in place and lets water through. With lengths 2 and 1 in place but
    // not 0, the cap is 2/3. The caps are the same multiples of `THIRD` as the limits in
    // `workPulley`, so water standing at a cap leaves the pulley of the next gap free.
    const auto isOpen = [this](int i) {
        return connectedSliders[i] && isBetween(goldMovers_List[i], 0.45f, 0.55f);
    };
    if (!isOpen(2)) return 0;
    if (!isOpen(1)) return THIRD;
    return isOpen(0) ? 1 : 2 * THIRD;
}

}  // namespace tambrel
