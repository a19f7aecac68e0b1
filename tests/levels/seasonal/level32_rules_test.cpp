/*
 * Calls the pure rule functions on small arrays and checks results by value, so no level, frame or
 * timing is involved. The board tests start from a known state and let later presses or steps
 * build on it, which makes their order matter. The last test feeds the validators good and bad
 * snapshot values.
 */
#include <gtest/gtest.h>

#include <limits>

#include "levels/seasonal/level32_rules.h"

// The water town's rules without a scene: the lights-out's links, the snake's steps, the tile pattern and
// what a snapshot may bring back.
namespace tambrel::waterTown {
namespace {

constexpr LightStates ALL_ON{1, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr LightStates ALL_OFF{};

// Takes the states by copy, so the constants stay as they are while the presses add up in order.
LightStates pressed(LightStates states, std::initializer_list<int> lights) {
    for (int light : lights) pressLight(states, light);
    return states;
}

TEST(Level32RulesTest, LightsSwitchTheirNeighbours) {
    // Light 4 switches 1, 4, 5 and 7 but not 3: the links are no plain cross.
    EXPECT_EQ(pressed(ALL_ON, {4}), (LightStates{1, 0, 1, 1, 0, 0, 1, 0, 1}));
    EXPECT_EQ(pressed(ALL_ON, {0, 3, 5, 8}), ALL_OFF);
    EXPECT_EQ(pressed(ALL_ON, {1, 2, 4, 5, 6, 8}), ALL_OFF);
    EXPECT_EQ(pressed(ALL_ON, {7, 7}), ALL_ON) << "A second press undoes the first";
}

TEST(Level32RulesTest, TheSnakeStepsOnTheBoardAndNeverIntoItself) {
    constexpr int UP = -3, DOWN = 3, LEFT = -1, RIGHT = 1;
    Snake snake = SNAKE_START;
    // The head is at 0: up gives -3 and left -1, both off the board, and right is its own cell 1.
    for (int refused : {UP, LEFT, RIGHT}) {
        EXPECT_FALSE(stepSnake(snake, refused)) << refused;
        EXPECT_EQ(snake, SNAKE_START);
    }
    // The head visits 3, 6, 7, 8, 5, 4, 3 and 0, leaving the body on 3, 4 and 5.
    for (int step : {DOWN, DOWN, RIGHT, RIGHT, UP, LEFT, LEFT, UP})
        ASSERT_TRUE(stepSnake(snake, step)) << step;
    EXPECT_EQ(snake, SNAKE_GOAL);
    EXPECT_FALSE(stepSnake(snake, DOWN)) << "Onto its own body";

    Snake onTheEdge{2, 1, 0, 4};
    ASSERT_TRUE(stepSnake(onTheEdge, RIGHT)) << "No row stops the head";
    EXPECT_EQ(onTheEdge, (Snake{3, 2, 1, 0}));
    Snake atTheBottom{8, 7, 6, 3};
    EXPECT_FALSE(stepSnake(atTheBottom, DOWN));
    EXPECT_FALSE(stepSnake(atTheBottom, RIGHT)) << "Off the board";
}

// The opposite pattern is the pattern's complement; all sixteen flipped, or on their way, is neither.
TEST(Level32RulesTest, TheTilesMatchThePatternOrItsOpposite) {
    std::array<float, MATCH_TILES> tiles = TILE_PATTERN;
    EXPECT_TRUE(matchesTilePattern(tiles));
    for (float& tile : tiles) tile = 1 - tile;
    EXPECT_TRUE(matchesTilePattern(tiles));
    tiles[3] = 0.5f;
    EXPECT_FALSE(matchesTilePattern(tiles)) << "A tile on its way";
    // Half-way differs from both 0 and 1, so asking just that every tile differ from the pattern
    // would wrongly pass here.
    tiles.fill(0.5f);
    EXPECT_FALSE(matchesTilePattern(tiles)) << "All on their way back";
    tiles.fill(1);
    EXPECT_FALSE(matchesTilePattern(tiles));
    tiles.fill(0);
    EXPECT_FALSE(matchesTilePattern(tiles));
}

TEST(Level32RulesTest, TheGongsLastDetentIsItsFirst) {
    EXPECT_EQ(gongLight(7), 7);
    EXPECT_EQ(gongLight(GONG_DETENTS), 0);
}

TEST(Level32RulesTest, TakesBackOnlyWhatPlayCanLeave) {
    // Comparisons with NaN are false, so a check that merely rejects values below 0 or above 1
    // would let it through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(isValidDonut(NONE));
    EXPECT_TRUE(isValidDonut(2));
    EXPECT_FALSE(isValidDonut(3));
    EXPECT_FALSE(isValidDonut(-2));

    EXPECT_TRUE(isValidLightStates({1, 0, 1, 1, 1, 1, 1, 1, 0}));
    EXPECT_FALSE(isValidLightStates({1, 0, 1, 1, 1, 1, 1, 1}));
    EXPECT_FALSE(isValidLightStates({1, 0, 1, 1, 2, 1, 1, 1, 0}));
    EXPECT_FALSE(isValidLightStates({}));

    EXPECT_TRUE(isValidLiftGoal(0));
    EXPECT_TRUE(isValidLiftGoal(1));
    EXPECT_FALSE(isValidLiftGoal(0.5f));
    EXPECT_FALSE(isValidLiftGoal(nan));

    EXPECT_TRUE(isValidSnake({4, 1, 0, 3}));
    EXPECT_FALSE(isValidSnake({0, 1, 2}));
    EXPECT_FALSE(isValidSnake({0, 1, 2, 9}));
    EXPECT_FALSE(isValidSnake({-1, 1, 2, 5}));
    EXPECT_FALSE(isValidSnake({0, 1, 1, 5}));

    // One entry per tile: a lift's index, 0 or 1, or -1 for a tile on neither.
    EXPECT_TRUE(isValidBridgeParents({1, -1, -1, 0}));
    EXPECT_FALSE(isValidBridgeParents({}));
    EXPECT_FALSE(isValidBridgeParents({1, -1, 0}));
    EXPECT_FALSE(isValidBridgeParents({1, -1, -1, 2}));
    EXPECT_FALSE(isValidBridgeParents({-2, -1, -1, 0}));
}

}  // namespace
}  // namespace tambrel::waterTown
