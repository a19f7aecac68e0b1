#pragma once

#include <array>
#include <functional>
#include <span>
#include <utility>

// The sunken city's rules that need no scene: the dial codes, the marble maze and its walls, the cubes'
// quarter turns, the two swap boards' slots and glowers, and what a snapshot may hold of the script's own.
namespace tambrel::sunkenCity {

/// Whether that piece stands on that slot, both counted from 0.
using Stands = std::function<bool(int piece, int slot)>;

// ---- The dials, as detents of their lists

inline constexpr std::array SIGNS_CODE{0, 0, 0, 0};
inline constexpr std::array COLUMN_CODE{1, 1, 0, 1};
inline constexpr std::array SPINNER_CODE{3, 1, 2};
inline constexpr std::array SUBMARINE_CODE{0, 5, 2, 4};

// ---- The marble maze

/// Points p = 4 × row + column, row 0 on the up side and column 0 on the left.
inline constexpr int MAZE_SIDE = 4;
inline constexpr int MAZE_POINTS = MAZE_SIDE * MAZE_SIDE;
inline constexpr int MAZE_START = 0;
inline constexpr int MAZE_GOAL = 1;
/// The links that the marble cannot cross, either way.
inline constexpr std::array<std::pair<int, int>, 4> MAZE_WALLS{{{2, 3}, {0, 4}, {8, 9}, {11, 15}}};
/// The steps of the buttons up, left, down and right.
inline constexpr int STEP_UP = -MAZE_SIDE;
inline constexpr int STEP_LEFT = -1;
inline constexpr int STEP_DOWN = MAZE_SIDE;
inline constexpr int STEP_RIGHT = 1;

bool isMazePoint(int point);
/// Where the marble stops that leaves `from` by `step`: it slides until an edge or a wall stops it. `from`
/// when it cannot move at all.
int slideEnd(int from, int step);

// ---- The cube window

inline constexpr int CUBES = 4;
/// A cube's states 0 to 4 are its quarter turns; the fifth quarter brings it home to state 0.
inline constexpr int CUBE_STATES = 5;
inline constexpr float CUBE_QUARTER = 0.25f;
inline constexpr std::array<int, CUBES> CUBE_START{1, 2, 1, 3};

/// The state a tap on a resting cube turns it toward.
int nextCubeState(int state);
/// Four states of 0 to 4: anything else in a snapshot is not a state of these cubes.
bool areCubeStates(std::span<const int> states);

// ---- The tower door's swapper

inline constexpr int DOOR_PIECES = 4;
/// By piece, `doorPeaceS1` to `doorPeaceS4`, the slot that it takes in either of the two arrangements that
/// open the door. The second trades the two pieces that look alike.
inline constexpr std::array<std::array<int, DOOR_PIECES>, 2> DOOR_ARRANGEMENTS{{{2, 3, 0, 1}, {1, 3, 0, 2}}};
/// Whether the pieces stand in one of the two arrangements.
bool doorOpens(const Stands& stands);

// ---- The horse swapper

inline constexpr int HORSE_PIECES = 5;
/// The slots that may trade pieces, either way.
inline constexpr std::array<std::pair<int, int>, 4> HORSE_MOVES{{{0, 2}, {1, 3}, {1, 4}, {2, 3}}};
/// By glower, `glowersKonj_1` to `glowersKonj_4`, the two slots of the move that it draws.
inline constexpr std::array<std::pair<int, int>, 4> GLOWER_MOVES{{{1, 4}, {1, 3}, {0, 2}, {2, 3}}};
/// How bright a glower heads for: lit while a selected piece stands on one of its two slots.
float glowerTarget(int glower, bool selected, int selectedSlot);

}  // namespace tambrel::sunkenCity
