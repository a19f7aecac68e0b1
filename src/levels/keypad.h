#pragma once

#include <array>
#include <span>

#include "level/elements/element_list.h"

// The keypad of ten digit keys and a clear key that types a code of four digits onto a display of segment
// digits, as the skyscraper's phone, the drone tower's door and the tram district's cabinet have it. What
// needs the scene is in `code_lock.h`.
namespace tambrel::keypad {

/// A digit of the display has ten segments: 0 upper left, 1 and 2 the top bar, 3 upper right, 4 and 5 the
/// middle bar, 6 lower left, 7 and 8 the bottom bar, 9 lower right.
inline constexpr int DIGIT_SEGMENTS = 10;
inline constexpr int CODE_LENGTH = 4;
/// Keys 0 to 9 enter the digits 1 to 9 and 0; key 10 clears.
inline constexpr int DIGIT_KEYS = 10;
inline constexpr int CLEAR_KEY = 10;

using Entry = std::array<int, CODE_LENGTH>;
/// -1 marks an empty place.
inline constexpr Entry EMPTY_ENTRY{-1, -1, -1, -1};

/// Whether key `key` lights segment `segment`; no key lights none.
bool segmentLit(int key, int segment);
/// Writes the key into the first empty place and returns that place, or -1 when the entry is full.
int enterKey(Entry& entry, int key);
bool isFull(const Entry& entry);
/// Four places, digit keys first and then empty ones: what typing can leave.
bool isValidEntry(std::span<const int> entry);

/// The display's digits, first place first: each a row of segment elements, shown or hidden.
using Digits = std::array<Elements, CODE_LENGTH>;
/// Which segments a key lights: `segmentLit`, or the rule of a display whose segments lie otherwise.
using SegmentRule = bool (*)(int key, int segment);
/// Shows on one digit the segments that key `key` lights; -1 darkens it.
void showKey(Elements digit, int key, SegmentRule lit = segmentLit);
/// Shows each place of the entry on its digit.
void showEntry(const Digits& digits, const Entry& entry, SegmentRule lit = segmentLit);

}  // namespace tambrel::keypad
