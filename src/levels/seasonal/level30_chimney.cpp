#include <algorithm>

#include "levels/seasonal/level30.h"

namespace tambrel {
namespace {

constexpr int HINT_DETENTS = 5;
constexpr int GATE_DETENTS = 2;
constexpr int GATE_SHUT = 0;
constexpr int GATE_OPEN = 1;

// The buttons that each panel's code lights, by index row by row: index k is button k + 1, which answers
// light k + 1 of the hint grid.
const std::vector<int> FIRST_PANEL{1, 2, 3, 4, 5, 6, 7};
const std::vector<int> SECOND_PANEL{1, 2, 3, 5, 6, 7};
const std::vector<int> THIRD_PANEL{0, 1, 2, 3, 4, 5, 6, 7, 8};

/// The lights, numbered from 1, that each detent of the hint slider shows. Topper k + 1 stands for detent k,
/// and the two toppers raised for a panel show together exactly that panel's solution.
const std::array<std::vector<int>, HINT_DETENTS> HINT_LIGHTS{{
    {8, 4, 7},
    {4, 5, 6, 2, 8},
    {2, 3, 6},
    {5, 6, 2, 3},
    {1, 7, 9, 3},
}};

/// A part played this way runs back to 0 and rests there.
constexpr float BACKWARDS = -1;

}  // namespace

void Level30::initChimney() {
    registerHotspots(topSlider, HINT_DETENTS);
    registerHotspots(downSlider, GATE_DETENTS);

    doorPuzzle = {.buttons = repeater_List, .solution = FIRST_PANEL};
    doorPuzzle2 = {.buttons = cepeater_List, .solution = SECOND_PANEL};
    doorPuzzle3 = {.buttons = depeater_List, .solution = THIRD_PANEL};
    makeInvisible({ekl2, ekl3});

    for (auto* button : repeater_List) animateEmission(button);
    for (auto* button : depeater_List) animateEmission(button);
    for (auto* button : cepeater_List) animateEmission(button);
    for (auto* topper : hintersTopers_List) animateEmission(topper);
    play(hintersTopers_1);
    play(hintersTopers_4);
}

// The lower slider shuts and opens the gate. Shut, it lets the upper slider light the hint grid; open, it
// shows the panel of the moment. Each solved panel raises the toppers of the next, and the third lifts the
// chimney.
void Level30::chimneyPuzzle() {
    if (doorPuzzle3.finished) {
        play(riserChimner);
        play(liftThree);
        alien_3->usable = true;
        finishQuest("chimneySolve");
        downSlider->usable = false;
    }
    if (doorPuzzle.finished && hintersTopers_3->current == 0 && !doorPuzzle2.finished) {
        play(hintersTopers_4, BACKWARDS);
        play(hintersTopers_3);
        for (auto* button : repeater_List) play(button, BACKWARDS);
    }
    // The next panel takes the place of the last once its buttons have run back.
    if (repeater_7->current == 0) {
        if (ekl1->visible && doorPuzzle.finished) {
            ekl1->visible = false;
            ekl2->visible = true;
        }
        if (ekl2->visible && doorPuzzle2.finished) {
            ekl2->visible = false;
            ekl3->visible = true;
        }
    }
    if (doorPuzzle2.finished && hintersTopers_5->current == 0 && !doorPuzzle3.finished) {
        play(hintersTopers_1, BACKWARDS);
        play(hintersTopers_3, BACKWARDS);
        play(hintersTopers_2);
        play(hintersTopers_5);
    }

    dragLinear(downSlider);
    if (isAtHotspot(downSlider, GATE_SHUT)) play(gateMan, BACKWARDS);
    if (isAtHotspot(downSlider, GATE_OPEN)) play(gateMan);

    for (int detent = 0; detent < HINT_DETENTS; ++detent) {
        if (!isAtHotspot(topSlider, detent)) continue;
        makeInvisible(orangeHints_List);
        for (int light : HINT_LIGHTS[detent]) orangeHints_List[light - 1]->visible = true;
    }
    if (gateMan->current == 0) dragLinear(topSlider);
}

// Only a gate that stands fully open lets the buttons be pressed, and each panel only after the last.
void Level30::doorPuzzles() {
    if (gateMan->current != 1) return;

    if (!doorPuzzle.finished) updatePatternPuzzle(doorPuzzle);
    if (doorPuzzle.finished) updatePatternPuzzle(doorPuzzle2);
    if (doorPuzzle2.finished) updatePatternPuzzle(doorPuzzle3);
}

// A panel counts a button as on while it heads for 1, which no snapshot keeps: each button heads again
// where it stands or where it was going, so that the pattern tested is the one shown. A solved panel's
// buttons were made unusable with it, and that marks it solved again, or the chain would stop at it.
void Level30::restorePanels() {
    for (PatternPuzzle* panel : {&doorPuzzle, &doorPuzzle2, &doorPuzzle3}) {
        for (AnimatedElement* button : panel->buttons) {
            const bool on = button->playing ? button->playSpeed > 0 : button->current > 0.5f;
            button->stopTarget = on ? 1 : 0;
        }
        panel->finished = std::ranges::none_of(panel->buttons, [](const Element* b) { return b->usable; });
    }
}

}  // namespace tambrel
