/*
 * Answers the cinema boards' questions by arithmetic alone and keeps no state. Digits are wrapped,
 * looked up as bit masks or restored from a save, and slots are counted round a ring.
 */
#include "levels/newyork/level14_rules.h"

#include <algorithm>
#include <initializer_list>

namespace tambrel::cinema {
namespace {

constexpr unsigned segmentsOf(std::initializer_list<int> segments) {
    unsigned mask = 0;
    for (int segment : segments) mask |= 1U << segment;
    return mask;
}

// The segments that light for each digit.
constexpr std::array LIT{
    segmentsOf({3, 9}),
    segmentsOf({1, 2, 4, 0, 5, 9, 7, 8}),
    segmentsOf({1, 2, 4, 9, 5, 7, 8, 3}),
    segmentsOf({6, 3, 4, 5, 9}),
    segmentsOf({3, 1, 2, 4, 5, 7, 8, 6}),
    segmentsOf({0, 1, 2, 4, 5, 3, 7, 8, 6}),
    segmentsOf({8, 7, 3, 9}),
    segmentsOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
    segmentsOf({1, 2, 3, 4, 5, 6, 7, 8, 9}),
    segmentsOf({0, 1, 2, 3, 6, 7, 8, 9}),
};

}  // namespace

int wrapDigit(int number) {
    // `%` keeps the sign of its left side: -1 leaves -1, which becomes 9, while 10 leaves 0.
    const int rest = number % 10;
    return rest < 0 ? rest + 10 : rest;
}

bool segmentLit(int digit, int segment) {
    // A segment out of range is simply unlit, but `at` throws for a digit outside 0…9.
    return segment >= 0 && segment < SEGMENTS && (LIT.at(digit) >> segment & 1U) != 0;
}

// A snapshot of another size, or none, is no count of these displays.
Digits restoredDigits(const std::vector<int>& saved, const Digits& kept) {
    if (saved.size() != kept.size()) return kept;
    Digits digits{};
    std::ranges::transform(saved, digits.begin(), wrapDigit);
    return digits;
}

int slotFacing(bool firstSeat, int detent) {
    // The second seat at detent 4 gives 4 + 3 = 7, which wraps to slot 1.
    const int slot = firstSeat ? detent : detent + ROUND_SLOTS / 2;
    return (slot % ROUND_SLOTS + ROUND_SLOTS) % ROUND_SLOTS;
}

}  // namespace tambrel::cinema
