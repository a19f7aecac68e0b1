#pragma once

#include <span>

#include "level/puzzles/puzzles.h"

// A snapshot keeps no tween and no timer, so a piece that was on its way is restored between two slots. The
// controller brings its registered boards to rest with these; a script may use them for boards of its own.
namespace tambrel {

/// A slot of its own for each position, or -1 once the slots have run out. The closest pairs are matched
/// first, so a piece that rests on a slot never loses it to one that is passing by.
std::vector<int> nearestFreeSlots(std::span<const Vec3> positions, std::span<const Vec3> slots);

/// Moves the pieces onto their `nearestFreeSlots`, which it returns. The slots are in the world.
std::vector<int> putOnNearestFreeSlots(Elements pieces, std::span<const Vec3> slots);
std::vector<int> putOnNearestFreeSlots(Elements pieces, Elements slots);
/// The same for the puzzle's own pieces and slots. It does not test the solution.
std::vector<int> putOnNearestFreeSlots(const SwapPuzzle& puzzle);

/// After a restore. The pieces of an unfinished board move onto their nearest free slots, unless none of them
/// is usable: such a board is solved or shut, and may have moved with what holds it. A board that is then in
/// order is finished, unless the script judges it.
void bringToRest(SwapPuzzle& board);
/// The sliders of an unfinished board move onto their nearest free points.
void bringToRest(const SwipePuzzle& board);

}  // namespace tambrel
