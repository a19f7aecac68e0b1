#pragma once

#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

// The rules of the winter cabin that need no scene: the codes, the nesting tokens on the cabin door, the
// mirror movers' grid, the key slide's and the chimney's walls and the triangle order. Points, slots, tokens
// and parts are counted from 0, as the script's lists hold them.
namespace tambrel::winterCabin {

inline constexpr int NONE = -1;

enum class Direction { None, Up, Down, Left, Right };

// ---- The codes

inline constexpr int MAILBOX_DETENTS = 9;
/// The detent of each mailbox dial, `graveCode_1` first.
inline constexpr std::array MAILBOX_CODE{1, 3, 7, 3};
inline constexpr int ROTOR_DETENTS = 6;
/// The detent of each rotor, `p2roto_1` first.
inline constexpr std::array ROTOR_CODE{3, 1, 4};
inline constexpr int RING_DETENTS = 8;
/// The igloo's rings start on detents 1, 6 and 3; they may meet on any detent.
inline constexpr std::array RING_STARTS{0.125f, 0.75f, 0.375f};

// ---- The snowman

inline constexpr int SOCKETS = 3;
/// The variant that each button shows in a socket: button 1 looks like the third variant, and so on.
inline constexpr std::array SHOWN_WHEN_PLACED{2, 0, 1};
/// The button that each variant gives back when it is tapped.
inline constexpr std::array RETURNED_WHEN_TAKEN{1, 2, 0};

// ---- The nesting tokens

inline constexpr int NEST_TOKENS = 3;
/// Slot 0 above slot 1 above slot 2, and slot 3 left of slot 1, where all three tokens belong.
inline constexpr int NEST_SLOTS = 4;
inline constexpr int NEST_GOAL = 1;

/// The slot of each token.
using Nest = std::array<int, NEST_TOKENS>;

struct NestMove {
    int token;
    int slot;
};

/// What a swipe on the focused token moves, and where to. A token that shares a slot may pass the swipe to
/// the one it holds, or refuse it; a target slot takes only the tokens that fit into the one moving. Moves
/// that would leave the tokens where none can reach the goal again are refused.
std::optional<NestMove> nestMove(const Nest& slots, int focused, Direction direction);
/// Whether legal moves can no longer gather the tokens from there.
bool isDeadEnd(const Nest& slots);

// ---- The mirror movers

inline constexpr int MIRROR_TOKENS = 3;
inline constexpr int MIRROR_WIDTH = 3;
inline constexpr int MIRROR_POINTS = 9;
/// Each needs a token on it.
inline constexpr std::array MIRROR_GOALS{1, 3, 5};
/// Points that no token may enter.
inline constexpr std::array MIRROR_DEAD{2, 7};

/// The neighbour of a point in that direction, or `NONE`. A token on no point has none.
int mirrorTarget(int point, Direction direction);
/// The order in which a press moves the tokens on these points: the one nearest the side pressed first, so
/// that the others can follow into the points it frees.
std::vector<int> mirrorOrder(std::span<const int> points, Direction direction);
/// Goals that play can leave: one live point each, no two alike.
bool isValidMirrorGoals(std::span<const int> goals);

// ---- The sliding boards

using Paths = std::vector<std::pair<int, int>>;

inline constexpr int KEY_WIDTH = 3;
/// The key slide's tokens must rest on points 9 and 11.
inline constexpr std::array KEY_GOALS{9, 11};
/// The walls before the first frame, and those that stand whatever the plates hold.
Paths keyStartPaths();
Paths keyFixedPaths();
/// A token resting on a plate opens its passage: the plates on points 8, 0 and 6 open the passages 1 to 2,
/// 3 to 6 and 4 to 5.
struct Plate {
    int point;
    std::pair<int, int> passage;
};
inline constexpr std::array<Plate, 3> PLATES{{{8, {1, 2}}, {0, {3, 6}}, {6, {4, 5}}}};
/// The first token on this point takes the key, which opens the passage 7 to 10 for good.
inline constexpr int KEY_POINT = 5;
inline constexpr std::pair KEY_DOOR{7, 10};

inline constexpr int CHIMNEY_WIDTH = 4;
/// Entered only from point 13.
inline constexpr int CHIMNEY_GOAL = 9;
Paths chimneyPaths();

// ---- The symbol ring

inline constexpr int SYMBOLS = 8;
/// The identity: every token starts where the scene placed it.
inline constexpr std::array SYMBOL_SWAP_ORDER{0, 1, 2, 3, 4, 5, 6, 7};
/// Two places on the ring of eight are neighbours, across its ends too.
bool areRingNeighbours(int a, int b);

// ---- The triangles

inline constexpr int TRIANGLES = 4;
inline constexpr std::array TRIANGLE_ORDER{0, 1, 2, 3};

/// Whether part `part` is the one to drop after `dropped` parts.
bool isNextTriangle(int dropped, int part);
/// A count that play can leave: all four only once the carrot is free.
bool isValidTriangleCount(int dropped, bool solved);

}  // namespace tambrel::winterCabin
