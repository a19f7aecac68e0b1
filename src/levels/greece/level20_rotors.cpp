/*
 * Sets up and advances five puzzles: lamp buttons, coupled sliders, four rotors under a clamp,
 * column rings and rotors that hold items. In the button puzzles a press changes a target count at
 * once and the parts approach it over later calls, so the solved tests look at where the parts
 * stand and not just at the counts. The lamps raise `riserMain`, and the coupled sliders do
 * nothing until it is nearly up; the others run independently. Making a puzzle's cat usable stops
 * it from being worked or solved again.
 */
#include <algorithm>

#include "levels/greece/level20.h"

namespace tambrel {
namespace {

constexpr bool WITH_COLLISION = true;
constexpr float QUARTER = 0.25f;
constexpr float HALF = 0.5f;

constexpr float JUNCTION_REACH = 0.005f;

constexpr int LAMPS = 5;
// Lamps to be lit per side, from 1 to `LAMPS`. A 0 would break `buttonTopersPuzzle`, which uses
// the entry minus one as an index.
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

// In quarter turns. All four must come to 0, so the second and fourth rotors need three more steps
// and the third needs two, while the first may only be moved in fours.
constexpr std::array ROTOR_START{0, 1, 2, 1};
constexpr float ROTOR_BUTTON_SPEED = 1.6f;
constexpr float LIFTER_SPEED = 6;

constexpr int RINGS = 5;
constexpr float RING_SPEED = 2;

// The quarter turn at which each item rotor must stand, with that side's slot filled.
constexpr std::array ITEM_CODE{3, 0, 1, 2};

// 0 and 1 are the same angle, so quarter 0 accepts both. Exact comparison works because multiples
// of 0.25 are exact in a float; a part still on its way does not match.
bool standsAtQuarter(const AnimatedElement* part, int quarter) {
    return part->current == quarter * QUARTER || (quarter == 0 && part->current == 1);
}

// Steps one way round. From 0.75 a fourth step heads for 1, and on arrival part and count both
// drop to 0. Resetting just one of them would send the part back through a whole turn.
void stepRound(AnimatedElement* part, int& quarters) {
    approach(part, quarters * QUARTER);
    if (part->current != 1) return;
    part->current = 0;
    quarters = 0;
}

// The clamp holds two neighbours: step 1 covers rotors 1 and 2, and step 3 wraps round to cover 3
// and 0.
bool isUnderMiddlePiece(int rotor, int step) {
    return rotor == step || rotor == step + 1 || (step == 3 && rotor == 0);
}

// Wraps once, so 0.95 plus 0.1 becomes 0.05. That is enough as long as a single call turns by less
// than a full circle.
void turnRing(AnimatedElement* ring, float turn) {
    ring->current += turn;
    if (ring->current > 1) ring->current -= 1;
    if (ring->current < 0) ring->current += 1;
}

// Rings rest at half turns: 0.2 goes back to 0, 0.3 goes on to 0.5, and 0.8 goes to 1, which is
// the same face as 0 without the long way back.
void settleRing(AnimatedElement* ring) {
    const float nearestFace = ring->current <= QUARTER ? 0 : ring->current < 3 * QUARTER ? HALF : 1;
    approach(ring, nearestFace, RING_SPEED);
}

}  // namespace

void Level20::initLamps() {
    makeUnusable({cat20Zoom, cat21Zoom, alien_7});
}

void Level20::initDoubleSliders() {
    for (const auto& [from, to] : DOUBLE_GROOVES) {
        // The table counts points from 1 and the list from 0.
        lines.emplace_back(empDouble_List[from - 1], empDouble_List[to - 1]);
    }
    alien_8->usable = false;
}

void Level20::initFourRotors() {
    // Counts and parts are set together; otherwise `stepRound` would start turning the rotors on
    // its first call.
    rotosStates = ROTOR_START;
    for (std::size_t i = 0; i < rotosStates.size(); ++i)
        fourRotos_List[i]->current = rotosStates[i] * QUARTER;
    alien_2->usable = false;
}

void Level20::initColumns() {
    for (auto* selector : risers_List) registerHotspots(selector, RINGS);
    // These four rings start on the wrong face. Half is a resting place for `settleRing`, so they
    // stay there until they are turned.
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

// A button on each side of the tower lights its lamps one by one. The right counts raise the top storey.
void Level20::buttonTopersPuzzle() {
    if (alien_7->usable) return;

    const std::array rows{&instate1_List, &instate2_List, &instate3_List, &instate4_List};
    bool caughtUp = true;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        int& lit = buttonTopperState[i];
        if (isReleased(buttonsTopers_List[i])) {
            vibrate();
            // Runs from 0 to 5 and then back to 0, which puts the whole row out.
            lit = (lit + 1) % (LAMPS + 1);
            playButton(buttonsTopers_List[i]);
        }
        const auto& lamps = *rows[i];
        for (int j = 0; j < LAMPS; ++j) approach(lamps[j], j < lit ? 1 : 0, LAMP_SPEED);
        // Looks at the last lamp the code asks for, so the storey waits until that lamp has
        // visibly come on. This test alone would also pass with too many lamps lit, hence the
        // comparison of the counts below.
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
    // Either slider may take either goal, as long as both goals are taken.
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
    // Kept before the drag, because the follower is moved by the distance the leader really
    // covered and not by the pointer's. A leader that is held up passes on no movement.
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
    // Testing for 0 alone is enough, since `stepRound` never leaves a part at 1.
    if (!std::ranges::all_of(fourRotos_List, [](auto* rotor) { return rotor->current == 0; })) return;

    play(holderClock);
    alien_2->usable = true;
    finishQuest("solveSimpleClock");
}

// A press outlasts a quarter turn, so no count can pass 4 before its part has come round.
void Level20::pressRotorButtons() {
    for (auto* button : buttons_List) {
        // The press has played to its end: rewind the button and let it be pressed again.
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
    // While the clamp goes home its count is 4, which matches no rotor and would leave all four
    // free to turn. So this button is ignored until the first one has come back.
    if (isReleased(buttons_2) && buttons_1->usable) {
        for (int i = 0; i < std::ssize(rotosStates); ++i) {
            if (!isUnderMiddlePiece(i, middlerState)) ++rotosStates[i];
        }
        press(buttons_2);
    }
}

void Level20::moveMiddlePiece() {
    stepRound(midler, middlerState);
    // Compared after `stepRound`, so a clamp that has just come home has count and position both
    // at 0 and is lowered.
    const bool travelling = midler->current != middlerState * QUARTER;
    approach(midlerEmpty, travelling ? 1 : 0, LIFTER_SPEED);
}

// Two sliders each pick a ring of their column, and one wheel turns both rings.
void Level20::risersPuzzle() {
    if (alien_4->usable) return;

    for (auto* selector : risers_List) dragLinear(selector);
    // The selector counts against the list: detent 0 picks the last ring and detent 4 the first.
    const AnimatedElement* left = columnLeft_List[RINGS - 1 - getHotspot(risers_1)];
    const AnimatedElement* right = columnRight_List[RINGS - 1 - getHotspot(risers_2)];
    rotateAbove(columnRotos);

    bool whole = true;
    for (const auto* column : {&columnLeft_List, &columnRight_List}) {
        for (auto* ring : *column) {
            // The two picked rings follow the wheel while it is held. The rest, and these two
            // after release, settle on their nearest face.
            if (focused == columnRotos && (ring == left || ring == right)) {
                turnRing(ring, turnThisFrame(columnRotos));
            } else {
                settleRing(ring);
            }
            // Quarter 0 also accepts a ring that settled at 1. All ten rings must pass in the same
            // call.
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
    // Must agree with `ITEM_CODE` and with the table in `fillItemSlots`. The first rotor has to
    // stand at quarter 3, that side belongs to `twoPlaced_List`, and so its marker here is
    // `twoPlaced_1`.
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
        // Usable again from half of its travel, so the next press need not wait for the end.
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
        // These rotors turn both ways, so they wrap on passing an end, not on reaching it. From 1
        // a fifth quarter heads for 1.25; just past 1 the rotor drops by 1 and the count becomes
        // 1. Backwards from 0, a count of -1 becomes 3. A rotor may therefore rest at 1 with a
        // count of 4.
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

            // The quarter doubles as the index of the slot, so the place lists must be in order of
            // quarter turns.
            Element* slot = (*places[i])[quarter];
            if (markers[i]->visible && focused == slot) takeItem(markers[i], item);
            if (checkPlaceItem(item, slot)) markers[i]->visible = true;
        }
    }
}

}  // namespace tambrel
