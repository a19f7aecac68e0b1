#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "levels/atlantis/level28_rules.h"

namespace tambrel::sunkenHouse {
namespace {

/// The points that a piece passes from its start mark until no route goes on.
std::vector<int> routeFrom(int mark) {
    std::vector<int> points{START_POINTS[mark]};
    int previous = NONE;
    while (points.size() < LABYRINTH_POINTS) {
        const int next = nextPoint(points.back(), previous);
        if (next == points.back()) break;
        previous = points.back();
        points.push_back(next);
    }
    return points;
}

// Each mark's route runs through six board points to its own exit. Two routes cross points 2, 3, 4, 6, 7, 8,
// 9, 10 and 11, and what a piece does there depends on where it came from.
TEST(Level28RulesTest, EachMarkHasItsOwnRouteToItsOwnExit) {
    const std::array<std::vector<int>, PIECES> routes{{
        {0, 3, 4, 8, 9, 11, 15},
        {2, 6, 7, 10, 11, 9, 14},
        {6, 2, 3, 0, 1, 5, 13},
        {10, 7, 8, 4, 5, 1, 12},
    }};
    for (int mark = 0; mark < PIECES; ++mark) EXPECT_EQ(routeFrom(mark), routes[mark]) << mark;
    for (int exit = FIRST_EXIT; exit < LABYRINTH_POINTS; ++exit) {
        EXPECT_TRUE(isExit(exit));
        EXPECT_EQ(nextPoint(exit, 5), exit) << "A piece stays on its exit";
    }
    EXPECT_FALSE(isExit(11));
    EXPECT_EQ(nextPoint(3, 4), 3) << "No route enters 3 from 4";
    EXPECT_EQ(nextPoint(0, 9), 0) << "A stale point behind a piece leaves it standing";

    // The solution: pieces 0 to 3 on marks 4, 3, 1 and 2 reach exits 12, 13, 15 and 14.
    const std::array<int, PIECES> solution{3, 2, 0, 1};
    for (int piece = 0; piece < PIECES; ++piece)
        EXPECT_EQ(routeFrom(solution[piece]).back(), SOLUTION_EXITS[piece]) << piece;
    // A failed run sends each piece to the mark numbered like its exit: marks 1 and 4 trade, and 2 and 3.
    for (int mark = 0; mark < PIECES; ++mark)
        EXPECT_EQ(markOfExit(routeFrom(mark).back()), PIECES - 1 - mark) << mark;
}

TEST(Level28RulesTest, TheGoButtonSendsTheRedPieceByItsButtons) {
    const auto place = [](std::initializer_list<int> on) {
        std::array<bool, TETRIS_BUTTONS> buttons{};
        for (int b : on) buttons[b] = true;
        return tetrisPlace(buttons);
    };
    EXPECT_EQ(place({}), 1);
    EXPECT_EQ(place({5, 9}), 1);
    EXPECT_EQ(place({3}), 2);
    EXPECT_EQ(place({0, 2}), 1);
    EXPECT_EQ(place({0, 2, 8}), 3);
    EXPECT_EQ(place({0, 2, 3, 8}), 3);
    EXPECT_EQ(place({0, 2, 3, 8, 6}), 3) << "Still the fourth place, but not the code";
}

// Presses that follow the cycle 0, 1, 3, 2 from any window open it; the first press is never wrong, and a
// wrong one leaves `current` on its own slot, for the reset to wait on its window.
TEST(Level28RulesTest, WindowsOpenInTheirCycleFromAnyStart) {
    struct Case {
        std::vector<int> presses;
        WindowVerdict verdict;
        int current;
    };
    const Case cases[] = {
        {{0, 1, 3, 2}, WindowVerdict::Open, 3},  {{3, 2, 0, 1}, WindowVerdict::Open, 3},
        {{1, 3, 2, 0}, WindowVerdict::Open, 3},  {{2, 0, 1, 3}, WindowVerdict::Open, 3},
        {{2}, WindowVerdict::Counting, 1},       {{0, 1, 3}, WindowVerdict::Counting, 3},
        {{0, 3}, WindowVerdict::Wrong, 1},       {{0, 1, 3, 1}, WindowVerdict::Wrong, 3},
        {{0, 1, 2, 3}, WindowVerdict::Wrong, 2}, {{3, 0}, WindowVerdict::Wrong, 1},
    };
    for (const Case& each : cases) {
        WindowPicks picks;
        WindowVerdict verdict = WindowVerdict::Counting;
        for (int window : each.presses) {
            verdict = pressWindow(picks, window);
            if (verdict == WindowVerdict::Wrong) break;
        }
        std::string name;
        for (int window : each.presses) name += std::to_string(window);
        EXPECT_EQ(verdict, each.verdict) << name;
        EXPECT_EQ(picks.current, each.current) << name;
        EXPECT_EQ(picks.wrong, each.verdict == WindowVerdict::Wrong) << name;
        EXPECT_TRUE(isValidPicks(picks.order, picks.current, picks.wrong)) << name;
    }
}

// Only picks that presses can leave are taken from a snapshot.
TEST(Level28RulesTest, KnowsThePicksThatPressesCanLeave) {
    struct Case {
        std::vector<int> order;
        int current;
        bool wrong;
        bool valid;
    };
    const Case cases[] = {
        {{-1, -1, -1, -1}, 0, false, true},
        {{2, -1, -1, -1}, 1, false, true},
        {{2, 0, -1, -1}, 1, true, true},
        {{0, 1, 3, 2}, 3, false, true},
        {{0, 1, 3, 2}, 4, false, false},
        {{-1, -1, -1, -1}, 1, false, false},
        {{-1, 2, -1, -1}, 1, false, false},
        {{2, -1, -1, -1}, 1, true, false},
        {{2, 0, -1, -1}, 0, false, false},
        {{4, -1, -1, -1}, 1, false, false},
        {{1, -2, -1, -1}, 1, false, false},
        {{0, 1, -1}, 2, false, false},
        {{}, 0, false, false},
        {{-1, -1, -1, -1}, -1, false, false},
    };
    for (const Case& each : cases) {
        std::string name;
        for (int window : each.order) name += std::to_string(window) + " ";
        EXPECT_EQ(isValidPicks(each.order, each.current, each.wrong), each.valid)
            << name << "at " << each.current << (each.wrong ? ", wrong" : "");
    }
}

// The key must rest on 0.5 coming from detent 3, then 0.25 from 2, 0 from 3 and 0.75 from 2. Resting on a
// step's place after coming from a detent that it does not accept starts again; resting anywhere else
// changes nothing.
TEST(Level28RulesTest, ThePoolKeyCountsItsStepsFromTheirSides) {
    int steps = 0;
    steps = poolKeySteps(steps, 0.5f, 3);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(poolKeySteps(steps, 0.5f, 3), 1) << "Still resting there";
    steps = poolKeySteps(steps, 0.25f, 2);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(poolKeySteps(steps, 0.75f, 0), 2) << "Not the step's place";
    steps = poolKeySteps(steps, 0.0f, 3);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(poolKeySteps(steps, 0.75f, 0), 0) << "From the wrong side";
    EXPECT_EQ(poolKeySteps(3, 0.75f, 2), POOL_OPEN);
    EXPECT_EQ(poolKeySteps(POOL_OPEN, 0.75f, 0), POOL_OPEN) << "Open stays open";
    EXPECT_EQ(poolKeySteps(0, 0.5f, 1), 0);
    EXPECT_EQ(poolKeySteps(1, 0.25f, 0), 0);
    EXPECT_EQ(poolKeySteps(0, 0.49f, 3), 0);
}

// Each press turns a covered shark back by a quarter, from the front round to the last quarter. The sharks
// start at 0.25, 0.5, 0.25 and 0.5: the first and third covered for one press and the others for two face
// the front.
TEST(Level28RulesTest, SharksTurnBackByAQuarter) {
    EXPECT_EQ(turnedBack(0.5f), 0.25f);
    EXPECT_EQ(turnedBack(0.25f), 0.0f);
    EXPECT_EQ(turnedBack(0.0f), 0.75f);
    EXPECT_EQ(turnedBack(turnedBack(0.5f)), 0.0f);
    for (float goal : {0.0f, 0.75f, 1.0f}) EXPECT_TRUE(isValidSharkGoal(goal)) << goal;
    for (float goal : {-0.25f, 1.25f, std::numeric_limits<float>::quiet_NaN()})
        EXPECT_FALSE(isValidSharkGoal(goal)) << goal;
}

}  // namespace
}  // namespace tambrel::sunkenHouse
