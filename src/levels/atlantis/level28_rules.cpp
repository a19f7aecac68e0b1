/*
 * Answers puzzle questions from plain values and keeps no state between calls. Routes and key
 * steps are table lookups, so the caller carries the position from one call to the next. The
 * window count works on the caller's `WindowPicks`, and `isValidPicks` mirrors the states that
 * `pressWindow` leaves, so the two must change together.
 */
#include "levels/atlantis/level28_rules.h"

#include <algorithm>

namespace tambrel::sunkenHouse {
namespace {

struct Turn {
    int point;
    // Needed because routes cross: on point 8, a piece from 4 goes on to 9, but one from 7 goes on
    // to 4.
    int previous;
    int next;
};

// The four routes, from the mark that each starts at; no two pass the same point from the same side.
constexpr std::array<Turn, 24> ROUTES{{
    {0, NONE, 3},  {3, 0, 4},  {4, 3, 8},  {8, 4, 9},   {9, 8, 11},  {11, 9, 15},
    {2, NONE, 6},  {6, 2, 7},  {7, 6, 10}, {10, 7, 11}, {11, 10, 9}, {9, 11, 14},
    {6, NONE, 2},  {2, 6, 3},  {3, 2, 0},  {0, 3, 1},   {1, 0, 5},   {5, 1, 13},
    {10, NONE, 7}, {7, 10, 8}, {8, 7, 4},  {4, 8, 5},   {5, 4, 1},   {1, 5, 12},
}};

struct KeyStep {
    float restsAt;
    std::array<int, 2> from;
};

// Backward to detent 2, backward to 1, forward the long way to 0, forward to 3.
constexpr std::array<KeyStep, POOL_OPEN> KEY_STEPS{{
    {0.5f, {3, 0}},
    {0.25f, {2, 3}},
    {0.0f, {2, 3}},
    {0.75f, {1, 2}},
}};

}  // namespace

bool isExit(int point) {
    return point >= FIRST_EXIT && point < LABYRINTH_POINTS;
}

int nextPoint(int point, int previous) {
    const auto turn = std::ranges::find_if(
        ROUTES, [&](const Turn& each) { return each.point == point && each.previous == previous; });
    return turn == ROUTES.end() ? point : turn->next;
}

int markOfExit(int exit) {
    // Exit 12 and non-exits alike give 0, so `settleLabyrinth` tests `isExit` before it relies on
    // the marks.
    return exit == 13 ? 1 : exit == 14 ? 2 : exit == 15 ? 3 : 0;
}

bool isValidGoal(int point) {
    return point >= NONE && point < LABYRINTH_POINTS;
}

int tetrisPlace(std::span<const bool, TETRIS_BUTTONS> on) {
    // Tested first, so button 3 makes no difference here. Place 3 alone does not prove the full
    // code.
    if (on[8] && on[0] && on[2]) return 3;
    return on[3] ? 2 : 1;
}

WindowVerdict pressWindow(WindowPicks& picks, int window) {
    picks.order[picks.current] = window;
    // The first press fixes where the cycle begins: after window 3, found at index 2, the order
    // must go on 2, 0, 1.
    const auto first = std::ranges::find(WINDOW_ORDER, picks.order[0]) - WINDOW_ORDER.begin();
    for (int j = 0; j < WINDOWS; ++j) {
        if (picks.order[j] == NONE) {
            if (!picks.wrong) ++picks.current;
            break;
        }
        if (picks.current == 0) continue;
        if (picks.order[j] != WINDOW_ORDER[(first + j) % WINDOWS]) picks.wrong = true;
        if (j == WINDOWS - 1 && !picks.wrong) return WindowVerdict::Open;
    }
    return picks.wrong ? WindowVerdict::Wrong : WindowVerdict::Counting;
}

bool isValidPicks(std::span<const int> order, int current, bool wrong) {
    if (order.size() != WINDOWS) return false;
    const auto filled = static_cast<int>(std::ranges::find(order, NONE) - order.begin());
    const bool windows =
        std::ranges::all_of(order.first(filled), [](int w) { return w >= 0 && w < WINDOWS; });
    const bool emptyAfter = std::ranges::all_of(order.subspan(filled), [](int w) { return w == NONE; });
    // Four right presses leave `current` at 3, as no free slot remains to advance to. A wrong flag
    // with no presses expects -1, which no `current` passes.
    const int expected = wrong ? filled - 1 : std::min(filled, WINDOWS - 1);
    return windows && emptyAfter && current >= 0 && current == expected;
}

int poolKeySteps(int steps, float current, int previous) {
    // Exact comparison works because quarters have exact float values. Neighbouring steps rest at
    // different places, so one call counts at most one step, and a key left resting there keeps
    // its count.
    while (steps >= 0 && steps < POOL_OPEN && current == KEY_STEPS[steps].restsAt) {
        const auto& from = KEY_STEPS[steps].from;
        if (std::ranges::find(from, previous) == from.end()) return 0;
        ++steps;
    }
    return steps;
}

float turnedBack(float goal) {
    goal -= SHARK_TURN;
    // Wraps below zero: 0 becomes 0.75, while 0.25 becomes 0.
    return goal < 0 ? goal + 1 : goal;
}

bool isValidSharkGoal(float goal) {
    return goal >= 0 && goal <= 1;
}

}  // namespace tambrel::sunkenHouse
