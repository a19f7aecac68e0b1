/*
 * Judges moves and finished boards from plain numbers, and keeps no state between calls. A chimney
 * step passes two tests: swipeFrom turns the swipe into a target point or nothing, then
 * moveRefused weighs that step against the rotor's detent. The swap boards are judged through
 * `stands`, so the caller decides how near counts as on a slot.
 */
#include "levels/tokyo/level25_rules.h"

#include <algorithm>

namespace tambrel::factory {
namespace {

constexpr float TILT = 30;

// At `blockingDetent` the point is joined to `freeNeighbour` alone; at other detents this entry
// refuses nothing. With {7, 2, 3} and detent 3, the step 2 to 7 passes while 6 to 7 and 7 to 8 are
// refused.
struct RotorPoint {
    int point;
    int freeNeighbour;
    int blockingDetent;
};
constexpr std::array<RotorPoint, 4> ROTOR_POINTS{{{7, 2, 3}, {11, 10, 0}, {12, 13, 2}, {16, 21, 1}}};
/// Only riding the rotor reaches it.
constexpr int MIDDLE_POINT = 12;

// By lever, counted from 0, the lamps that it flips.
constexpr std::array<std::array<bool, LEVERS>, LEVERS> WIRING{{
    {true, true, false, false, false},
    {false, true, true, false, false},
    {false, false, true, false, true},
    {false, false, false, true, false},
    {false, false, false, true, true},
}};

const RotorPoint* rotorPoint(int point) {
    const auto* found = std::ranges::find(ROTOR_POINTS, point, &RotorPoint::point);
    return found == ROTOR_POINTS.end() ? nullptr : found;
}

// The range is half open: first slot 5 with count 2 tries slots 5 and 6.
bool onAny(const Stands& stands, int piece, int firstSlot, int count) {
    for (int slot = firstSlot; slot < firstSlot + count; ++slot)
        if (stands(piece, slot)) return true;
    return false;
}

}  // namespace

// Besides the edges, the fixed walls stand between 11 and 12, above 11 and below 7.
std::optional<Swipe> swipeFrom(int point, Vec2 direction) {
    const int column = point % GRID;
    if (direction == Vec2{1, 0}) {
        if (column == GRID - 1 || point == 11) return {};
        return Swipe{point + 1, {0, 0, -TILT}};
    }
    if (direction == Vec2{-1, 0}) {
        if (column == 0 || point == 12) return {};
        return Swipe{point - 1, {0, 0, TILT}};
    }
    // Up is +y while row 0 is at the top, so going up subtracts a row: 16 leads to 11.
    if (direction == Vec2{0, 1}) {
        if (point < GRID || point == 11) return {};
        return Swipe{point - GRID, {TILT, 0, 0}};
    }
    if (direction == Vec2{0, -1}) {
        if (point >= GRID * (GRID - 1) || point == 7) return {};
        return Swipe{point + GRID, {-TILT, 0, 0}};
    }
    // A diagonal or zero direction matches no branch and gives no swipe.
    return {};
}

bool isRotorPoint(int point) {
    return rotorPoint(point) != nullptr;
}

bool moveRefused(int from, int to, int detent) {
    // This comes before the table lookup, so the table's entry for point 12 matters only when the
    // mover leaves it.
    if (to == MIDDLE_POINT) return true;
    const RotorPoint* entered = rotorPoint(to);
    if (entered && entered->blockingDetent == detent && from != entered->freeNeighbour) return true;
    const RotorPoint* left = rotorPoint(from);
    return left && left->blockingDetent == detent && to != left->freeNeighbour;
}

// The full count of 6 is valid, because checkMove leaves it standing once the board is solved.
bool isValidMoveCount(int count) {
    return count >= 0 && count <= BATTERY_LIGHTS;
}

bool flips(int lever, int lamp) {
    if (lever < 0 || lever >= LEVERS || lamp < 0 || lamp >= LEVERS) return false;
    return WIRING[lever][lamp];
}

// At turn 0 all pins aim down; at 0.5 pins 6 to 11 aim up, and pin 0 follows only at 1. Without
// the cast the integer division would give 0 for each pin.
float pinTarget(int pin, float turn) {
    return 1 - turn > static_cast<float>(pin) / LOCK_PINS ? 0.0f : 1.0f;
}

// The listed pairs are searched in order, and the first that holds the two pieces counts.
bool electricPairsJoin(const Stands& stands) {
    // The same table lists pairs of pieces and pairs of slots. Pieces 0 and 8 on slots 5 and 1
    // pass through the slot pair {1, 5}, matched the other way round.
    return std::ranges::all_of(ELECTRIC_PAIRS, [&](std::pair<int, int> pieces) {
        const auto [a, b] = pieces;
        return std::ranges::any_of(ELECTRIC_PAIRS, [&](std::pair<int, int> slots) {
            const auto [p, q] = slots;
            return (stands(a, p) && stands(b, q)) || (stands(a, q) && stands(b, p));
        });
    });
}

bool doorPiecesInOrder(const Stands& stands) {
    constexpr int TWIN_A = 5;
    constexpr int TWIN_B = 6;
    for (int piece = 0; piece < DOOR_PIECES; ++piece) {
        if (stands(piece, piece)) continue;
        // Each twin checks only that the other stands on its slot; the two passes of the loop
        // together prove a full trade.
        if (piece == TWIN_A && stands(TWIN_B, TWIN_A)) continue;
        if (piece == TWIN_B && stands(TWIN_A, TWIN_B)) continue;
        return false;
    }
    return true;
}

int ringStepTarget(const std::array<int, RING_LENGTH>& ring, int position, int direction) {
    // `%` keeps the sign in C++, hence the added length: position 0 with direction -1 gives -1,
    // then 7, which is slot 3 on the upper ring.
    const int next = ((position + direction) % RING_LENGTH + RING_LENGTH) % RING_LENGTH;
    return ring[next];
}

bool birdsInTheirHalves(const Stands& stands) {
    for (int piece = 0; piece < BIRD_SLOTS; ++piece) {
        const bool upper = piece < RING_LENGTH;
        if (!onAny(stands, piece, upper ? 0 : RING_LENGTH, upper ? RING_LENGTH : BIRD_SLOTS - RING_LENGTH))
            return false;
    }
    return true;
}

bool tonacPairsChangedSides(const Stands& stands) {
    // The pairs are slots 5 and 6 and slots 8 and 9; a piece on slot 7 between them fails the
    // test.
    constexpr int NEAR_PAIR = TONAC_FIRST_SLOT;
    constexpr int FAR_PAIR = TONAC_FIRST_SLOT + 3;
    return onAny(stands, 0, NEAR_PAIR, 2) && onAny(stands, 1, NEAR_PAIR, 2) &&
           onAny(stands, 2, FAR_PAIR, 2) && onAny(stands, 3, FAR_PAIR, 2);
}

}  // namespace tambrel::factory
