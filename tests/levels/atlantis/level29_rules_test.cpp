#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "levels/atlantis/level29_rules.h"

namespace tambrel::sunkentower {
namespace {

// Throws the dice in this order, each once, and walks the marker a point at a time as the script does. It
// ends where the doors open, or back at the start after a trap; the points are where it stopped.
struct Run {
    bool finished = false;
    std::vector<int> stops;
};

Run throwDice(const std::vector<int>& order) {
    Run run;
    Walk walk;
    for (int pips : order) {
        if (!walk.usable) break;
        walk.goal += pips;
        walk.point += 1;
        walk.usable = false;
        for (int step = 0; step < 2 * FINISH + 2; ++step) {
            const Arrival arrival = arrive(walk);
            if (arrival == Arrival::Walks) continue;
            run.stops.push_back(arrival == Arrival::Trapped ? walk.point + 1 : walk.point);
            if (arrival == Arrival::Finishes) run.finished = true;
            if (arrival == Arrival::Trapped) {
                // Back to the start, where the dice take taps again.
                while (arrive(walk) == Arrival::Walks) {
                }
                EXPECT_EQ(walk.point, 0);
                EXPECT_TRUE(walk.usable);
                EXPECT_FALSE(walk.returning);
                return run;
            }
            break;
        }
    }
    return run;
}

TEST(Level29RulesTest, OnlyTwoOrdersOfTheDiceReachTheFinish) {
    std::vector<int> order{1, 2, 3, 4};
    std::vector<std::vector<int>> winners;
    do {
        if (throwDice(order).finished) winners.push_back(order);
    } while (std::ranges::next_permutation(order).found);
    EXPECT_EQ(winners, (std::vector<std::vector<int>>{{2, 4, 1, 3}, {4, 2, 1, 3}}));
    EXPECT_EQ(throwDice({2, 4, 1, 3}).stops, (std::vector<int>{2, 6, 7, 10}));
    EXPECT_EQ(throwDice({4, 2, 1, 3}).stops, (std::vector<int>{4, 6, 7, 10}));
    // Die 1 or die 3 first lands on a trap at once.
    EXPECT_EQ(throwDice({1, 2, 3, 4}).stops, (std::vector<int>{1}));
    EXPECT_EQ(throwDice({3, 4, 2, 1}).stops, (std::vector<int>{3}));
    EXPECT_EQ(throwDice({4, 3, 2, 1}).stops, (std::vector<int>{4, 7, 9}));
}

// What play leaves: standing on the goal with the dice ready, heading for it with a throw under way, or
// walking back to the start from a trap. The dice that are left must not carry the marker past the finish.
TEST(Level29RulesTest, AcceptsTheWalksThatPlayLeaves) {
    struct Case {
        Walk walk;
        int pipsLeft;
        bool valid;
    };
    const Case cases[] = {
        {{0, 0, false, true}, 10, true},   {{2, 2, false, true}, 8, true},
        {{3, 6, false, false}, 4, true},   {{8, 0, true, false}, 10, true},
        {{10, 10, false, true}, 0, true},  {{7, 10, false, false}, 0, true},
        {{-1, 0, false, true}, 10, false}, {{0, -1, false, false}, 10, false},
        {{11, 11, false, true}, 0, false}, {{3, 11, false, false}, 0, false},
        {{2, 2, false, true}, 10, false},  {{7, 2, false, false}, 8, false},
        {{3, 5, false, true}, 5, false},   {{3, 2, true, false}, 8, false},
        {{3, 0, true, true}, 10, false},
    };
    for (const auto& [walk, pipsLeft, valid] : cases) {
        EXPECT_EQ(isValidWalk(walk, pipsLeft), valid)
            << walk.point << " " << walk.goal << " " << walk.returning << " " << walk.usable << " "
            << pipsLeft;
    }
}

// A move in the published notation: block (from 1), direction. Block 1 crosses on its rail and climbs by
// itself; blocks 2 and 3 cross by themselves and climb on their rails.
struct Board {
    std::array<int, BLOCKS> cells = BLOCK_STARTS;

    bool taken(int cell) const { return cell == WALLED_CELL || std::ranges::count(cells, cell) > 0; }

    bool move(int blockNumber, char direction) {
        const int k = blockNumber - 1;
        const int cell = cells[k];
        const bool across = direction == 'L' || direction == 'R';
        const int delta = direction == 'L' ? -1 : direction == 'R' ? 1 : direction == 'U' ? -2 : 2;
        const int target = cell + delta;
        const Taken isTaken = [this](int other) { return taken(other); };
        // The rail's span is in rows for blocks 2 and 3, and in columns for block 1.
        const bool byRail = (k == 0) == across;
        const auto span = byRail ? railSpan(k, cell, isTaken) : blockSpan(k, cell, isTaken);
        if (!span) return false;
        const auto [low, high] = std::minmax(span->first, span->second);
        const int reached = byRail ? (k == 0 ? target % 2 : target / 2) : target;
        if (reached < low || reached > high || target < 0 || target >= CELLS) return false;
        if (across && target / 2 != cell / 2) return false;
        cells[k] = target;
        return true;
    }
};

TEST(Level29RulesTest, TheSlidingBlocksReachTheirMarksByThePublishedSolution) {
    Board board;
    for (const std::string move : {"1R", "3U", "2U", "1D", "3R", "2U", "1L", "1D"})
        ASSERT_TRUE(board.move(move[0] - '0', move[1])) << move;
    EXPECT_EQ(board.cells, BLOCK_GOALS);
}

TEST(Level29RulesTest, BlocksStopAtTheWallAndAtEachOther) {
    const Taken none = [](int cell) { return cell == WALLED_CELL; };
    // Block 2 beside the walled cell cannot cross, nor climb on its rail past block 3 above it.
    const Taken start = [](int cell) { return cell == WALLED_CELL || cell == 0 || cell == 2 || cell == 4; };
    EXPECT_FALSE(blockSpan(1, 4, start));
    EXPECT_FALSE(railSpan(1, 4, start));
    EXPECT_FALSE(blockSpan(2, 4, none)) << "Nothing enters the walled cell";
    EXPECT_FALSE(railSpan(0, 4, none));
    const Taken boxedIn = [](int cell) { return cell == WALLED_CELL || cell == 1; };
    EXPECT_FALSE(blockSpan(0, 3, boxedIn)) << "Row 1 with both ways shut";
    EXPECT_FALSE(railSpan(1, 2, start)) << "Row 1 with both ways shut";
    // Free ways run as far as the column lets them.
    EXPECT_EQ(blockSpan(0, 0, none), (Span{0, 4}));
    EXPECT_EQ(blockSpan(0, 1, none), (Span{1, 3}));
    EXPECT_EQ(blockSpan(0, 2, none), (Span{0, 4}));
    EXPECT_EQ(blockSpan(0, 4, none), (Span{4, 0}));
    EXPECT_EQ(railSpan(2, 1, none), (Span{0, 1}));
    EXPECT_EQ(railSpan(1, 4, none), (Span{2, 0}));
    const Taken topTaken = [](int cell) { return cell == WALLED_CELL || cell == 0; };
    EXPECT_EQ(railSpan(1, 2, topTaken), (Span{1, 2}));
    EXPECT_EQ(blockSpan(0, 2, topTaken), (Span{2, 4}));
    EXPECT_EQ(railSpan(0, 2, none), (Span{0, 1}));
    EXPECT_EQ(blockSpan(2, 1, none), (Span{1, 0}));
}

TEST(Level29RulesTest, AcceptsOnlyEntriesThatCanGoOn) {
    EXPECT_TRUE(isValidEntry(std::vector<int>{}));
    EXPECT_TRUE(isValidEntry(std::vector<int>{0, 2, 1, 0}));
    EXPECT_FALSE(isValidEntry(std::vector<int>{0, 2, 1, 0, 2})) << "Five presses were judged already";
    EXPECT_FALSE(isValidEntry(std::vector<int>{0, 2, 1, 0, 2, 1}));
    EXPECT_FALSE(isValidEntry(std::vector<int>{3}));
    EXPECT_FALSE(isValidEntry(std::vector<int>{0, -1}));
    for (int step = -1; step < 5; ++step) EXPECT_TRUE(isValidShowStep(step)) << step;
    EXPECT_FALSE(isValidShowStep(5));
    EXPECT_FALSE(isValidShowStep(-2));
}

}  // namespace
}  // namespace tambrel::sunkentower
