#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "levels/atlantis/level26_rules.h"

namespace tambrel::sunkenCity {
namespace {

constexpr std::array STEPS{STEP_UP, STEP_LEFT, STEP_DOWN, STEP_RIGHT};

// The marble slides until the grid's edge or one of the four walls stops it, and a press that cannot move it
// leaves it where it was.
TEST(Level26RulesTest, TheMarbleSlidesToAnEdgeOrAWall) {
    struct Case {
        int from;
        int step;
        int end;
    };
    const Case cases[] = {
        {0, STEP_UP, 0},    {0, STEP_LEFT, 0},   {0, STEP_DOWN, 0},    {0, STEP_RIGHT, 2}, {2, STEP_LEFT, 0},
        {2, STEP_DOWN, 14}, {14, STEP_LEFT, 12}, {12, STEP_UP, 4},     {4, STEP_RIGHT, 7}, {7, STEP_DOWN, 11},
        {11, STEP_LEFT, 9}, {9, STEP_UP, 1},     {13, STEP_UP, 1},     {3, STEP_LEFT, 3},  {8, STEP_RIGHT, 8},
        {15, STEP_UP, 15},  {11, STEP_DOWN, 11}, {12, STEP_RIGHT, 15}, {5, STEP_UP, 1},    {10, STEP_LEFT, 9},
    };
    for (const Case& each : cases)
        EXPECT_EQ(slideEnd(each.from, each.step), each.end) << each.from << " by " << each.step;
}

// The shortest way from the start: right, down, left, up, right, down, left, up. The four points in the
// middle of the walls' arms are passed over, never rested on.
TEST(Level26RulesTest, TheShortestWayReachesTheGoalAndTheMiddlePointsAreNeverARest) {
    int point = MAZE_START;
    std::vector<int> visited;
    for (int step : {STEP_RIGHT, STEP_DOWN, STEP_LEFT, STEP_UP, STEP_RIGHT, STEP_DOWN, STEP_LEFT, STEP_UP}) {
        point = slideEnd(point, step);
        visited.push_back(point);
    }
    EXPECT_EQ(visited, (std::vector{2, 14, 12, 4, 7, 11, 9, 1}));
    EXPECT_EQ(point, MAZE_GOAL);

    for (int from = 0; from < MAZE_POINTS; ++from) {
        for (int step : STEPS) {
            const int end = slideEnd(from, step);
            EXPECT_TRUE(isMazePoint(end)) << from << " by " << step;
            if (end != from) {
                EXPECT_EQ(std::ranges::count(std::array{5, 6, 8, 10}, end), 0) << from << " by " << step;
            }
        }
    }
}

TEST(Level26RulesTest, CubesTurnInFiveQuartersAndASnapshotHoldsOnlyTheirStates) {
    EXPECT_EQ(nextCubeState(1), 2);
    EXPECT_EQ(nextCubeState(3), 4);
    EXPECT_EQ(nextCubeState(4), 0);
    EXPECT_TRUE(areCubeStates(CUBE_START));

    struct Case {
        std::vector<int> states;
        bool valid;
    };
    const Case cases[] = {
        {{0, 4, 0, 4}, true},     {{}, false},           {{1, 2, 1}, false},
        {{1, 2, 1, 3, 0}, false}, {{1, 2, 5, 3}, false}, {{-1, 2, 1, 3}, false},
        {{0, 0, 0, 0}, true},
    };
    for (const Case& each : cases) EXPECT_EQ(areCubeStates(each.states), each.valid) << each.states.size();
    EXPECT_FALSE(isMazePoint(-1));
    EXPECT_FALSE(isMazePoint(MAZE_POINTS));
}

// Of the 24 orders of the door's pieces, two open it. A start with every piece away from its slot in one
// cycle, as the shuffle makes it, is the second of them one time in six, and never the first.
TEST(Level26RulesTest, TheDoorOpensInTwoArrangementsOfWhichTheShuffleCanStartInOne) {
    std::array<int, DOOR_PIECES> slotOf{};
    std::iota(slotOf.begin(), slotOf.end(), 0);
    const auto opens = [&] { return doorOpens([&](int piece, int slot) { return slotOf[piece] == slot; }); };
    const auto isOneCycle = [&] {
        int piece = 0;
        for (int length = 1; length < DOOR_PIECES; ++length) {
            piece = slotOf[piece];
            if (piece == 0) return false;
        }
        return slotOf[piece] == 0;
    };
    int opening = 0;
    int cycles = 0;
    int openingCycles = 0;
    do {
        opening += opens();
        cycles += isOneCycle();
        openingCycles += opens() && isOneCycle();
    } while (std::ranges::next_permutation(slotOf).found);
    EXPECT_EQ(opening, 2);
    EXPECT_EQ(cycles, 6);
    EXPECT_EQ(openingCycles, 1);

    slotOf = DOOR_ARRANGEMENTS[0];
    EXPECT_TRUE(opens());
    EXPECT_FALSE(isOneCycle());
}

// Each glower draws one of the four moves, and lights while the lifted piece stands on either end of it.
TEST(Level26RulesTest, AGlowerLightsForTheSlotsOfItsMove) {
    const std::array<std::array<float, HORSE_PIECES>, 4> lit{{
        {0, 1, 0, 0, 1},
        {0, 1, 0, 1, 0},
        {1, 0, 1, 0, 0},
        {0, 0, 1, 1, 0},
    }};
    for (int glower = 0; glower < 4; ++glower) {
        for (int slot = 0; slot < HORSE_PIECES; ++slot) {
            EXPECT_EQ(glowerTarget(glower, true, slot), lit[glower][slot]) << glower << " on " << slot;
            EXPECT_EQ(glowerTarget(glower, false, slot), 0) << glower << " on " << slot;
        }
    }
    for (const auto& [a, b] : GLOWER_MOVES) {
        EXPECT_TRUE(std::ranges::count(HORSE_MOVES, std::pair{a, b}) +
                    std::ranges::count(HORSE_MOVES, std::pair{b, a}))
            << a << "-" << b;
    }
}

}  // namespace
}  // namespace tambrel::sunkenCity
