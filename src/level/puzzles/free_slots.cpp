/*
 * Matches pieces with slots by distance and moves each piece that got one. The variants for
 * elements and for a puzzle reduce their input to positions, share one matching, and return the
 * slot index of each piece, with -1 for a piece that stays where it is.
 */
#include "level/puzzles/free_slots.h"

#include <tuple>

namespace tambrel {
namespace {

std::vector<Vec3> positionsOf(Elements elements) {
    std::vector<Vec3> positions;
    for (const Element* element : elements) positions.push_back(element->position());
    return positions;
}

}  // namespace

std::vector<int> nearestFreeSlots(std::span<const Vec3> positions, std::span<const Vec3> slots) {
    std::vector<std::tuple<float, int, int>> pairs;
    for (int piece = 0; piece < std::ssize(positions); ++piece) {
        for (int slot = 0; slot < std::ssize(slots); ++slot) {
            pairs.emplace_back(glm::distance(positions[piece], slots[slot]), piece, slot);
        }
    }
    // Tuples sort by distance, then piece, then slot, so equal distances are settled by the lower
    // index.
    std::ranges::sort(pairs);

    std::vector<int> slotOf(positions.size(), -1);
    std::vector<bool> taken(slots.size());
    for (const auto& [distance, piece, slot] : pairs) {
        // With slots at 0 and 1 and pieces at 0.6 and 1, the second piece takes slot 1 at distance
        // 0. The first is nearer to that slot but finds it taken, and gets slot 0.
        if (slotOf[piece] >= 0 || taken[slot]) continue;
        slotOf[piece] = slot;
        taken[slot] = true;
    }
    return slotOf;
}

std::vector<int> putOnNearestFreeSlots(Elements pieces, std::span<const Vec3> slots) {
    const std::vector<int> slotOf = nearestFreeSlots(positionsOf(pieces), slots);
    for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
        if (slotOf[piece] >= 0) pieces[piece]->object()->setPosition(slots[slotOf[piece]]);
    }
    return slotOf;
}

std::vector<int> putOnNearestFreeSlots(Elements pieces, Elements slots) {
    return putOnNearestFreeSlots(pieces, positionsOf(slots));
}

std::vector<int> putOnNearestFreeSlots(const SwapPuzzle& puzzle) {
    std::vector<Vec3> positions;
    for (int piece = 0; piece < std::ssize(puzzle.pieces); ++piece)
        positions.push_back(puzzle.positionOf(piece));

    // All positions are read before any piece moves, so the matching sees the board as it was.
    const std::vector<int> slotOf = nearestFreeSlots(positions, puzzle.orderPositions);
    for (int piece = 0; piece < std::ssize(slotOf); ++piece) {
        if (slotOf[piece] >= 0) puzzle.place(piece, puzzle.orderPositions[slotOf[piece]]);
    }
    return slotOf;
}

}  // namespace tambrel
