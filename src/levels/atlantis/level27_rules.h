#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/math/vector.h"
#include "state/record.h"

// The rules of the ship-and-crab level that need no scene: the odd tiles, the three paths on their board,
// the snake's cells, the tilt box's slides, the winch's latches, and what a saved snapshot may hold.
namespace tambrel::shipwreck {

using Line = std::pair<int, int>;

// ---- Find the difference

inline constexpr int DIFF_STAGES = 4;
inline constexpr int DIFF_CHOICES = 3;
/// In each stage of three tiles, the place of the odd one: tiles 3, 5, 9 and 10.
inline constexpr std::array<int, DIFF_STAGES> DIFF_SOLUTION{2, 1, 2, 0};
/// Tile `tile` of the whole list stands in the odd one's place among the three of stage `stage`.
bool isOddTile(int stage, int tile);

// ---- The three paths. Points count from 0 in `p6emp_List`, so `p6emp_10` is 9.

inline constexpr int PATH_POINTS = 14;
inline constexpr std::array<Line, 15> BOARD_LINES{{{0, 2},
                                                   {6, 2},
                                                   {6, 7},
                                                   {9, 7},
                                                   {8, 7},
                                                   {4, 7},
                                                   {4, 1},
                                                   {5, 8},
                                                   {5, 3},
                                                   {2, 4},
                                                   {5, 4},
                                                   {10, 11},
                                                   {2, 11},
                                                   {12, 13},
                                                   {5, 13}}};

/// One path to draw: the lines it may use, each a line of the board, and the point that completes it.
struct TriPath {
    std::vector<Line> lines;
    int end;
};
/// Each begins on `p6emp_10`, where the slider starts.
extern const std::array<TriPath, 3> TRI_PATHS;
/// Whether the line joins a and b, in either direction.
bool hasLine(std::span<const Line> lines, int a, int b);
/// The slider is on `point`: a way back to it is cut off, and it becomes the last point visited.
void visitPoint(std::vector<int>& visited, int point);

// ---- The snake. Cells three to a row: 0 1 2, 3 4 5, 6 7.

inline constexpr int SNAKE_CELLS = 8;
inline constexpr int SNAKE_ROW = 3;
/// The snake is done when it steps on with this many cells.
inline constexpr int SNAKE_DONE = 7;
/// The cell that a swipe (x right, y up) from `head` leads to; none at an edge or off the board.
std::optional<int> snakeStep(int head, Vec2 direction);
/// A cell for the food: `draw` again while it lands on the snake. -1 when the snake fills the board.
int foodCell(std::span<const int> snake, const std::function<int()>& draw);

// ---- The tilt box. Points three to a row, 0 to 8.

inline constexpr int TILT_POINTS = 9;
inline constexpr std::array<Line, 3> TILT_WALLS{{{4, 5}, {3, 6}, {7, 8}}};
/// Tile 0 belongs on point 8 and tile 1 on point 6.
inline constexpr std::array<int, 2> TILT_GOALS{8, 6};
/// The box's turn as the down side: 0.25 to the right (+1), 0.5 up (-3), 0.75 to the left (-1), else down
/// (+3).
int downStep(float goal);
/// Each tile in turn, twice, slides toward the down side as far as the walls, the edges and the other tile
/// let it. A tile on no point stays.
void slideTiles(std::array<int, 2>& points, float goal);

// ---- The anchor winch

/// Where the winch may turn, and each latch's stops on its way.
struct WinchBounds {
    float lo;
    float hi;
};
/// For the winch at c, with latches 1, 2 and 3 at those positions.
WinchBounds winchBounds(float c, const std::array<float, 3>& latches);
/// Latch `latch` (0 for `p8mover1`) moves only while the other two are in and the winch is off its stop.
bool latchMoves(int latch, float c, const std::array<float, 3>& latches);

// ---- The crab's maze

/// The turner rests here between the first and the second dead end.
inline constexpr float TURNER_FIRST_STOP = 0.5f;

// ---- The crossbow

inline constexpr int COMPASS_DETENTS = 8;
inline constexpr int BIG_DIAL_AIM = 4;
inline constexpr int SMALL_DIAL_AIM = 3;

// ---- What a snapshot may hold

/// Visited points, each a point of the board and none twice; none for any other list.
std::optional<std::vector<int>> visitedPoints(const OptionalList<int>& saved);
/// Two points of the box's grid, or none.
std::optional<std::array<int, 2>> tiltPoints(const OptionalList<int>& saved);
/// 0, 0.25, 0.5, 0.75 or 1.
bool isTiltGoal(float goal);

}  // namespace tambrel::shipwreck
