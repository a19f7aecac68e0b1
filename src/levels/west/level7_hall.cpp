#include "engine/math/random.h"
#include "levels/west/level7.h"

namespace tambrel {
namespace {

/// Indexes into `coders_List`.
constexpr std::array YEAR_CODE{2, 5, 0, 4};
/// The button that the year code presses last.
constexpr int YEAR_LAST = 4;
constexpr float CODE_BUTTON_SPEED = 2;

/// Indexes into `bellButtons_List`.
constexpr std::array BELL_ORDER{0, 3, 2, 1};
constexpr float BELL_DIAL_RADIUS = 0.1f;
constexpr float BELL_DIAL_SPEED = 1.5f;
constexpr float BELL_RESET_SPEED = -2;

constexpr float ROOF_WHEEL_SPEED = -1;
constexpr float ROOF_WHEEL_SNAP = 0.6f;
constexpr int ROOF_HINTS = 4;
constexpr int ROOF_ROUNDS = 5;
constexpr int NO_HINT = -1;
constexpr float HOLDER_SPEED = 1;
constexpr float GAUGE_SPEED = 1;

bool isMoving(const AnimatedElement* part) {
    return part->current > 0 && part->current < 1;
}

}  // namespace

// Eight buttons sink as they are pressed. Once they have settled, a press out of the year's order throws
// them all out again, and the fourth right one opens the window.
void Level7::yearPuzzle() {
    if (currentEvent == InteractionEvent::Up) {
        for (std::size_t i = 0; i < coders_List.size(); ++i) {
            if (focused == coders_List[i]) selectedNumbers.push_back(static_cast<int>(i));
        }
    }
    for (std::size_t i = 0; i < coders_List.size(); ++i) {
        const bool pressed = std::ranges::find(selectedNumbers, static_cast<int>(i)) != selectedNumbers.end();
        approach(coders_List[i], pressed ? 1 : 0, CODE_BUTTON_SPEED);
    }
    if (std::ranges::any_of(coders_List, isMoving)) return;

    bool complete = true;
    for (std::size_t k = 0; k < YEAR_CODE.size(); ++k) {
        if (k >= selectedNumbers.size()) {
            complete = false;
            continue;
        }
        const int entry = selectedNumbers[k];
        if (coders_List[entry]->current == 1 && entry != YEAR_CODE[k]) {
            selectedNumbers.clear();
            return;
        }
    }
    if (!complete || coders_List[YEAR_LAST]->current != 1 || alien_3->usable) return;

    play(windowCode);
    alien_3->usable = true;
    finishQuest("openNumbers");
}

// Four buttons ride on a dial that turns freely; pressed out of the bells' order, all of them come out.
void Level7::bellBuzzle() {
    if (alien_4->usable) return;

    rotateFacing(bellHint, UP, BELL_DIAL_RADIUS, BELL_DIAL_SPEED);
    if (currentEvent == InteractionEvent::Up) {
        for (auto* button : bellButtons_List) {
            if (focused == button) play(button);
        }
    }

    // A button still on its way in does not count yet.
    bool complete = true;
    bool outOfOrder = false;
    for (int index : BELL_ORDER) {
        const bool pressed = bellButtons_List[index]->current >= 1;
        if (!pressed) complete = false;
        if (pressed && !complete) outOfOrder = true;
    }
    if (outOfOrder) {
        for (auto* button : bellButtons_List) play(button, BELL_RESET_SPEED, 1);
        return;
    }
    if (!complete) return;

    switchZoomCamera(camBell2);
    play(bellDoorDown_2);
    finishQuest("bellOpen");
    alien_4->usable = true;
}

// A wheel opens the roof, under which one of four holders rises at a time to show which button to press;
// five right answers in a row drain the gauge and open the middle door.
void Level7::roofPuzzle() {
    if (topDoor_1->current < 1 || topDoor_2->current < 1) {
        rotateAboveSnapToEnd(topWheel, ROOF_WHEEL_SPEED, ROOF_WHEEL_SNAP);
        topDoor_1->current = topWheel->current;
        topDoor_2->current = topWheel->current;
        return;
    }
    if (hintPump->current <= 0) {
        play(doorMiddle);
        alien_5->usable = true;
        finishQuest("topWheelOpen");
        return;
    }

    const bool allDown =
        std::ranges::all_of(hintHolders_List, [](auto* holder) { return holder->current <= 0; });
    if (currentHint == NO_HINT && allDown && hintIndex < ROOF_ROUNDS) {
        drawRoofHint();
    } else {
        for (int i = 0; i < static_cast<int>(hintHolders_List.size()); ++i)
            approach(hintHolders_List[i], i == currentHint ? 1 : 0, HOLDER_SPEED);
    }

    if (currentEvent == InteractionEvent::Up) {
        for (int i = 0; i < static_cast<int>(topButtons_List.size()); ++i) {
            AnimatedElement* button = topButtons_List[i];
            if (focused != button) continue;
            playButton(button);
            hintIndex = i == currentHint ? hintIndex + 1 : 0;
            currentHint = NO_HINT;
        }
    }
    approach(hintPump, 1 - static_cast<float>(hintIndex) / ROOF_ROUNDS, GAUGE_SPEED);
}

// Never the same holder twice in a row.
void Level7::drawRoofHint() {
    int hint = prevHint;
    while (hint == prevHint) hint = Random::range(0, ROOF_HINTS);
    currentHint = prevHint = hint;
}

}  // namespace tambrel
