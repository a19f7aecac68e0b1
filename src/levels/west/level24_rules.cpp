/*
 * Answers from constant tables and plain integers, and keeps no state: the caller passes in where
 * things stand and applies the result itself. Both blocks share one table lookup. A turn of the
 * ring's rotor becomes a step of at most one place, and the step becomes a goal for each slider.
 * Rotor segments and lights are compared with fixed tables.
 */
#include "levels/west/level24_rules.h"

#include <algorithm>

namespace tambrel::mine {
namespace {

constexpr int NONE = -1;
// The values index a MoveRow, so their order has to match the tables' columns: up, right, down,
// left.
enum Way { UP_WAY, RIGHT_WAY, DOWN_WAY, LEFT_WAY };
using MoveRow = std::array<int, 4>;

// By point, the targets up, right, down and left. The long block stands in columns of 3, 3, 4 and 3 points,
// counted from the bottom of each; from 9, the top of the third column, it climbs into the fourth.
constexpr std::array<MoveRow, TWO_BLOCK_POINTS> TWO_BLOCK_MOVES{{
    {1, 3, NONE, NONE},
    {2, 4, 0, NONE},
    {NONE, 5, 1, NONE},
    {4, 6, NONE, 0},
    {5, 7, 3, 1},
    {NONE, 8, 4, 2},
    {7, 10, NONE, 3},
    {8, 11, 6, 4},
    {9, 12, 7, 5},
    {10, NONE, 8, NONE},
    {11, NONE, NONE, 6},
    {12, NONE, 10, 7},
    {NONE, NONE, 11, 8},
}};

// The short block stands in rows of 4, 4 and 1; the single top point is reached from 4 and from 6.
constexpr std::array<MoveRow, THREE_BLOCK_POINTS> THREE_BLOCK_MOVES{{
    {4, 1, NONE, NONE},
    {5, 2, NONE, 0},
    {6, 3, NONE, 1},
    {7, NONE, NONE, 2},
    {8, 5, 0, NONE},
    {NONE, 6, 1, 4},
    {8, 7, 2, 5},
    {NONE, NONE, 3, 6},
    {NONE, NONE, 6, NONE},
}};

std::optional<Way> wayOf(Vec2 swipe) {
    if (swipe == Vec2{0, 1}) return UP_WAY;
    if (swipe == Vec2{1, 0}) return RIGHT_WAY;
    if (swipe == Vec2{0, -1}) return DOWN_WAY;
    if (swipe == Vec2{-1, 0}) return LEFT_WAY;
    return std::nullopt;
}

// A swipe that is not exactly one of the four, an index off the board and a NONE entry all give an
// empty result. On the long block's board, up from 9 gives 10 and up from 2 gives nothing.
template <std::size_t N>
std::optional<int> lookUp(const std::array<MoveRow, N>& moves, int index, Vec2 swipe) {
    const auto way = wayOf(swipe);
    if (!way || index < 0 || index >= static_cast<int>(N)) return std::nullopt;
    const int target = moves[index][*way];
    if (target == NONE) return std::nullopt;
    return target;
}

// In C++ the remainder of a negative number is negative, hence the second one: -1 stays -1, then
// becomes 11.
int wrapRing(int index) {
    return ((index % RING_POINTS) + RING_POINTS) % RING_POINTS;
}

bool crossesSlab(int from, int to) {
    const auto [a, b] = SLAB_PASSAGE;
    return (from == a && to == b) || (from == b && to == a);
}

constexpr LightPattern LIGHT_CODE{{
    {false, true, false},
    {true, false, true},
    {true, false, false},
    {true, true, false},
}};

}  // namespace

std::optional<int> twoBlockMove(int index, Vec2 swipe) {
    return lookUp(TWO_BLOCK_MOVES, index, swipe);
}

std::optional<int> threeBlockMove(int index, Vec2 swipe) {
    return lookUp(THREE_BLOCK_MOVES, index, swipe);
}

// The two wrapping turns come first, since the clamp would read 3 to 0 as a step back. A jump from
// 0 to 2 still gives 1, and no change gives 0.
int ringStep(int detent, int previous) {
    constexpr int LAST_DETENT = 3;
    if (detent == 0 && previous == LAST_DETENT) return 1;
    if (detent == LAST_DETENT && previous == 0) return -1;
    return std::clamp(detent - previous, -1, 1);
}

// Two different points in give two different points out. The slab comes first, as a slider it
// holds can block the other: from 10 and 9, with step 1 and the slab up, the first is held at 10,
// and the second finds 10 taken and stays at 9.
std::pair<int, int> ringTargets(int first, int second, int step, bool slabUp) {
    int firstGoal = wrapRing(first + step);
    int secondGoal = wrapRing(second + step);
    if (slabUp && crossesSlab(first, firstGoal)) firstGoal = first;
    if (slabUp && crossesSlab(second, secondGoal)) secondGoal = second;
    if (firstGoal == secondGoal) firstGoal = first;
    if (secondGoal == firstGoal) secondGoal = second;
    return {firstGoal, secondGoal};
}

bool ringSolved(int first, int second) {
    const auto [a, b] = RING_GOAL;
    return (first == a && second == b) || (first == b && second == a);
}

const std::array<PointPair, 19> FIXED_SNAKE_SEGMENTS{{
    {1, 2},   {2, 3},   {4, 5},   {5, 6},   {6, 7},   {8, 12},  {9, 13},  {10, 11}, {14, 19}, {15, 18},
    {17, 18}, {17, 16}, {20, 23}, {21, 22}, {24, 29}, {29, 30}, {25, 27}, {28, 27}, {28, 26},
}};

std::vector<PointPair> rotorSegments(int rotor, float current) {
    // By detent: at 0, 0.25, 0.5 and 0.75.
    static const std::array<std::array<std::vector<PointPair>, 4>, 2> BY_DETENT{{
        {{{{16, 11}}, {{3, 9}, {13, 15}, {8, 7}, {12, 14}}, {}, {{10, 4}}}},
        {{{{23, 24}}, {{23, 26}}, {{21, 19}}, {{22, 25}}}},
    }};
    // Quarters are exact in a float, so equality works for a rotor at rest; a current of 1 matches
    // nothing.
    constexpr std::array DETENTS{0.0f, 0.25f, 0.5f, 0.75f};
    if (rotor < 0 || rotor >= static_cast<int>(BY_DETENT.size())) return {};
    for (std::size_t d = 0; d < DETENTS.size(); ++d) {
        if (current == DETENTS[d]) return BY_DETENT[rotor][d];
    }
    return {};
}

// One matching cell rules out the opposite and one differing cell rules out the code, so a mixed
// pattern fails both.
bool lightsCoded(const LightPattern& pattern) {
    bool same = true;
    bool opposite = true;
    for (int i = 0; i < LIGHT_CUBES; ++i) {
        for (int j = 0; j < LIGHT_BUTTONS; ++j) {
            same &= pattern[i][j] == LIGHT_CODE[i][j];
            opposite &= pattern[i][j] != LIGHT_CODE[i][j];
        }
    }
    return same || opposite;
}

}  // namespace tambrel::mine
