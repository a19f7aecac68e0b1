#pragma once

#include <array>
#include <vector>

// The rules of the cinema's boards that need no scene: the poster displays' digits, and which slot of the
// facade's round door a seat of its wheel faces.
namespace tambrel::cinema {

/// The star wall's four stars open it on these sixths of a turn.
inline constexpr std::array STAR_CODE{0, 4, 3, 1};

inline constexpr int DISPLAYS = 3;
using Digits = std::array<int, DISPLAYS>;

/// The riser of the eighth cat comes up when the displays count these.
inline constexpr Digits POSTER_CODE{3, 5, 4};

inline constexpr int SEGMENTS = 10;

/// A count brought into 0…9, the way the buttons step round: 10 shows 0 and -1 shows 9.
int wrapDigit(int number);

/// Whether segment `segment` (0…9) of a display lights for `digit` (0…9). Each digit draws the numeral one
/// above it, and 9 draws a nought. The segments: 0 lower left, 1 and 2 bottom, 3 lower right, 4 and 5
/// middle, 6 upper left, 7 and 8 top, 9 upper right.
bool segmentLit(int digit, int segment);

/// What a restore shows: the saved digits, wrapped, when there are one a display; else those it had.
Digits restoredDigits(const std::vector<int>& saved, const Digits& kept);

/// The round door's six slots, and the wheel's six detents.
inline constexpr int ROUND_SLOTS = 6;

/// The wheel has two seats on opposite sides. At detent `detent` the first faces slot `detent`, and the
/// second the slot across from it.
int slotFacing(bool firstSeat, int detent);

}  // namespace tambrel::cinema
