#include <gtest/gtest.h>

#include "levels/newyork/level2_rules.h"

namespace tambrel::street {
namespace {

Cards cards(std::initializer_list<int> up) {
    Cards faceUp{};
    for (int card : up) faceUp[static_cast<std::size_t>(card)] = true;
    return faceUp;
}

// The pictures pair the cards from the two ends inwards.
TEST(Level2RulesTest, PairsTheCardsFromTheOutsideIn) {
    for (int a = -1; a <= MEMORY_CARDS; ++a) {
        for (int b = -1; b <= MEMORY_CARDS; ++b) {
            const bool pair = a >= 0 && a < MEMORY_CARDS && a + b == MEMORY_CARDS - 1;
            EXPECT_EQ(isMemoryPair(a, b), pair) << a << ", " << b;
        }
    }
    EXPECT_TRUE(isMemorySelection(-1));
    EXPECT_TRUE(isMemorySelection(5));
    EXPECT_FALSE(isMemorySelection(6));
    EXPECT_FALSE(isMemorySelection(-2));
}

// A restored board keeps each pair that shows both cards, and turns every card of an open attempt down,
// whether the attempt was right, wrong or half made.
TEST(Level2RulesTest, SettlesARestoredBoardOnItsFoundPairs) {
    const struct {
        Cards faceUp;
        Cards settled;
    } cases[] = {
        {cards({}), cards({})},
        {cards({0, 5}), cards({0, 5})},
        {cards({0, 5, 1, 4}), cards({0, 5, 1, 4})},
        {cards({0, 5, 1}), cards({0, 5})},
        {cards({0, 5, 1, 3}), cards({0, 5})},
        {cards({2, 1}), cards({})},
        {cards({0, 1, 2, 3, 4, 5}), cards({0, 1, 2, 3, 4, 5})},
    };
    for (const auto& [faceUp, settled] : cases) {
        const MemoryBoard board = settleMemoryBoard(faceUp);
        EXPECT_EQ(board.faceUp, settled);
        EXPECT_EQ(board.matched, settled);
    }
}

// The board opens on the pattern and on its reverse, and only once every tile has come to rest.
TEST(Level2RulesTest, ReadsTheCopyPatternOrItsReverse) {
    EXPECT_TRUE(showsCopyPattern(std::array{0.0f, 1.0f, 1.0f, 0.0f, 1.0f, 0.0f}));
    EXPECT_TRUE(showsCopyPattern(std::array{1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_FALSE(showsCopyPattern(std::array{0.0f, 1.0f, 1.0f, 0.0f, 0.99f, 0.0f}));
    EXPECT_FALSE(showsCopyPattern(std::array{0.0f, 1.0f, 1.0f, 0.0f, 1.0f, 1.0f}));
    EXPECT_FALSE(showsCopyPattern(std::array{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(showsCopyPattern(std::array{0.0f, 1.0f, 1.0f, 0.0f, 1.0f}));
}

}  // namespace
}  // namespace tambrel::street
