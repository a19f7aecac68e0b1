#include <gtest/gtest.h>

#include <map>
#include <queue>

#include "levels/newyork/level3_rules.h"

namespace tambrel::site {
namespace {

constexpr MazeButton BUTTONS[] = {MazeButton::Up, MazeButton::Left, MazeButton::Down, MazeButton::Right};

// From the start only the third button, down, leads anywhere: up and right leave the grid, and left has no
// link.
TEST(Level3RulesTest, TheBatteryLeavesItsStartOnlyDownward) {
    EXPECT_EQ(mazeNeighbour(MAZE_START, MazeButton::Up), std::nullopt);
    EXPECT_EQ(mazeNeighbour(MAZE_START, MazeButton::Right), std::nullopt);
    EXPECT_EQ(mazeNeighbour(MAZE_START, MazeButton::Left), 2);
    EXPECT_FALSE(mazeLinked(MAZE_START, 2));
    EXPECT_EQ(mazeNeighbour(MAZE_START, MazeButton::Down), 7);
    EXPECT_TRUE(mazeLinked(7, MAZE_START));
    // No step wraps round a row's end, and nothing is a neighbour of a point off the grid.
    EXPECT_EQ(mazeNeighbour(4, MazeButton::Left), std::nullopt);
    EXPECT_EQ(mazeNeighbour(11, MazeButton::Right), std::nullopt);
    EXPECT_EQ(mazeNeighbour(13, MazeButton::Down), std::nullopt);
    EXPECT_EQ(mazeNeighbour(MAZE_POINTS, MazeButton::Up), std::nullopt);
    EXPECT_EQ(mazeNeighbour(-1, MazeButton::Right), std::nullopt);
}

// Every link joins neighbours that a button can reach, and the buttons take the battery from the start to
// the goal in 13 moves by one way only; point 5 is a crossing with a dead end at 4.
TEST(Level3RulesTest, TheButtonsLeadToTheGoalByOneRoute) {
    for (const auto& [a, b] : MAZE_LINKS) {
        bool adjacent = false;
        for (MazeButton button : BUTTONS) adjacent = adjacent || mazeNeighbour(a, button) == b;
        EXPECT_TRUE(adjacent) << a << "-" << b;
    }
    std::map<int, int> previous{{MAZE_START, MAZE_START}};
    std::queue<int> open;
    open.push(MAZE_START);
    while (!open.empty()) {
        const int point = open.front();
        open.pop();
        for (MazeButton button : BUTTONS) {
            const auto next = mazeNeighbour(point, button);
            if (!next || !mazeLinked(point, *next) || previous.contains(*next)) continue;
            previous[*next] = point;
            open.push(*next);
        }
    }
    EXPECT_EQ(previous.size(), static_cast<std::size_t>(MAZE_POINTS));
    std::vector<int> route;
    for (int point = MAZE_GOAL; point != MAZE_START; point = previous[point])
        route.insert(route.begin(), point);
    EXPECT_EQ(route, (std::vector{7, 6, 10, 11, 15, 14, 13, 12, 8, 9, 5, 1, 0}));
    int crossings = 0;
    for (MazeButton button : BUTTONS) {
        const auto next = mazeNeighbour(5, button);
        crossings += next && mazeLinked(5, *next) ? 1 : 0;
    }
    EXPECT_EQ(crossings, 3);
}

// The grip needs all three axes at once, each strictly within its margin.
TEST(Level3RulesTest, TheMagnetGripsOnlyOverTheLoad) {
    const struct {
        float boom, turn, chain;
        bool grips;
    } cases[] = {
        {1, 0.17f, 0, true},  {0.96f, 0.13f, 0.009f, true}, {0.94f, 0.17f, 0, false},
        {1, 0.23f, 0, false}, {1, 0.11f, 0, false},         {1, 0.17f, 0.01f, false},
        {0, 0, 0, false},     {1, 0.17f, -0.005f, true},
    };
    for (const auto& [boom, turn, chain, grips] : cases)
        EXPECT_EQ(gripsLoad(boom, turn, chain), grips) << boom << " " << turn << " " << chain;
}

// The load is away once the chain has lifted it above 0.15, or the boom or the turn has swung it off.
TEST(Level3RulesTest, TheLoadCountsAsAwayPastEachMargin) {
    const struct {
        float boom, turn, chain;
        bool away;
    } cases[] = {
        {1, 0.17f, 0, false},     {1, 0.17f, 0.15f, false}, {1, 0.17f, 0.151f, true},
        {0.56f, 0.17f, 0, false}, {0.55f, 0.17f, 0, true},  {1, 0.36f, 0, false},
        {1, 0.37f, 0, true},      {1, 0, 0, false},         {1, 1, 0, true},
    };
    for (const auto& [boom, turn, chain, away] : cases)
        EXPECT_EQ(loadMovedAway(boom, turn, chain), away) << boom << " " << turn << " " << chain;
}

// A track runs through free slots, into the doorway only while its door is fully open, and ends at a taken
// slot; a slider hemmed in on both sides has a track of its own slot alone.
TEST(Level3RulesTest, ASliderRunsThroughFreeSlotsAndOpenDoorwaysOnly) {
    using Taken = std::array<bool, DISC_SLOTS>;
    const struct {
        int slot;
        Taken taken;
        bool open;
        int lower, upper;
    } cases[] = {
        {2, {true, true, true, false}, true, 2, 3},   {2, {true, true, true, false}, false, 2, 2},
        {0, {true, false, false, false}, true, 0, 3}, {1, {true, true, true, false}, true, 1, 1},
        {3, {false, true, false, true}, true, 2, 3},  {3, {false, false, false, true}, true, 0, 3},
        {1, {false, true, true, false}, false, 0, 1}, {0, {true, true, false, false}, true, 0, 0},
    };
    for (const auto& [slot, taken, open, lower, upper] : cases) {
        const Track track = sliderTrack(slot, taken, open);
        EXPECT_EQ(track.lower, lower) << slot;
        EXPECT_EQ(track.upper, upper) << slot;
    }
}

TEST(Level3RulesTest, EachSliderOffTheDiscOpensOneMoreDoorway) {
    EXPECT_EQ(openDoorways(3), 1);
    EXPECT_EQ(openDoorways(2), 2);
    EXPECT_EQ(openDoorways(1), 3);
    EXPECT_EQ(openDoorways(0), 3);
}

// The window winds a third of the crank's turn either way, and not at all over the crank's jump through 0.
TEST(Level3RulesTest, TheCrankWindsTheWindowAThirdAsFar) {
    EXPECT_FLOAT_EQ(windowWinding(0.3f), 0.1f);
    EXPECT_FLOAT_EQ(windowWinding(-0.3f), -0.1f);
    EXPECT_EQ(windowWinding(0.98f), 0);
    EXPECT_EQ(windowWinding(-0.5f), 0);
}

}  // namespace
}  // namespace tambrel::site
