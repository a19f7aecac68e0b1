/*
 * Holds the rules of a four-place code entry and draws it on segment digits. Keys are stored as
 * they are numbered, not as the digits they print, and -1 stands for an empty place throughout.
 */
#include "levels/keypad.h"

#include <algorithm>
#include <vector>

#include "level/element.h"

namespace tambrel::keypad {
namespace {

// By key, the segments lit.
const std::array<std::vector<int>, DIGIT_KEYS> DIGIT_TABLE{{
    {3, 9},
    {1, 2, 3, 4, 5, 6, 7, 8},
    {1, 2, 3, 4, 5, 7, 8, 9},
    {0, 3, 4, 5, 9},
    {0, 1, 2, 4, 5, 7, 8, 9},
    {0, 1, 2, 4, 5, 6, 7, 8, 9},
    {1, 2, 3, 9},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
    {0, 1, 2, 3, 4, 5, 7, 8, 9},
    {0, 1, 2, 3, 6, 7, 8, 9},
}};

}  // namespace

// The range check protects the table lookup: -1 and the clear key, 10, light nothing.
bool segmentLit(int key, int segment) {
    if (key < 0 || key >= DIGIT_KEYS) return false;
    return std::ranges::find(DIGIT_TABLE[key], segment) != DIGIT_TABLE[key].end();
}

// The key isn't checked, so callers must keep the clear key out. Typing 7 into {4, -1, -1, -1}
// gives {4, 7, -1, -1} and returns 1.
int enterKey(Entry& entry, int key) {
    const auto empty = std::ranges::find(entry, -1);
    if (empty == entry.end()) return -1;
    *empty = key;
    return static_cast<int>(empty - entry.begin());
}

bool isFull(const Entry& entry) {
    return std::ranges::find(entry, -1) == entry.end();
}

// {4, 7, -1, -1} passes, while {4, -1, 7, -1} fails because a key follows a gap. In a full entry
// the second range is empty and passes.
bool isValidEntry(std::span<const int> entry) {
    if (entry.size() != CODE_LENGTH) return false;
    const auto firstEmpty = std::ranges::find(entry, -1);
    return std::all_of(entry.begin(), firstEmpty, [](int key) { return key >= 0 && key < DIGIT_KEYS; }) &&
           std::all_of(firstEmpty, entry.end(), [](int key) { return key == -1; });
}

void showKey(Elements digit, int key, SegmentRule lit) {
    for (std::size_t segment = 0; segment < digit.size(); ++segment)
        digit[segment]->visible = lit(key, static_cast<int>(segment));
}

void showEntry(const Digits& digits, const Entry& entry, SegmentRule lit) {
    for (std::size_t place = 0; place < digits.size(); ++place) showKey(digits[place], entry[place], lit);
}

}  // namespace tambrel::keypad
