#pragma once

#include <array>
#include <span>
#include <utility>
#include <vector>

// The rules of the summer beach that need no scene: how the sliders panel and the tris panel step their
// tiles, the codes of the panels, and which of the script's own values a snapshot may hold. Rows, columns,
// slots, points and pieces are counted from 0, as the script's lists hold them.
namespace tambrel::summerBeach {

inline constexpr int NONE = -1;

// ---- The sliders panel: three tiles in columns of three rows, two blockers

inline constexpr int COLUMNS = 3;
inline constexpr int ROWS = 3;
using Rows = std::array<int, COLUMNS>;

inline constexpr Rows SLIDER_STARTS{2, 0, 2};
/// Every tile in the middle row.
inline constexpr int SLIDER_GOAL_ROW = 1;

/// A press of the first button lifts each tile a row toward row 0, the second lowers it toward row 2. The
/// blocker on column `upper` holds its tile between rows 0 and 1, the one on column `lower` between rows 1
/// and 2; each tile steps once at most.
void stepSliders(Rows& rows, int upper, int lower, bool down);

// ---- The tris panel: three tiles in columns of three rows, two selectors on three slots

inline constexpr Rows TRIS_STARTS{0, 2, 2};
inline constexpr Rows TRIS_GOAL{2, 1, 0};

/// A press moves the tiles of the selected columns by `step` rows, kept within rows 0 to 2. Both selectors
/// on one column move it once.
void stepTris(Rows& rows, int firstSelected, int secondSelected, int step);

// ---- The number tokens: three tokens on a graph of lines between points

/// The lines along which the token on `own` may be dragged: every line into a point in `taken`, which another
/// token holds, is left out, and for each line into `own` a line of no length keeps `own` itself in reach.
template <class Point>
std::vector<std::pair<Point, Point>> openLines(std::span<const std::pair<Point, Point>> lines, Point own,
                                               std::span<const Point> taken) {
    std::vector<std::pair<Point, Point>> open(lines.begin(), lines.end());
    const auto touches = [](const std::pair<Point, Point>& line, Point point) {
        return line.first == point || line.second == point;
    };
    for (const Point other : taken) {
        // From the last line to the first, so that neither a removal nor an addition moves a line not yet
        // seen.
        for (auto i = std::ssize(open) - 1; i >= 0; --i) {
            const std::pair<Point, Point> line = open[i];
            if (touches(line, own)) open.emplace_back(own, own);
            if (touches(line, other)) open.erase(open.begin() + i);
        }
    }
    return open;
}

// ---- The rotation pieces

inline constexpr int PIECES = 3;
using Turns = std::array<float, PIECES>;

/// A press of the turn button adds a quarter turn; a full turn is the start again.
inline constexpr float QUARTER = 0.25f;
inline constexpr Turns ROTATION_GOAL{0.5f, 0.75f, 0};

/// The piece after `selected`; the first after the last, and after none.
int nextPiece(int selected);

// ---- What a snapshot may hold

/// A tile row for each column, each one of the three rows.
bool isValidRows(std::span<const int> rows);
/// A target turn for each piece, each a whole number of quarters from none to a full turn.
bool isValidTurns(std::span<const float> turns);
/// A selected piece; none only once the pieces are solved and the handle has been freed.
bool isValidSelection(int selected, bool handleFreed);

}  // namespace tambrel::summerBeach
