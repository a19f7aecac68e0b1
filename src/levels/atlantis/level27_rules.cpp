/*
 * Works out what the level's puzzles allow, from plain numbers and lists: whether a tile is the
 * odd one, where a snake, tile or winch may go, and whether saved values can be used. It keeps no
 * state; visitPoint and slideTiles change the container passed in, and the others return their
 * result. A slide turns the goal into a step with downStep, then moves point by point through
 * nextPoint and canMoveToPoint.
 */
#include "levels/atlantis/level27_rules.h"

#include <algorithm>

namespace tambrel::shipwreck {

bool isOddTile(int stage, int tile) {
    // The stage is checked before it indexes DIFF_SOLUTION. Only the place within a group of three
    // is compared: tile 4 gives 4 % 3 = 1, which matches stage 1.
    return stage >= 0 && stage < DIFF_STAGES && tile >= 0 && tile % DIFF_CHOICES == DIFF_SOLUTION[stage];
}

// Each list runs from the path's end back to point 9; the first goes 1, 4, 7, 9.
const std::array<TriPath, 3> TRI_PATHS{{
    {{{1, 4}, {7, 4}, {7, 9}}, 1},
    {{{3, 5}, {4, 5}, {4, 7}, {9, 7}}, 3},
    {{{0, 2}, {4, 2}, {4, 5}, {8, 5}, {8, 7}, {9, 7}}, 0},
}};

bool hasLine(std::span<const Line> lines, int a, int b) {
    return std::ranges::any_of(lines, [&](const Line& line) {
        return (line.first == a && line.second == b) || (line.first == b && line.second == a);
    });
}

void visitPoint(std::vector<int>& visited, int point) {
    const auto seen = std::ranges::find(visited, point);
    // With 9, 7, 4, 2 visited, a return to 7 leaves 9, 7. For a new point `seen` is the end, so
    // nothing is erased.
    visited.erase(seen, visited.end());
    visited.push_back(point);
}

std::optional<int> snakeStep(int head, Vec2 direction) {
    if (head < 0 || head >= SNAKE_CELLS) return {};
    // Sideways wins on a diagonal swipe unless an edge blocks it. The second bound stops cell 7,
    // whose row has no third cell.
    if (direction.x > 0 && (head + 1) % SNAKE_ROW != 0 && head + 1 < SNAKE_CELLS) return head + 1;
    if (direction.x < 0 && head % SNAKE_ROW != 0) return head - 1;
    if (direction.y > 0 && head >= SNAKE_ROW) return head - SNAKE_ROW;
    if (direction.y < 0 && head < SNAKE_CELLS - SNAKE_ROW) return head + SNAKE_ROW;
    return {};
}

int foodCell(std::span<const int> snake, const std::function<int()>& draw) {
    // Without this check a full board would keep the loop below drawing forever.
    if (std::ssize(snake) >= SNAKE_CELLS) return -1;
    int cell = draw();
    while (std::ranges::find(snake, cell) != snake.end()) cell = draw();
    return cell;
}

int downStep(float goal) {
    if (goal == 0.25f) return 1;
    if (goal == 0.5f) return -3;
    if (goal == 0.75f) return -1;
    return 3;
}

namespace {

std::optional<int> nextPoint(int point, int step) {
    if (point < 0 || point >= TILT_POINTS) return {};
    const int column = point % 3;
    // Without the column checks, 2 + 1 would wrap to point 3 in the next row.
    if (step == 1 && column == 2) return {};
    if (step == -1 && column == 0) return {};
    if (step == -3 && point < 3) return {};
    if (step == 3 && point >= 6) return {};
    return point + step;
}

bool canMoveToPoint(const std::array<int, 2>& points, int to, int tile) {
    if (to == points[0] || to == points[1]) return false;
    return !std::ranges::any_of(TILT_WALLS, [&](const Line& wall) {
        return (wall.first == points[tile] && wall.second == to) ||
               (wall.first == to && wall.second == points[tile]);
    });
}

void slideOnce(std::array<int, 2>& points, int step) {
    for (int tile = 0; tile < 2; ++tile) {
        for (auto next = nextPoint(points[tile], step); next && canMoveToPoint(points, *next, tile);
             next = nextPoint(points[tile], step))
            points[tile] = *next;
    }
}

}  // namespace

void slideTiles(std::array<int, 2>& points, float goal) {
    const int step = downStep(goal);
    slideOnce(points, step);
    // The second pass lets tile 0 follow tile 1: from {0, 1} with step +1, the first pass gives
    // {0, 2} and this one {1, 2}.
    slideOnce(points, step);
}

WinchBounds winchBounds(float c, const std::array<float, 3>& latches) {
    const auto [latch1, latch2, latch3] = latches;
    WinchBounds bounds{0, c <= 0.3f && latch1 > 0.7f ? 0.45f : 0.2f};
    // The ranges share their end values, and the later match wins. At c = 0.4 with latch 1 at 0
    // and latch 3 at 1, the bounds are 0.3 to 0.7.
    if (c >= 0.3f && c <= 0.55f) bounds = {latch1 < 0.7f ? 0.3f : 0, latch3 > 0.7f ? 0.7f : 0.45f};
    if (c >= 0.55f && c <= 0.7f) bounds = {latch3 < 0.7f ? 0.55f : 0.3f, latch2 > 0.7f ? 1 : 0.7f};
    if (c >= 0.7f && latch2 > 0.7f) bounds = {0.55f, 1};
    if (c >= 0.8f) bounds = {latch2 > 0.7f ? 0.55f : 0.8f, 1};
    return bounds;
}

bool latchMoves(int latch, float c, const std::array<float, 3>& latches) {
    constexpr float IN = 0.1f;
    // Each latch's stretch of the winch, from the stop that it lifts to the stop after it.
    constexpr std::array<std::pair<float, float>, 3> STOPS{{{0.2f, 0.3f}, {0.7f, 0.8f}, {0.45f, 0.55f}}};
    for (int other = 0; other < 3; ++other) {
        if (other != latch && latches[other] >= IN) return false;
    }
    const auto [from, to] = STOPS[latch];
    // Strictly between its stops the latch is held: latch 2 cannot move at c = 0.5.
    return c <= from || c >= to;
}

std::optional<std::vector<int>> visitedPoints(const OptionalList<int>& saved) {
    if (std::ssize(saved) > PATH_POINTS) return {};
    std::vector<int> points;
    for (const int point : saved) {
        // One bad or repeated point refuses the whole list, while an empty list gives an empty
        // vector, not none.
        if (point < 0 || point >= PATH_POINTS || std::ranges::find(points, point) != points.end()) return {};
        points.push_back(point);
    }
    return points;
}

std::optional<std::array<int, 2>> tiltPoints(const OptionalList<int>& saved) {
    std::array<int, 2> points{};
    if (!saved.copyTo(points)) return {};
    if (std::ranges::any_of(points, [](int point) { return point < 0 || point >= TILT_POINTS; })) return {};
    return points;
}

bool isTiltGoal(float goal) {
    // Quarters are exact in binary, so equality works. downStep would take any other value as
    // down.
    return goal == 0 || goal == 0.25f || goal == 0.5f || goal == 0.75f || goal == 1;
}

}  // namespace tambrel::shipwreck
