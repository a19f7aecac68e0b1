#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>
#include <vector>

#include "levels/seasonal/level33_rules.h"

namespace tambrel::summerBeach {
namespace {

constexpr bool UP = false;
constexpr bool DOWN = true;

// Each tile moves one row at most a press, and each blocker holds its column's tile at its own step only.
TEST(Level33RulesTest, TheSlidersPanelStepsEachFreeTileOneRow) {
    struct Case {
        const char* name;
        Rows rows;
        int upper;
        int lower;
        bool down;
        Rows after;
    };
    const Case cases[] = {
        {"up from the start, the blockers elsewhere", {2, 0, 2}, 1, 1, UP, {1, 0, 1}},
        {"down, a tile in row 0 goes no further than row 1", {0, 0, 0}, 2, 1, DOWN, {1, 1, 0}},
        {"down from the start", {2, 0, 2}, 0, 2, DOWN, {2, 1, 2}},
        {"the upper blocker holds row 1 under the first button", {1, 1, 1}, 1, 2, UP, {0, 1, 0}},
        {"the lower blocker holds row 2 under the first button", {2, 2, 2}, 0, 1, UP, {1, 2, 1}},
        {"the lower blocker holds row 1 under the second button", {1, 1, 1}, 0, 2, DOWN, {2, 2, 1}},
        {"the upper blocker holds row 0 under the second button", {0, 0, 0}, 1, 2, DOWN, {1, 0, 1}},
        {"both blockers on one column freeze it", {1, 0, 2}, 0, 0, UP, {1, 0, 1}},
        {"both blockers on one column freeze it going down", {1, 0, 2}, 0, 0, DOWN, {1, 1, 2}},
        {"row 0 stays under the first button", {0, 0, 0}, 2, 2, UP, {0, 0, 0}},
        {"row 2 stays under the second button", {2, 2, 2}, 0, 0, DOWN, {2, 2, 2}},
    };
    for (const auto& c : cases) {
        Rows rows = c.rows;
        stepSliders(rows, c.upper, c.lower, c.down);
        EXPECT_EQ(rows, c.after) << c.name;
    }

    // The start is two presses from the goal: down, then up with both blockers on the middle column.
    Rows rows = SLIDER_STARTS;
    stepSliders(rows, 0, 0, DOWN);
    stepSliders(rows, 1, 1, UP);
    EXPECT_EQ(rows, (Rows{1, 1, 1}));
}

TEST(Level33RulesTest, TheTrisButtonsMoveTheSelectedColumnsWithinTheRows) {
    Rows rows = TRIS_STARTS;
    stepTris(rows, 0, 2, 1);
    EXPECT_EQ(rows, (Rows{1, 2, 2})) << "Both columns move, and row 2 is the last";
    stepTris(rows, 1, 1, -1);
    EXPECT_EQ(rows, (Rows{1, 1, 2})) << "One column selected twice moves once";
    stepTris(rows, 0, 1, -1);
    stepTris(rows, 0, 1, -1);
    EXPECT_EQ(rows, (Rows{0, 0, 2})) << "Row 0 is the first";
    stepTris(rows, NONE, NONE, 1);
    EXPECT_EQ(rows, (Rows{0, 0, 2}));
}

// The number tokens' graph, by the numbers of its points.
constexpr std::array<std::pair<int, int>, 7> NUMBER_LINES{
    {{8, 5}, {3, 5}, {2, 3}, {2, 1}, {2, 4}, {4, 7}, {6, 7}}};

// A token may not be dragged into a point that another holds, and keeps a line of no length at its own point;
// the other lines stay as they were, in their order.
TEST(Level33RulesTest, ATokenIsDraggedOnlyAlongLinesIntoFreePoints) {
    using Line = std::pair<int, int>;
    const auto open = [](int own, std::vector<int> taken) {
        return openLines<int>(NUMBER_LINES, own, taken);
    };
    const auto real = [](const std::vector<Line>& lines) {
        std::vector<Line> kept;
        for (const Line& line : lines) {
            if (line.first != line.second) kept.push_back(line);
        }
        return kept;
    };
    const auto stays = [](const std::vector<Line>& lines, int own) {
        return std::ranges::count(lines, Line{own, own}) > 0 &&
               std::ranges::all_of(
                   lines, [&](const Line& line) { return line.first != line.second || line.first == own; });
    };

    // Hemmed in: both ways out of point 1 lead into tokens.
    const auto hemmed = open(1, {2, 5});
    EXPECT_EQ(real(hemmed), (std::vector<Line>{{4, 7}, {6, 7}}));
    EXPECT_TRUE(stays(hemmed, 1));

    const auto free = open(2, {7, 8});
    EXPECT_EQ(real(free), (std::vector<Line>{{3, 5}, {2, 3}, {2, 1}, {2, 4}}));
    EXPECT_TRUE(stays(free, 2));

    // A token beside another keeps every other way.
    const auto beside = open(4, {7, 1});
    EXPECT_EQ(real(beside), (std::vector<Line>{{8, 5}, {3, 5}, {2, 3}, {2, 4}}));
    EXPECT_TRUE(stays(beside, 4));
}

TEST(Level33RulesTest, TellsWhatASnapshotMayHold) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(isValidRows(std::vector{0, 1, 2}));
    for (const auto& rows : {std::vector<int>{}, {0, 1}, {0, 1, 2, 0}, {0, 3, 1}, {-1, 0, 0}})
        EXPECT_FALSE(isValidRows(rows)) << rows.size();

    EXPECT_TRUE(isValidTurns(std::vector{0.0f, 0.75f, 1.0f}));
    for (const auto& turns : {std::vector<float>{},
                              {0, 0.25f},
                              {0, 0, 0, 0},
                              {0.3f, 0, 0},
                              {1.25f, 0, 0},
                              {-0.25f, 0, 0},
                              {nan, 0, 0}})
        EXPECT_FALSE(isValidTurns(turns)) << turns.size();

    EXPECT_TRUE(isValidSelection(2, false));
    EXPECT_TRUE(isValidSelection(NONE, true));
    EXPECT_FALSE(isValidSelection(NONE, false)) << "The turn button would turn no piece";
    EXPECT_FALSE(isValidSelection(3, true));
    EXPECT_EQ(nextPiece(2), 0);
    EXPECT_EQ(nextPiece(NONE), 0);
}

}  // namespace
}  // namespace tambrel::summerBeach
