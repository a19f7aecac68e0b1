#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "levels/greece/level13.h"

namespace tambrel {
namespace {

constexpr std::array CELLAR_POINTS{4, 7, 9, 10};

constexpr int TOP_BUTTONS = 4;
constexpr std::array FIRST_ORDER{3, 2, 1, 0};
constexpr std::array SECOND_ORDER{1, 0, 3, 2};
constexpr float PRESS_COUNTS = 0.9f;
constexpr float TOP_BUTTON_SPEED = 3;
constexpr float INDICATOR_FINISH_SPEED = 3;
constexpr float INDICATOR_RESET_SPEED = -6;
constexpr float TOP_BUTTON_RESET_SPEED = -2;

constexpr float SHIP_WHEEL_SNAP = 0.7f;
constexpr float SHIP_RING_RADIUS = 0.1f;
constexpr float SHIP_RING_SPEED = 2;
constexpr float SHIP_RING_TOLERANCE = 0.01f;

constexpr std::array KUPOLA_CODE{0, 6, 4, 2};

bool areOutOfLine(const AnimatedElement* ring, const AnimatedElement* next) {
    const float apart = std::abs(ring->current - next->current);
    return !Level::closeEnough(apart > 0.5f ? 1 - apart : apart, 0, SHIP_RING_TOLERANCE);
}

}  // namespace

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

}  // namespace tambrel
