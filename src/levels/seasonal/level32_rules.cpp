/*
 * Works out the puzzles' rules on plain values, apart from scene objects. The level passes in its
 * own state, which light presses and snake steps change in place, while the tile check only reads.
 * The validators screen saved values before a restore copies them into fixed arrays or uses them
 * as indexes.
 */
#include "levels/seasonal/level32_rules.h"

#include <algorithm>

namespace tambrel::waterTown {
namespace {

bool inRange(int value, int low, int high) {
    return value >= low && value < high;
}

void switchLight(LightStates& states, int light) {
    states[light] = states[light] == 1 ? 0 : 1;
}

}  // namespace

int gongLight(int detent) {
    // Detents past the last light wrap round: with eight lights, detent 9 gives light 1.
    return detent % GONG_LIGHTS;
}

void pressLight(LightStates& states, int light) {
    switchLight(states, light);
    // A link names its pair once, so both ends are tested.
    for (const auto& [a, b] : LIGHT_LINKS) {
        if (light == a) switchLight(states, b);
        if (light == b) switchLight(states, a);
    }
}

bool stepSnake(Snake& snake, int offset) {
    const int head = snake[0] + offset;
    // The tail's cell counts as taken, although the step would vacate it; a refused step leaves
    // the snake unchanged.
    if (!inRange(head, 0, CELLS) || std::ranges::find(snake, head) != snake.end()) return false;
    std::shift_right(snake.begin(), snake.end(), 1);
    snake[0] = head;
    return true;
}

bool matchesTilePattern(std::span<const float, MATCH_TILES> tiles) {
    const auto all = [&](auto wanted) {
        // The comparison is exact: where the pattern holds 1, a tile at 0.5 fails both passes.
        for (int i = 0; i < MATCH_TILES; ++i) {
            if (tiles[i] != wanted(TILE_PATTERN[i])) return false;
        }
        return true;
    };
    return all([](float flipped) { return flipped; }) || all([](float flipped) { return 1 - flipped; });
}

bool isValidDonut(int donut) {
    return inRange(donut, NONE, DONUTS);
}

bool isValidLightStates(const OptionalList<int>& states) {
    return states.size() == LIGHTS && std::ranges::all_of(states, [](int s) { return s == 0 || s == 1; });
}

bool isValidLiftGoal(float goal) {
    return goal == 0 || goal == 1;
}

bool isValidSnake(const OptionalList<int>& snake) {
    if (snake.size() != SNAKE_START.size()) return false;
    if (!std::ranges::all_of(snake, [](int cell) { return inRange(cell, 0, CELLS); })) return false;
    Snake sorted{};
    std::ranges::copy(snake, sorted.begin());
    // Sorting brings repeated cells together: 5, 6, 5, 7 becomes 5, 5, 6, 7 and is refused.
    std::ranges::sort(sorted);
    return std::ranges::adjacent_find(sorted) == sorted.end();
}

bool isValidBridgeParents(const OptionalList<int>& parents) {
    return parents.size() == BRIDGE_TILES &&
           std::ranges::all_of(parents, [](int lift) { return inRange(lift, NONE, 2); });
}

}  // namespace tambrel::waterTown
