/*
 * Checks the rules of level 24 as plain functions, with no scene or session behind them. The two
 * block tests state each board's moves a second time, as conditions on the index, and compare them
 * with the functions for every point and swipe, so a change of board has to be made in both
 * places. The other tests feed chosen cases, among them wraps, held sliders and near misses.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "levels/west/level24_rules.h"

namespace tambrel::mine {
namespace {

const Vec2 UP_SWIPE{0, 1}, RIGHT_SWIPE{1, 0}, DOWN_SWIPE{0, -1}, LEFT_SWIPE{-1, 0};

// A target below 0 or past the last point becomes no move, which lets the formulas below run over
// the ends. The last point of the long block has no point i + 1, so its upward move comes out
// empty without a condition of its own.
std::optional<int> within(int target, int points) {
    if (target < 0 || target >= points) return std::nullopt;
    return target;
}

// The long block's moves, as the rules of its columns state them, against the table that the swipes read.
TEST(Level24RulesTest, TheLongBlockMovesByTheRulesOfItsColumns) {
    for (int i = 0; i < TWO_BLOCK_POINTS; ++i) {
        // Points are numbered upwards, column by column: 0 to 2, 3 to 5, 6 to 9, then from 10. At
        // the tops 2 and 5, i + 1 would lead to the foot of the next column.
        const auto up = i == 2 || i == 5 ? std::nullopt : within(i + 1, TWO_BLOCK_POINTS);
        // The third column has four points, so the step to the right grows from 3 to 4 there: 5
        // goes to 8, but 6 goes to 10. Point 9 has no neighbour on its right.
        const auto right = i <= 5   ? within(i + 3, TWO_BLOCK_POINTS)
                           : i <= 8 ? within(i + 4, TWO_BLOCK_POINTS)
                                    : std::nullopt;
        const auto down =
            i == 0 || i == 3 || i == 6 || i == 10 ? std::nullopt : within(i - 1, TWO_BLOCK_POINTS);
        const auto left = i >= 3 && i <= 8 ? within(i - 3, TWO_BLOCK_POINTS)
                          : i >= 10        ? within(i - 4, TWO_BLOCK_POINTS)
                                           : std::nullopt;
        EXPECT_EQ(twoBlockMove(i, UP_SWIPE), up) << i;
        EXPECT_EQ(twoBlockMove(i, RIGHT_SWIPE), right) << i;
        EXPECT_EQ(twoBlockMove(i, DOWN_SWIPE), down) << i;
        EXPECT_EQ(twoBlockMove(i, LEFT_SWIPE), left) << i;
    }
    // From the top of the third column it climbs into the fourth, and cannot come back down that way.
    EXPECT_EQ(twoBlockMove(9, UP_SWIPE), 10);
    EXPECT_EQ(twoBlockMove(10, DOWN_SWIPE), std::nullopt);
}

TEST(Level24RulesTest, TheShortBlockMovesByTheRulesOfItsRows) {
    for (int i = 0; i < THREE_BLOCK_POINTS; ++i) {
        // Point 8 lies above two rows of four. Up from 4 and up from 6 both lead to it, while down
        // from 8 leads to 6 alone, so the moves are not symmetric.
        const auto up = i <= 4 ? within(i + 4, THREE_BLOCK_POINTS) : i == 6 ? std::optional{8} : std::nullopt;
        const auto right = i == 3 || i == 7 || i == 8 ? std::nullopt : within(i + 1, THREE_BLOCK_POINTS);
        const auto down = i >= 4 && i <= 7 ? within(i - 4, THREE_BLOCK_POINTS)
                          : i == 8         ? std::optional{6}
                                           : std::nullopt;
        const auto left = i == 0 || i == 4 || i == 8 ? std::nullopt : within(i - 1, THREE_BLOCK_POINTS);
        EXPECT_EQ(threeBlockMove(i, UP_SWIPE), up) << i;
        EXPECT_EQ(threeBlockMove(i, RIGHT_SWIPE), right) << i;
        EXPECT_EQ(threeBlockMove(i, DOWN_SWIPE), down) << i;
        EXPECT_EQ(threeBlockMove(i, LEFT_SWIPE), left) << i;
    }
}

TEST(Level24RulesTest, NoBlockMovesWithoutASwipeOrFromOutsideItsBoard) {
    for (const Vec2 swipe : {Vec2{0, 0}, Vec2{0.7f, 0.7f}}) {
        EXPECT_EQ(twoBlockMove(0, swipe), std::nullopt);
        EXPECT_EQ(threeBlockMove(0, swipe), std::nullopt);
    }
    for (const int index : {-1, TWO_BLOCK_POINTS}) EXPECT_EQ(twoBlockMove(index, UP_SWIPE), std::nullopt);
    for (const int index : {-1, THREE_BLOCK_POINTS}) EXPECT_EQ(threeBlockMove(index, UP_SWIPE), std::nullopt);
}

TEST(Level24RulesTest, TheRingStepsOnePlaceWhicheverWayAndHoweverFarTheRotorWent) {
    struct Case {
        int detent, previous, step;
    };
    // Detents 3 and 0 are neighbours, so 3 to 0 counts as +1 and 0 to 3 as -1. Otherwise the sign
    // of the difference decides, and a jump of two, such as 0 to 2, still gives one step.
    for (const auto [detent, previous, step] :
         {Case{1, 0, 1}, Case{0, 1, -1}, Case{0, 3, 1}, Case{3, 0, -1}, Case{2, 0, 1}, Case{0, 2, -1},
          Case{3, 1, 1}, Case{2, 2, 0}}) {
        EXPECT_EQ(ringStep(detent, previous), step) << previous << " to " << detent;
    }
}

TEST(Level24RulesTest, TheSlidersComeApartOnlyWhereOneIsHeld) {
    struct Case {
        int first, second, step;
        bool slabUp;
        std::pair<int, int> goals;
    };
    // The ring has twelve places, so 11 steps on to 0. With the slab up nothing passes between 10
    // and 11: a slider on 10 stays at +1, one on 11 stays at -1. From 9 and 10 neither moves at
    // +1, since the held slider blocks the one behind it.
    for (const auto& [first, second, step, slabUp, goals] : {
             Case{2, 5, 1, false, {3, 6}},
             Case{0, 11, 1, false, {1, 0}},
             Case{0, 11, -1, false, {11, 10}},
             Case{10, 3, 1, false, {11, 4}},
             Case{10, 3, 1, true, {10, 4}},
             Case{3, 11, -1, true, {2, 11}},
             Case{9, 10, 1, true, {9, 10}},
             Case{10, 9, 1, true, {10, 9}},
             Case{4, 5, 1, false, {5, 6}},
         }) {
        EXPECT_EQ(ringTargets(first, second, step, slabUp), goals)
            << first << ", " << second << " by " << step;
    }
    EXPECT_TRUE(ringSolved(7, 0));
    EXPECT_TRUE(ringSolved(0, 7));
    EXPECT_FALSE(ringSolved(7, 7));
    EXPECT_FALSE(ringSolved(8, 1));
}

// The way to the goal over both rotors: from point 1, every step between two points is a segment of the
// track that the rotors then lay, and a rotor between detents or rotor 1 at half a turn lays none.
TEST(Level24RulesTest, TheSnakeReachesItsGoalOverTheTracksThatTheRotorsLay) {
    struct Leg {
        float rotor1, rotor2;
        std::vector<int> points;
    };
    // Each leg starts on the point where the leg before it ended, so the rotors turn only while
    // the snake rests there.
    const std::vector<Leg> walk{
        {0, 0, {1, 2, 3}},
        {0.25f, 0, {3, 9, 13, 15, 18, 17, 16}},
        {0, 0, {16, 11, 10}},
        {0.75f, 0, {10, 4, 5, 6, 7}},
        {0.25f, 0, {7, 8, 12, 14, 19}},
        {0.25f, 0.5f, {19, 21, 22}},
        {0.25f, 0.75f, {22, 25, 27, 28, 26}},
        {0.25f, 0.25f, {26, 23}},
        {0.25f, 0, {23, 24, 29, 30}},
    };
    for (const auto& [rotor1, rotor2, points] : walk) {
        // Rebuilt for each leg, so a segment laid by an earlier position of the rotors cannot
        // carry a later step.
        std::vector<PointPair> track(FIXED_SNAKE_SEGMENTS.begin(), FIXED_SNAKE_SEGMENTS.end());
        for (const auto& segment : rotorSegments(0, rotor1)) track.push_back(segment);
        for (const auto& segment : rotorSegments(1, rotor2)) track.push_back(segment);
        for (std::size_t k = 1; k < points.size(); ++k) {
            const PointPair step{points[k - 1], points[k]};
            const PointPair back{points[k], points[k - 1]};
            EXPECT_TRUE(std::ranges::count(track, step) + std::ranges::count(track, back) > 0)
                << step.first << " to " << step.second << " with the rotors at " << rotor1 << ", " << rotor2;
        }
    }
    EXPECT_EQ(walk.back().points.back(), SNAKE_GOAL_POINT);
    EXPECT_TRUE(rotorSegments(0, 0.5f).empty());
    EXPECT_TRUE(rotorSegments(0, 0.3f).empty());
    EXPECT_TRUE(rotorSegments(1, 0.99f).empty());
}

TEST(Level24RulesTest, TheLightsTakeTheirCodeOrItsExactOpposite) {
    const LightPattern code{
        {{false, true, false}, {true, false, true}, {true, false, false}, {true, true, false}}};
    LightPattern opposite{};
    for (int i = 0; i < LIGHT_CUBES; ++i) {
        for (int j = 0; j < LIGHT_BUTTONS; ++j) opposite[i][j] = !code[i][j];
    }
    EXPECT_TRUE(lightsCoded(code));
    EXPECT_TRUE(lightsCoded(opposite));
    EXPECT_FALSE(lightsCoded(LightPattern{}));
    for (int i = 0; i < LIGHT_CUBES; ++i) {
        for (int j = 0; j < LIGHT_BUTTONS; ++j) {
            // One flipped light differs from the code in one place and from the opposite in all
            // the others, so both comparisons have to be exact.
            LightPattern nearly = code;
            nearly[i][j] = !nearly[i][j];
            EXPECT_FALSE(lightsCoded(nearly)) << i << ", " << j;
        }
    }
}

}  // namespace
}  // namespace tambrel::mine
