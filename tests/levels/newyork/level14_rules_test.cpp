#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>
#include <string>

#include "levels/newyork/level14_rules.h"

namespace tambrel::cinema {
namespace {

// The buttons step round the digits, whatever a count that came from a file holds.
TEST(Level14RulesTest, WrapsACountIntoADigit) {
    const std::pair<int, int> cases[] = {{0, 0},  {9, 9},   {10, 0},      {-1, 9},     {-10, 0},
                                         {23, 3}, {-21, 9}, {INT_MAX, 7}, {INT_MIN, 2}};
    for (const auto& [count, digit] : cases) EXPECT_EQ(wrapDigit(count), digit) << count;
}

// Each digit draws the numeral one above it: the strokes of that numeral, each as the segments that make it.
TEST(Level14RulesTest, DrawsEachDigitAsTheNumeralAboveIt) {
    const std::map<char, std::set<int>> stroke{
        {'t', {7, 8}}, {'m', {4, 5}}, {'b', {1, 2}}, {'L', {6}}, {'l', {0}}, {'R', {9}}, {'r', {3}},
    };
    // Top, middle, bottom; upper and lower left; upper and lower right.
    const std::map<int, std::string> numeral{
        {0, "tbLlRr"}, {1, "Rr"},     {2, "tRmlb"}, {3, "tRmrb"},   {4, "LmRr"},
        {5, "tLmrb"},  {6, "tLmlrb"}, {7, "tRr"},   {8, "tmbLlRr"}, {9, "tLRmrb"},
    };
    for (int digit = 0; digit < 10; ++digit) {
        std::set<int> expected;
        for (char s : numeral.at((digit + 1) % 10)) expected.insert(stroke.at(s).begin(), stroke.at(s).end());
        for (int segment = 0; segment < SEGMENTS; ++segment) {
            EXPECT_EQ(segmentLit(digit, segment), expected.contains(segment)) << digit << " " << segment;
        }
    }
}

// A snapshot's digits are taken only when there is one a display, and then brought into range.
TEST(Level14RulesTest, RestoresDigitsOnlyFromACountOfEachDisplay) {
    const Digits kept{1, 2, 8};
    const struct {
        std::vector<int> saved;
        Digits shown;
    } cases[] = {
        {{}, kept},
        {{3, 5}, kept},
        {{3, 5, 4, 0}, kept},
        {{3, 5, 4}, {3, 5, 4}},
        {{13, -1, INT_MIN}, {3, 9, 2}},
    };
    for (const auto& [saved, shown] : cases) EXPECT_EQ(restoredDigits(saved, kept), shown) << saved.size();
}

// The second seat faces the slot across from the first's, round either end of the count.
TEST(Level14RulesTest, FacesTheSlotsAcrossTheWheel) {
    for (int detent = 0; detent < ROUND_SLOTS; ++detent) {
        EXPECT_EQ(slotFacing(true, detent), detent);
        EXPECT_EQ(slotFacing(false, detent), (detent + 3) % ROUND_SLOTS);
        EXPECT_EQ(slotFacing(false, slotFacing(false, detent)), detent);
    }
    EXPECT_EQ(slotFacing(false, 1), 4);
    EXPECT_EQ(slotFacing(false, 5), 2);
}

}  // namespace
}  // namespace tambrel::cinema
