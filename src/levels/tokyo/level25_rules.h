#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/math/vector.h"

// The rules of the factory that need no scene: the chimney's grid and its walls, the wire box's levers and
// pins, the battery door's pairs, the lower doors' swapper, the bird rings and the tonac board. A board's
// test takes `stands(piece, slot)`, which says whether that piece stands on that slot.
namespace tambrel::factory {

using Stands = std::function<bool(int piece, int slot)>;

// ---- The chimney

/// Points p = 5 × row + column, row 0 at the top.
inline constexpr int GRID = 5;
inline constexpr int START_POINT = 0;
inline constexpr int GOAL_POINT = GRID * GRID - 1;
/// One light a move; the sixth move must end on the goal.
inline constexpr int BATTERY_LIGHTS = 6;

/// A swipe that the walls let through: the point it aims at and the tilt of the stick in degrees.
struct Swipe {
    int target;
    Vec3 tilt;
};
/// For a swipe (1, 0), (-1, 0), (0, 1) or (0, -1) from point p; none where an edge or a fixed wall stops it.
std::optional<Swipe> swipeFrom(int point, Vec2 direction);
/// One of the four points that ride on the middle piece.
bool isRotorPoint(int point);
/// With the white rotor on detent `detent`: the middle point is reached only by riding the rotor, and each
/// rotor point on its blocking detent lets the mover in and out only by its free neighbour.
bool moveRefused(int from, int to, int detent);
/// A count of moves that a snapshot may hold.
bool isValidMoveCount(int count);

// ---- The wire box

inline constexpr int LEVERS = 5;
inline constexpr int LOCK_PINS = 12;
/// Counted from 0, the lamps that each lever flips.
bool flips(int lever, int lamp);
/// Where pin i heads with the lock rotor at `turn`: the last pin rises first.
float pinTarget(int pin, float turn);

// ---- The battery door and the lower doors

/// A swapper's timer from the end of its last swap on; before the first swap it is 0.
inline constexpr float SWAP_DONE = 3;
inline constexpr int ELECTRIC_PIECES = 10;
inline constexpr std::array<std::pair<int, int>, 5> ELECTRIC_PAIRS{{{0, 8}, {1, 5}, {2, 9}, {6, 7}, {3, 4}}};
/// Each two pieces that belong together stand on the two slots of one pair, in either order.
bool electricPairsJoin(const Stands& stands);

inline constexpr int DOOR_PIECES = 8;
/// Each piece on its own slot, but the two alike pieces 5 and 6 (counted from 0) may trade.
bool doorPiecesInOrder(const Stands& stands);

// ---- The bird rings

inline constexpr int BIRD_SLOTS = 13;
inline constexpr int RING_LENGTH = 8;
inline constexpr std::array<int, RING_LENGTH> UPPER_RING{0, 1, 2, 4, 7, 6, 5, 3};
inline constexpr std::array<int, RING_LENGTH> LOWER_RING{5, 6, 7, 9, 12, 11, 10, 8};
/// The slot that a piece at ring position `position` steps to.
int ringStepTarget(const std::array<int, RING_LENGTH>& ring, int position, int direction);
/// The first eight pieces in the first eight slots, the other five in the other five.
bool birdsInTheirHalves(const Stands& stands);

// ---- The tonac board

inline constexpr int TONAC_PIECES = 4;
/// The five slots that take part, from `empMoveLine_06`.
inline constexpr int TONAC_FIRST_SLOT = 5;
inline constexpr int TONAC_SLOTS = 5;
/// Pieces 0 and 1 (counted from 0) on slots 5 and 6, and pieces 2 and 3 on slots 8 and 9, either way round.
bool tonacPairsChangedSides(const Stands& stands);

}  // namespace tambrel::factory
