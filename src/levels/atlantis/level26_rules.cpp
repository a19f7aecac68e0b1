/*
 * Answers the sunken city's puzzle questions from plain numbers and the constant tables of its
 * header. The level passes in points, states and slots and acts on the answers; nothing is
 * remembered between calls.
 */
#include "levels/atlantis/level26_rules.h"

#include <algorithm>

namespace tambrel::sunkenCity {
namespace {

bool isWall(int a, int b) {
    return std::ranges::any_of(MAZE_WALLS, [=](auto wall) {
        return wall == std::pair{a, b} || wall == std::pair{b, a};
    });
}

// The grid's edges, then the walls.
bool canStep(int point, int step) {
    const int column = point % MAZE_SIDE;
    if (step == STEP_RIGHT && column == MAZE_SIDE - 1) return false;
    if (step == STEP_LEFT && column == 0) return false;
    if (step == STEP_DOWN && point >= MAZE_POINTS - MAZE_SIDE) return false;
    if (step == STEP_UP && point < MAZE_SIDE) return false;
    // The edge tests have to come first: without them a step right from 3 would give 4, the start
    // of the next row.
    return !isWall(point, point + step);
}

}  // namespace

bool isMazePoint(int point) {
    return point >= 0 && point < MAZE_POINTS;
}

// From 0 a step right runs over the goal, 1, and stops at 2 before the wall to 3. From 9 a step up
// passes 5 and stops on 1 at the edge.
int slideEnd(int from, int step) {
    int point = from;
    while (canStep(point, step)) point += step;
    return point;
}

int nextCubeState(int state) {
    // From 3 a tap gives 4, a pose of 1.0, which `cubeRotator` turns into state 0 on arrival.
    return (state + 1) % CUBE_STATES;
}

bool areCubeStates(std::span<const int> states) {
    return states.size() == CUBES &&
           std::ranges::all_of(states, [](int state) { return state >= 0 && state < CUBE_STATES; });
}

bool doorOpens(const Stands& stands) {
    return std::ranges::any_of(DOOR_ARRANGEMENTS, [&](const auto& slots) {
        for (int piece = 0; piece < DOOR_PIECES; ++piece) {
            if (!stands(piece, slots[piece])) return false;
        }
        return true;
    });
}

float glowerTarget(int glower, bool selected, int selectedSlot) {
    // `at` throws for a glower outside 0 to 3.
    const auto [a, b] = GLOWER_MOVES.at(glower);
    return selected && (selectedSlot == a || selectedSlot == b) ? 1.0f : 0.0f;
}

}  // namespace tambrel::sunkenCity
