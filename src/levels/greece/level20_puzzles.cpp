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
constexpr std::array MOVER_RATES{0.3f, -0.3f, 0.3f};

constexpr int LAMPS = 5;
constexpr std::array LAMP_CODE{5, 4, 5, 2};
constexpr float LAMP_SPEED = 3;
constexpr float LAMP_LIT = 0.9f;

constexpr float STOREY_RISEN = 0.9f;
constexpr float LEADER_CLEARANCE = 0.005f;
constexpr float LEADER_SPEED = 0.05f;
// By the numbers of the points.
constexpr std::pair<int, int> DOUBLE_GROOVES[]{{1, 2},  {3, 2},   {3, 4},  {1, 5},   {6, 5},   {6, 7},
                                               {2, 6},  {3, 7},   {5, 8},  {9, 10},  {11, 10}, {7, 10},
                                               {8, 12}, {13, 12}, {13, 9}, {14, 12}, {11, 14}, {11, 4}};

constexpr std::array ROTOR_START{0, 1, 2, 1};
constexpr float ROTOR_BUTTON_SPEED = 1.6f;
constexpr float LIFTER_SPEED = 6;

constexpr int RINGS = 5;
constexpr float RING_SPEED = 2;

// The quarter turn at which each item rotor must stand, with that side's slot filled.
constexpr std::array ITEM_CODE{3, 0, 1, 2};

bool isBetween(const AnimatedElement* part, float least, float most) {
    return part->current > least && part->current < most;
}

bool standsAtQuarter(const AnimatedElement* part, int quarter) {
    return part->current == quarter * QUARTER || (quarter == 0 && part->current == 1);
}

void stepRound(AnimatedElement* part, int& quarters) {
    approach(part, quarters * QUARTER);
    if (part->current != 1) return;
    part->current = 0;
    quarters = 0;
}

bool isUnderMiddlePiece(int rotor, int step) {
    return rotor == step || rotor == step + 1 || (step == 3 && rotor == 0);
}

void turnRing(AnimatedElement* ring, float turn) {
    ring->current += turn;
    if (ring->current > 1) ring->current -= 1;
    if (ring->current < 0) ring->current += 1;
}

void settleRing(AnimatedElement* ring) {
    const float nearestFace = ring->current <= QUARTER ? 0 : ring->current < 3 * QUARTER ? HALF : 1;
    approach(ring, nearestFace, RING_SPEED);
}

}  // namespace

void Level20::initCompassTable() {
    xSwapper = SwapPuzzle(xSwappers_List);
    xSwapper.pushOutMultiplier = PIECE_LIFT;
    registerPuzzle(xSwapper);
    makeInvisible({endShow, rotateHide, rotatorMid});
    for (auto* tip : {empEndPath_1, empEndPath_2, empEndPath_4, empEndPath_5}) {
        xPath.emplace_back(tip, empEndPath_3);
    }
    snakeSlider->area = snake1click;
    snakeSlider2->area = snake2click;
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
    setCurrents(waterPulley_List, HALF);
    waterGo->circular = true;
    makeUnusable({sliders2_1, sliders2_2, cat7Zoom, cat31Zoom, alien_3});
}

void Level20::initLamps() {
    makeUnusable({cat20Zoom, cat21Zoom, alien_7});
}

void Level20::initDoubleSliders() {
    for (const auto& [from, to] : DOUBLE_GROOVES) {
        lines.emplace_back(empDouble_List[from - 1], empDouble_List[to - 1]);
    }
    alien_8->usable = false;
}

void Level20::initFourRotors() {
    rotosStates = ROTOR_START;
    for (std::size_t i = 0; i < rotosStates.size(); ++i)
        fourRotos_List[i]->current = rotosStates[i] * QUARTER;
    alien_2->usable = false;
}

void Level20::initColumns() {
    for (auto* selector : risers_List) registerHotspots(selector, RINGS);
    setCurrents({columnLeft_4, columnLeft_5, columnRight_1, columnRight_2}, HALF);
    columnRotos->circular = true;
    alien_4->usable = false;
}

void Level20::initItemRotors() {
    for (const auto* markers : {&onePlaced_List, &twoPlaced_List, &threePlaced_List, &fourPlaced_List}) {
        makeInvisible(*markers);
    }
    alien_5->usable = false;
}

// The compass's pieces are unusable only once it is whole, and by then the box that holds them may have moved
// them from their places.
void Level20::restoreCompass() {
    if (std::ranges::none_of(xSwappers_List, &Element::usable)) xSwapper.finished = true;
    if (rotatorMid->usable) registerHotspots(rotatorMid, COMPASS_DETENTS, CIRCULAR);
}

// Nine tiles make a compass, the compass is turned square, and two sliders change ends in its grooves.
void Level20::xSwapperPuzzle() {
    if (alien_10->usable) return;

    updateSwapPuzzle(xSwapper);
    if (xSwapper.finished) turnCompass();
    if (endRot1->current == 1) {
        for (auto* slider : {snakeSlider, snakeSlider2}) {
            dragAlongConnectedLines(slider, xPath, Plane3::through(slider->position(), UP), JUNCTION_REACH,
                                    WITH_COLLISION, STAR_CLEARANCE);
        }
    }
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
    if (rotatorMid->current == COMPASS_ASKEW) {
        rotatorMid->usable = true;
        rotatorMid->playing = false;
        registerHotspots(rotatorMid, COMPASS_DETENTS, CIRCULAR);
    }
    if (!rotatorMid->usable) return play(rotatorMid, 1, COMPASS_ASKEW);

    rotateAbove(rotatorMid, -1);
    const bool square = rotatorMid->current < 1 && std::fmod(rotatorMid->current, QUARTER) == 0;
    if (focused == rotatorMid || !square) return;

    makeInvisible({rotateHide, rotatorMid});
    endShow->visible = true;
    for (auto* plate : endRotList) play(plate);
}

// A pump uncovers the five pieces of a lighthouse. Their order is behind the boat's doors.
void Level20::mackaUSvjetioniku() {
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
    if (isOneFocused(arrowList) || !restOn(arrowList, HAND_CODE)) return;

    switchZoomCamera(camCat25);
    cat24Zoom->usable = false;
    play(openWindow);
    alien_9->usable = true;
    finishQuest("solveClock");
}

void Level20::workStatue(AnimatedElement* rotor, AnimatedElement* opener, AnimatedElement* hand) {
    if (rotateFacingSnapToEnd(rotor, UP, STATUE_ROTOR_SPEED, STATUE_ROTOR_SNAP)) play(opener);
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

    if (focused == pulley && water->current <= (2 - i) * THIRD) {
        dragLinear(pulley);
    } else {
        approach(pulley, HALF, PULLEY_RETURN_SPEED);
        if (connectedSliders[i] && isBetween(gold, 0.4f, 0.6f)) approach(gold, HALF);
    }

    const float step = MOVER_RATES[i] * Time::deltaTime();
    if (pulley->current > PULLED_ON) offsetCurrent(gold, step);
    if (pulley->current < PULLED_BACK) offsetCurrent(gold, -step);

    if (gold->current == 1) {
        connectedSliders[i] = true;
        if (isZero(slidersDiff)) slidersDiff = blue->position() - gold->position();
    }
    if (connectedSliders[i]) setPosition(blue, gold->position() + slidersDiff);
}

void Level20::turnWaterWheel() {
    rotateAbove(waterGo);
    water->current = std::clamp(water->current - turnThisFrame(waterGo) / 3, 0.0f, waterCap());
}

// The water rises as far as the lowest gap in the pipe.
float Level20::waterCap() const {
    const auto isOpen = [this](int i) {
        return connectedSliders[i] && isBetween(goldMovers_List[i], 0.45f, 0.55f);
    };
    if (!isOpen(2)) return 0;
    if (!isOpen(1)) return THIRD;
    return isOpen(0) ? 1 : 2 * THIRD;
}

// A button on each side of the tower lights its lamps one by one. The right counts raise the top storey.
void Level20::buttonTopersPuzzle() {
    if (alien_7->usable) return;

    const std::array rows{&instate1_List, &instate2_List, &instate3_List, &instate4_List};
    bool caughtUp = true;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        int& lit = buttonTopperState[i];
        if (isReleased(buttonsTopers_List[i])) {
            vibrate();
            lit = (lit + 1) % (LAMPS + 1);
            playButton(buttonsTopers_List[i]);
        }
        const auto& lamps = *rows[i];
        for (int j = 0; j < LAMPS; ++j) approach(lamps[j], j < lit ? 1 : 0, LAMP_SPEED);
        caughtUp = caughtUp && lamps[LAMP_CODE[i] - 1]->current > LAMP_LIT;
    }
    if (buttonTopperState != LAMP_CODE || !caughtUp) return;

    zoomOutCamera();
    play(riserMain);
    makeUsable({alien_7, cat20Zoom, cat21Zoom});
    makeUnusable({cat17Zoom, cat19Zoom});
    finishQuest("openTopUp");
}

// Two sliders in one maze, each of which copies the other wherever its own groove allows.
void Level20::doubleSlidersPuzzle() {
    if (alien_8->usable || riserMain->current <= STOREY_RISEN) return;

    if (focused == snaker1) dragCoupled(snaker1, snaker2);
    if (focused == snaker2) dragCoupled(snaker2, snaker1);
    const auto standOnGoals = [this](const Element* first, const Element* second) {
        return closeEnough(first, empDouble_7) && closeEnough(second, empDouble_8);
    };
    if (isOneFocused(snakerList) || !(standOnGoals(snaker1, snaker2) || standOnGoals(snaker2, snaker1)))
        return;

    alien_8->usable = true;
    for (auto* door : dooors_List) play(door);
    finishQuest("solveTopDoublers");
}

void Level20::dragCoupled(Element* leader, Element* follower) {
    const Vec3 from = leader->position();
    dragAlongConnectedLines(leader, lines, Plane3::through(from, -leader->object()->right()), JUNCTION_REACH,
                            WITH_COLLISION, LEADER_CLEARANCE, LEADER_SPEED);
    MoveOnConnectedLinesWithCustomDir(follower, lines, leader->position() - from);
}

// One button moves a clamp on to the next two rotors, and the other turns the two that are free.
void Level20::fourRotosPuzzle() {
    if (alien_2->usable) return;

    pressRotorButtons();
    moveMiddlePiece();
    for (std::size_t i = 0; i < rotosStates.size(); ++i) stepRound(fourRotos_List[i], rotosStates[i]);
    if (!std::ranges::all_of(fourRotos_List, [](auto* rotor) { return rotor->current == 0; })) return;

    play(holderClock);
    alien_2->usable = true;
    finishQuest("solveSimpleClock");
}

// A press outlasts a quarter turn, so no count can pass 4 before its part has come round.
void Level20::pressRotorButtons() {
    for (auto* button : buttons_List) {
        if (button->current != 1) continue;
        button->current = 0;
        button->usable = true;
    }

    const auto press = [this](AnimatedElement* button) {
        vibrate();
        play(button, ROTOR_BUTTON_SPEED);
        button->usable = false;
    };
    if (isReleased(buttons_1)) {
        ++middlerState;
        press(buttons_1);
    }
    if (isReleased(buttons_2) && buttons_1->usable) {
        for (int i = 0; i < std::ssize(rotosStates); ++i) {
            if (!isUnderMiddlePiece(i, middlerState)) ++rotosStates[i];
        }
        press(buttons_2);
    }
}

void Level20::moveMiddlePiece() {
    stepRound(midler, middlerState);
    const bool travelling = midler->current != middlerState * QUARTER;
    approach(midlerEmpty, travelling ? 1 : 0, LIFTER_SPEED);
}

// Two sliders each pick a ring of their column, and one wheel turns both rings.
void Level20::risersPuzzle() {
    if (alien_4->usable) return;

    for (auto* selector : risers_List) dragLinear(selector);
    const AnimatedElement* left = columnLeft_List[RINGS - 1 - getHotspot(risers_1)];
    const AnimatedElement* right = columnRight_List[RINGS - 1 - getHotspot(risers_2)];
    rotateAbove(columnRotos);

    bool whole = true;
    for (const auto* column : {&columnLeft_List, &columnRight_List}) {
        for (auto* ring : *column) {
            if (focused == columnRotos && (ring == left || ring == right)) {
                turnRing(ring, turnThisFrame(columnRotos));
            } else {
                settleRing(ring);
            }
            whole = whole && standsAtQuarter(ring, 0);
        }
    }
    if (!whole) return;

    alien_4->usable = true;
    play(fourDoor);
    finishQuest("columnBigRotation");
}

// Four rotors have a slot for each of the four items, and each must show the right one.
void Level20::itemiCombinationPuzzle() {
    if (alien_5->usable) return;

    turnItemRotors();
    fillItemSlots();
    const std::array wanted{twoPlaced_1, onePlaced_2, fourPlaced_3, threePlaced_4};
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (!standsAtQuarter(itemRotos_List[i], ITEM_CODE[i]) || !wanted[i]->visible) return;
    }

    play(elevator5);
    play(door5);
    alien_5->usable = true;
    finishQuest("solvePickups");
}

void Level20::turnItemRotors() {
    const auto wasPressed = [this](AnimatedElement* button) {
        if (button->current > HALF) button->usable = true;
        if (!isReleased(button)) return false;
        vibrate();
        button->usable = false;
        playButton(button);
        return true;
    };

    for (std::size_t i = 0; i < itemRotatorStates.size(); ++i) {
        int& quarters = itemRotatorStates[i];
        if (wasPressed(buttonsRight_List[i])) --quarters;
        if (wasPressed(buttonsLeft_List[i])) ++quarters;

        AnimatedElement* rotor = itemRotos_List[i];
        approach(rotor, quarters * QUARTER);
        if (rotor->current > 1) {
            rotor->current -= 1;
            quarters = 1;
        } else if (rotor->current < 0) {
            rotor->current += 1;
            quarters = 3;
        }
    }
}

// Only the slot that faces the player takes its item or gives it back.
void Level20::fillItemSlots() {
    struct Side {
        int quarter;
        Element* item;
        const std::vector<Element*>& markers;
    };
    const std::array<Side, 4> sides{{
        {0, itemPath_4, onePlaced_List},
        {3, itemPath_1, twoPlaced_List},
        {2, itemPath_3, threePlaced_List},
        {1, itemPath_2, fourPlaced_List},
    }};
    const std::array places{&place1_List, &place2_List, &place3_List, &place4_List};

    for (const auto& [quarter, item, markers] : sides) {
        for (std::size_t i = 0; i < places.size(); ++i) {
            if (!standsAtQuarter(itemRotos_List[i], quarter)) continue;

            Element* slot = (*places[i])[quarter];
            if (markers[i]->visible && focused == slot) takeItem(markers[i], item);
            if (checkPlaceItem(item, slot)) markers[i]->visible = true;
        }
    }
}

}  // namespace tambrel
