/*
 * Checks a code lock's keypad without a level: how keys light the segments of a digit, how they
 * fill an entry, which saved entries are accepted, and how an entry reaches the scene elements.
 * Keys are indexes, not numerals: key 0 draws 1 and key 9 draws 0, while -1 marks a place not yet
 * typed. The segment rule is checked first against drawn digits, and the display case then uses it
 * as its reference.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "level/element.h"
#include "levels/keypad.h"

namespace tambrel::keypad {
namespace {

// Read off the display as a seven-bar digit whose bars are the segment pairs.
std::string barsOf(int key) {
    // Bars: top-left, top, top-right, middle, bottom-left, bottom, bottom-right.
    const auto both = [&](int a, int b) { return segmentLit(key, a) && segmentLit(key, b); };
    std::string drawn;
    // The upright bars are one segment each and the level bars two, so a level bar missing either
    // half reads as dark. Key 0 lights segments 3 and 9, which gives "..c...g".
    drawn += segmentLit(key, 0) ? 'a' : '.';
    drawn += both(1, 2) ? 'b' : '.';
    drawn += segmentLit(key, 3) ? 'c' : '.';
    drawn += both(4, 5) ? 'd' : '.';
    drawn += segmentLit(key, 6) ? 'e' : '.';
    drawn += both(7, 8) ? 'f' : '.';
    drawn += segmentLit(key, 9) ? 'g' : '.';
    return drawn;
}

TEST(KeypadTest, EachKeyDrawsItsDigitOnTheDisplay) {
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
    for (int key = 0; key < DIGIT_KEYS; ++key) EXPECT_EQ(barsOf(key), expected[key]) << key;
    // Neither an empty place nor the clear key may draw anything.
    for (int segment = 0; segment < DIGIT_SEGMENTS; ++segment) {
        EXPECT_FALSE(segmentLit(-1, segment));
        EXPECT_FALSE(segmentLit(CLEAR_KEY, segment));
    }
}

TEST(KeypadTest, KeysFillTheEntryInOrderUntilItIsFull) {
    const Entry typed{1, 9, 7, 6};
    Entry entry = EMPTY_ENTRY;
    for (int place = 0; place < CODE_LENGTH; ++place) {
        EXPECT_FALSE(isFull(entry));
        EXPECT_EQ(enterKey(entry, typed[place]), place);
    }
    EXPECT_TRUE(isFull(entry));
    EXPECT_EQ(entry, typed);
    // A full entry refuses the key with -1 and keeps what was typed.
    EXPECT_EQ(enterKey(entry, 3), -1);
    EXPECT_EQ(entry, typed);
}

// A saved entry is taken back only if typing could have left it.
TEST(KeypadTest, OnlyAnEntryOfKeysThenGapsIsValid) {
    // Plain vectors let the cases have wrong lengths. Keys fill the first gap, so a key after a
    // gap, as in {0, -1, 2, -1}, cannot come from typing.
    const std::pair<std::vector<int>, bool> cases[] = {
        {{-1, -1, -1, -1}, true},
        {{0, 1, -1, -1}, true},
        {{0, 1, 9, 6}, true},
        {{9, 9, 9, -1}, true},
        {{0, 0, 0, 0}, true},
        {{}, false},
        {{0, 1, 9}, false},
        {{0, 1, 9, 6, 5}, false},
        {{10, -1, -1, -1}, false},
        {{-2, -1, -1, -1}, false},
        {{-1, 3, -1, -1}, false},
        {{0, -1, 2, -1}, false},
        {{0, 1, 9, 2147483647}, false},
    };
    for (const auto& [entry, valid] : cases)
        EXPECT_EQ(isValidEntry(entry), valid) << testing::PrintToString(entry);
}

// Each place shows its key by the display's rule, and an empty place is dark.
TEST(KeypadTest, AnEntryIsShownOnItsDigitsByTheDisplaysRule) {
    std::array<std::array<Element, DIGIT_SEGMENTS>, CODE_LENGTH> segments;
    // The rows point into `segments`, which must outlive them.
    std::array<std::vector<Element*>, CODE_LENGTH> rows;
    for (int place = 0; place < CODE_LENGTH; ++place)
        for (auto& segment : segments[place]) rows[place].push_back(&segment);
    const Digits digits{rows[0], rows[1], rows[2], rows[3]};
    // Reads as 1, 8, 0 and a dark place.
    const Entry entry{0, 7, 9, -1};

    showEntry(digits, entry);
    for (int place = 0; place < CODE_LENGTH; ++place)
        for (int segment = 0; segment < DIGIT_SEGMENTS; ++segment)
            EXPECT_EQ(segments[place][segment].visible, segmentLit(entry[place], segment))
                << place << segment;

    // A display whose segments lie otherwise: here the key's own segment only.
    const SegmentRule own = [](int key, int segment) { return segment == key; };
    // Drawn over the previous digits, so old segments must also go out: the first place loses 3
    // and 9 and lights 0.
    showEntry(digits, entry, own);
    for (int place = 0; place < CODE_LENGTH; ++place)
        for (int segment = 0; segment < DIGIT_SEGMENTS; ++segment)
            EXPECT_EQ(segments[place][segment].visible, segment == entry[place]) << place << segment;

    // Segment 0 is still lit here from the draw before, so this shows that -1 clears a place.
    showKey(digits[0], -1);
    for (const auto& segment : segments[0]) EXPECT_FALSE(segment.visible);
}

}  // namespace
}  // namespace tambrel::keypad
