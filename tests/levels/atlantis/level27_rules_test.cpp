#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "levels/atlantis/level27_rules.h"

namespace tambrel::shipwreck {
namespace {

using testing::ElementsAre;

constexpr Vec2 RIGHT{1, 0};
constexpr Vec2 LEFT{-1, 0};
constexpr Vec2 UP{0, 1};
constexpr Vec2 DOWN{0, -1};

// Cells three to a row, the last row of two: the edges stop a swipe, and a head on no cell goes nowhere.
TEST(Level27RulesTest, TheSnakeStepsToItsNeighboursWithinTheBoard) {
    struct Case {
        int head;
        Vec2 direction;
        std::optional<int> cell;
    };
    const Case cases[] = {
        {2, RIGHT, {}}, {5, RIGHT, {}}, {7, RIGHT, {}}, {0, LEFT, {}}, {3, LEFT, {}},   {6, LEFT, {}},
        {0, UP, {}},    {1, UP, {}},    {2, UP, {}},    {5, DOWN, {}}, {6, DOWN, {}},   {7, DOWN, {}},
        {0, RIGHT, 1},  {6, RIGHT, 7},  {4, LEFT, 3},   {7, LEFT, 6},  {3, UP, 0},      {7, UP, 4},
        {0, DOWN, 3},   {4, DOWN, 7},   {-1, DOWN, {}}, {8, UP, {}},   {4, {0, 0}, {}},
    };
    for (const Case& each : cases) {
        const std::string name = std::to_string(each.head) + " (" + std::to_string(each.direction.x) + ", " +
                                 std::to_string(each.direction.y) + ")";
        EXPECT_EQ(snakeStep(each.head, each.direction), each.cell) << name;
    }
}

// Draws that land on the snake are drawn again; a full board gives no cell rather than drawing for ever.
TEST(Level27RulesTest, FoodIsNeverPlacedOnTheSnake) {
    const std::vector<int> snake{3, 4, 5, 0};
    std::vector<int> draws{4, 0, 3, 5, 4, 7};
    std::size_t next = 0;
    EXPECT_EQ(foodCell(snake, [&] { return draws[next++]; }), 7);
    EXPECT_EQ(next, draws.size());
    const std::vector<int> full{0, 1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(foodCell(full, [] { return 0; }), -1);
}

// Each tile slides as far as the walls 4-5, 3-6 and 7-8, the edges and the other tile let it. Tile 0 goes
// first, and the second pass lets it follow tile 1 out of its way.
TEST(Level27RulesTest, TiltTilesSlideTowardTheSideThatIsDown) {
    struct Case {
        std::array<int, 2> from;
        float goal;
        std::array<int, 2> to;
    };
    const Case cases[] = {
        {{3, 0}, 0, {3, 0}},      // the wall 3-6 holds tile 0, and tile 0 holds tile 1
        {{4, 2}, 0, {7, 8}},      // both fall to the bottom
        {{1, 4}, 0, {4, 7}},      // tile 1 makes room, and tile 0 follows it on the second pass
        {{0, 4}, 0.25f, {2, 4}},  // right: the wall 4-5 holds tile 1
        {{6, 7}, 0.25f, {6, 7}},  // right: tile 1 holds tile 0, and the wall 7-8 holds tile 1
        {{8, 6}, 0.5f, {2, 6}},   // up: the wall 3-6 holds tile 1
        {{5, 4}, 0.75f, {5, 3}},  // left: the wall 4-5 holds tile 0 even once tile 1 has gone
        {{2, 1}, 1, {8, 7}},      // a whole turn is down again
        {{-1, 4}, 0, {-1, 7}},    // a tile on no point stays
    };
    for (const Case& each : cases) {
        std::array<int, 2> points = each.from;
        slideTiles(points, each.goal);
        EXPECT_EQ(points, each.to) << each.from[0] << ", " << each.from[1] << " at " << each.goal;
    }
}

// The buttons R R L L L from tiles on points 3 and 7 reach the goal, tile 0 on 8 and tile 1 on 6.
TEST(Level27RulesTest, TheTiltBoxIsSolvedByItsButtons) {
    std::array<int, 2> points{3, 7};
    float goal = 0;
    for (const float turn : {0.25f, 0.25f, -0.25f, -0.25f, -0.25f}) {
        goal += turn;
        if (goal > 1) goal -= 1;
        if (goal < 0) goal += 1;
        slideTiles(points, goal);
    }
    EXPECT_EQ(points, TILT_GOALS);
    EXPECT_EQ(downStep(0), 3);
    EXPECT_EQ(downStep(1), 3);
    EXPECT_EQ(downStep(0.25f), 1);
    EXPECT_EQ(downStep(0.5f), -3);
    EXPECT_EQ(downStep(0.75f), -1);
}

// With the lever in, the winch stops at 0.2; latch 1 lets it to 0.45, latch 3 to 0.7 and latch 2 to the end;
// a latch pulled out behind the winch keeps it from turning back.
TEST(Level27RulesTest, TheWinchStopsWhereItsLatchesSay) {
    struct Case {
        float c;
        std::array<float, 3> latches;
        float lo;
        float hi;
    };
    const Case cases[] = {
        {0, {0, 0, 0}, 0, 0.2f},         {0.2f, {1, 0, 0}, 0, 0.45f},   {0.35f, {1, 0, 0}, 0, 0.45f},
        {0.35f, {0, 0, 0}, 0.3f, 0.45f}, {0.5f, {0, 0, 1}, 0.3f, 0.7f}, {0.6f, {0, 0, 1}, 0.3f, 0.7f},
        {0.6f, {0, 0, 0}, 0.55f, 0.7f},  {0.7f, {0, 1, 0}, 0.55f, 1},   {0.75f, {0, 1, 0}, 0.55f, 1},
        {0.85f, {0, 0, 0}, 0.8f, 1},     {0.85f, {0, 1, 0}, 0.55f, 1},
    };
    for (const Case& each : cases) {
        const auto [lo, hi] = winchBounds(each.c, each.latches);
        EXPECT_EQ(lo, each.lo) << each.c;
        EXPECT_EQ(hi, each.hi) << each.c;
    }
}

// A latch moves only while the other two are in, and never while the winch stands in its stretch.
TEST(Level27RulesTest, OneLatchMovesAtATime) {
    EXPECT_TRUE(latchMoves(0, 0.2f, {0, 0, 0}));
    EXPECT_FALSE(latchMoves(0, 0.25f, {0, 0, 0}));
    EXPECT_TRUE(latchMoves(0, 0.35f, {0.5f, 0, 0}));
    EXPECT_FALSE(latchMoves(2, 0.35f, {0.1f, 0, 0}));
    EXPECT_TRUE(latchMoves(2, 0.35f, {0.09f, 0, 0}));
    EXPECT_FALSE(latchMoves(2, 0.5f, {0, 0, 0}));
    EXPECT_FALSE(latchMoves(1, 0.6f, {0, 0, 0.2f}));
    EXPECT_TRUE(latchMoves(1, 0.6f, {0, 0, 0}));
    EXPECT_FALSE(latchMoves(1, 0.75f, {0, 0, 0}));
}

// Each path is a chain of board lines from the start, `p6emp_10`, to its end point.
TEST(Level27RulesTest, EachPathIsAChainOfBoardLinesFromTheStart) {
    constexpr int START = 9;
    for (const TriPath& path : TRI_PATHS) {
        std::vector<int> reached{START};
        for (const Line& line : path.lines) {
            EXPECT_TRUE(hasLine(BOARD_LINES, line.first, line.second)) << line.first << "-" << line.second;
            for (const int point : {line.first, line.second}) {
                if (std::ranges::find(reached, point) == reached.end()) reached.push_back(point);
            }
        }
        EXPECT_EQ(reached.size(), path.lines.size() + 1) << "one chain";
        EXPECT_NE(std::ranges::find(reached, path.end), reached.end());
    }
    EXPECT_FALSE(hasLine(TRI_PATHS[0].lines, 6, 7)) << "The line to p6emp_07 leads off";
}

// Coming back to a visited point cuts the way after it: 10, 08, 05 and back to 08 leave 10, 08.
TEST(Level27RulesTest, AVisitedPointCutsTheWayAfterIt) {
    std::vector<int> visited;
    for (const int point : {9, 7, 4, 7}) visitPoint(visited, point);
    EXPECT_THAT(visited, ElementsAre(9, 7));
    visitPoint(visited, 7);
    EXPECT_THAT(visited, ElementsAre(9, 7));
}

TEST(Level27RulesTest, TheOddTilesAreThreeFiveNineAndTen) {
    std::vector<int> odd;
    for (int stage = 0; stage < DIFF_STAGES; ++stage) {
        for (int tile = DIFF_CHOICES * stage; tile < DIFF_CHOICES * (stage + 1); ++tile) {
            if (isOddTile(stage, tile)) odd.push_back(tile + 1);
        }
    }
    EXPECT_THAT(odd, ElementsAre(3, 5, 9, 10));
    EXPECT_FALSE(isOddTile(4, 0));
    EXPECT_FALSE(isOddTile(-1, 2));
}

// What a save may bring back: anything absent, too long, repeated or off the board is refused whole.
TEST(Level27RulesTest, ASavedListIsTakenOnlyWhole) {
    EXPECT_EQ(visitedPoints(OptionalList<int>{9, 7, 4, 1}), (std::vector<int>{9, 7, 4, 1}));
    EXPECT_EQ(visitedPoints(OptionalList<int>{}), std::vector<int>{});
    EXPECT_EQ(visitedPoints(OptionalList<int>()), std::vector<int>{});
    EXPECT_EQ(visitedPoints(OptionalList<int>{9, 14}), std::nullopt);
    EXPECT_EQ(visitedPoints(OptionalList<int>{-1}), std::nullopt);
    EXPECT_EQ(visitedPoints(OptionalList<int>{9, 7, 9}), std::nullopt);
    EXPECT_EQ(visitedPoints(std::vector<int>(15, 0)), std::nullopt);

    EXPECT_EQ(tiltPoints(OptionalList<int>{8, 6}), (std::array{8, 6}));
    EXPECT_EQ(tiltPoints(OptionalList<int>()), std::nullopt);
    EXPECT_EQ(tiltPoints(OptionalList<int>{8}), std::nullopt);
    EXPECT_EQ(tiltPoints(OptionalList<int>{8, 6, 1}), std::nullopt);
    EXPECT_EQ(tiltPoints(OptionalList<int>{9, 6}), std::nullopt);
    EXPECT_EQ(tiltPoints(OptionalList<int>{0, -1}), std::nullopt);

    for (const float goal : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) EXPECT_TRUE(isTiltGoal(goal)) << goal;
    for (const float goal : {-0.25f, 0.3f, 1.25f, NAN}) EXPECT_FALSE(isTiltGoal(goal)) << goal;
}

}  // namespace
}  // namespace tambrel::shipwreck
