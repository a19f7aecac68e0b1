#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/newyork/level23_rules.h"

namespace tambrel::skyscraper {
namespace {

// The segments of each key, read off the display as a seven-bar digit whose bars are the segment pairs.
TEST(Level23RulesTest, EachKeyDrawsItsDigitOnTheDisplay) {
    // Bars: top-left, top, top-right, middle, bottom-left, bottom, bottom-right.
    const auto bars = [](int key) {
        std::string drawn;
        const auto both = [&](int a, int b) { return segmentLit(key, a) && segmentLit(key, b); };
        drawn += segmentLit(key, 0) ? 'a' : '.';
        drawn += both(1, 2) ? 'b' : '.';
        drawn += segmentLit(key, 3) ? 'c' : '.';
        drawn += both(4, 5) ? 'd' : '.';
        drawn += segmentLit(key, 6) ? 'e' : '.';
        drawn += both(7, 8) ? 'f' : '.';
        drawn += segmentLit(key, 9) ? 'g' : '.';
        return drawn;
    };
    const std::string expected[DIGIT_KEYS] = {
        "..c...g",  // 1
        ".bcdef.",  // 2
        ".bcd.fg",  // 3
        "a.cd..g",  // 4
        "ab.d.fg",  // 5
        "ab.defg",  // 6
        ".bc...g",  // 7
        "abcdefg",  // 8
        "abcd.fg",  // 9
        "abc.efg",  // 0
    };
    for (int key = 0; key < DIGIT_KEYS; ++key) EXPECT_EQ(bars(key), expected[key]) << key;
    for (int segment = 0; segment < DIGIT_SEGMENTS; ++segment) {
        EXPECT_FALSE(segmentLit(-1, segment));
        EXPECT_FALSE(segmentLit(CLEAR_KEY, segment));
    }
}

TEST(Level23RulesTest, KeysFillTheEntryInOrderUntilItIsFull) {
    Entry entry = EMPTY_ENTRY;
    for (int place = 0; place < CODE_LENGTH; ++place) {
        EXPECT_FALSE(isFull(entry));
        EXPECT_EQ(enterKey(entry, PHONE_CODE[place]), place);
    }
    EXPECT_TRUE(isFull(entry));
    EXPECT_EQ(entry, PHONE_CODE);
    EXPECT_EQ(enterKey(entry, 3), -1);
    EXPECT_EQ(entry, PHONE_CODE);
}

// A saved entry is taken only if a play could have typed it.
TEST(Level23RulesTest, OnlyAnEntryOfFourKeysOrGapsIsValid) {
    struct Case {
        std::vector<int> entry;
        bool valid;
    };
    const Case cases[] = {
        {{-1, -1, -1, -1}, true},
        {{1, 9, -1, -1}, true},
        {{1, 9, 7, 6}, true},
        {{0, 0, 0, 0}, true},
        {{}, false},
        {{1, 9, 7}, false},
        {{1, 9, 7, 6, 5}, false},
        {{10, -1, -1, -1}, false},
        {{-2, -1, -1, -1}, false},
        {{1, 9, 7, 2147483647}, false},
    };
    for (const auto& [entry, valid] : cases) EXPECT_EQ(isValidEntry(entry), valid) << entry.size();
}

TEST(Level23RulesTest, ThePanelSelectionStaysOnThePanelAndProposesANeighbour) {
    PanelSelection selection;
    selection.move(-1);
    EXPECT_EQ(selection.first, 0);
    for (int step = 0; step < 6; ++step) selection.move(1);
    EXPECT_EQ(selection.first, PANEL_SLOTS - 1);

    EXPECT_FALSE(selection.confirm());
    EXPECT_TRUE(selection.locked);
    EXPECT_EQ(selection.second, 3);
    selection.move(-1);
    EXPECT_EQ(selection.first, 4);
    EXPECT_EQ(selection.second, 2);
    EXPECT_TRUE(selection.confirm());

    for (int first = 0; first < PANEL_SLOTS - 1; ++first) {
        PanelSelection other{.first = first};
        EXPECT_FALSE(other.confirm());
        EXPECT_EQ(other.second, first + 1) << first;
    }
}

// Pieces 3 and 5 look alike and may stand in each other's places; no other piece may be out of its own.
TEST(Level23RulesTest, TheEagleIsInOrderWithItsAlikePiecesEitherWay) {
    std::vector<Vec3> slots;
    for (int slot = 0; slot < EAGLE_PIECES; ++slot) slots.push_back({0.02f * slot, 0, 0});
    const auto arranged = [&](std::vector<int> slotOfPiece) {
        std::vector<Vec3> positions;
        for (int slot : slotOfPiece) positions.push_back(slots[slot]);
        return positions;
    };
    EXPECT_TRUE(eagleInOrder(arranged({0, 1, 2, 3, 4, 5}), slots, 0.01f));
    EXPECT_TRUE(eagleInOrder(arranged({0, 1, 4, 3, 2, 5}), slots, 0.01f));
    EXPECT_FALSE(eagleInOrder(arranged({1, 0, 2, 3, 4, 5}), slots, 0.01f));
    EXPECT_FALSE(eagleInOrder(arranged({0, 1, 3, 2, 4, 5}), slots, 0.01f));
    EXPECT_FALSE(eagleInOrder(arranged({0, 1, 2, 5, 4, 3}), slots, 0.01f));

    std::vector<Vec3> nudged = arranged({0, 1, 2, 3, 4, 5});
    nudged[5].y += 0.011f;
    EXPECT_FALSE(eagleInOrder(nudged, slots, 0.01f));
}

// The table joins the middle point, 4, to the first section at 0.5 and to the second at 0; between its
// detents it joins it to neither.
TEST(Level23RulesTest, TheTableJoinsTheMiddlePointToOneSectionAtATime) {
    using Points = std::vector<int>;
    const Points first{0, 1, 2, 3}, firstAndMiddle{0, 1, 2, 3, 4}, middleAndSecond{4, 5, 6, 7, 8},
        second{5, 6, 7, 8};
    struct Case {
        int point;
        float table;
        Points track;
    };
    const Case cases[] = {
        {0, 0, first},
        {3, 0, first},
        {3, 0.5f, firstAndMiddle},
        {0, 0.25f, first},
        {4, 0.5f, firstAndMiddle},
        {4, 0, middleAndSecond},
        {4, 0.3f, firstAndMiddle},
        {5, 0, middleAndSecond},
        {5, 0.5f, second},
        {8, 0.25f, second},
        {8, 0, middleAndSecond},
    };
    for (const auto& [point, table, track] : cases)
        EXPECT_EQ(snakeTrack(point, table), track) << point << " at " << table;
}

}  // namespace
}  // namespace tambrel::skyscraper
