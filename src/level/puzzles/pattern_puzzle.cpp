/*
 * Lets a tap switch one button of the puzzle, and finishes the puzzle when the buttons show the
 * solution or its exact opposite. What counts is each button's `stopTarget`, the end it is heading
 * for, so the result is known at the tap and not when the animation ends.
 */
#include "level/level.h"

namespace tambrel {
namespace {

constexpr float TOGGLE_SPEED = 2;

// 1 for a button of the solution, else 0.
float wantedAt(const PatternPuzzle& puzzle, std::size_t button) {
    return std::ranges::count(puzzle.solution, static_cast<int>(button)) > 0 ? 1 : 0;
}

// With four buttons and the solution 0 and 2, the targets 1, 0, 1, 0 and 0, 1, 0, 1 both pass. A
// single button that differs rules out that reading.
bool showsPatternOrInverse(const PatternPuzzle& puzzle) {
    bool pattern = true;
    bool inverse = true;
    for (std::size_t i = 0; i < puzzle.buttons.size(); ++i) {
        pattern &= puzzle.buttons[i]->stopTarget == wantedAt(puzzle, i);
        inverse &= puzzle.buttons[i]->stopTarget == 1 - wantedAt(puzzle, i);
    }
    return pattern || inverse;
}

}  // namespace

void Level::updatePatternPuzzle(PatternPuzzle& patternPuzzle) {
    const std::vector<AnimatedElement*>& buttons = patternPuzzle.buttons;
    if (!isOneFocused(buttons)) return;

    if (currentEvent == InteractionEvent::Up && !patternPuzzle.finished) {
        AnimatedElement* tapped = focused->animated();
        const bool wasOn = tapped->stopTarget == 1;
        // Comes before the check, which has to see the tapped button's new target.
        play(tapped, wasOn ? -TOGGLE_SPEED : TOGGLE_SPEED, wasOn ? 0 : 1);
        if (showsPatternOrInverse(patternPuzzle)) {
            patternPuzzle.finished = true;
            for (AnimatedElement* button : buttons) button->usable = false;
        }
    }

    if (debugSolvePuzzle) {
        for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i]->current = wantedAt(patternPuzzle, i);
        patternPuzzle.finished = true;
    }
}

}  // namespace tambrel
