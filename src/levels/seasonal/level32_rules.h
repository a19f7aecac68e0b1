#pragma once

#include <array>
#include <span>
#include <utility>

#include "state/record.h"

// The rules of the water town that need no scene: the codes, the gate's walls, the lights-out's links, the
// snake's steps, the tile pattern and the bridge's order, and which saved values play can leave. Lights,
// cells, places and points are counted from 0, as the script's lists hold them.
namespace tambrel::waterTown {

inline constexpr int NONE = -1;

// ---- The gate's tokens: six tokens on three rows of six points

inline constexpr int GATE_WIDTH = 6;
inline constexpr std::array GATE_GOAL{3, 15, 14, 9, 8, 2};
/// Walls between two points, in either direction. The first one stands twice.
inline constexpr std::array<std::pair<int, int>, 11> GATE_WALLS{
    {{0, 6}, {12, 6}, {0, 6}, {1, 7}, {13, 7}, {8, 7}, {5, 11}, {17, 11}, {4, 10}, {10, 16}, {10, 9}}};

// ---- Dials, each with its distinct detents and its code

inline constexpr int LOCK_DETENTS = 2;
/// The detent of the ship's rotator that lets its token be pushed.
inline constexpr int LOCK_OPEN = 1;
inline constexpr int GONG_DETENTS = 8;
inline constexpr int BALCONY_DETENTS = 9;
inline constexpr std::array BALCONY_CODE{7, 4, 2, 7};
inline constexpr int SHAPE_DETENTS = 8;
inline constexpr std::array SHAPE_CODE{1, 6, 4};
inline constexpr int HOLDER_DETENTS = 6;
inline constexpr std::array HOLDER_CODE{0, 1, 4};

// ---- The gong's eight lights: 1, 2, 4 and 6 on

inline constexpr int GONG_LIGHTS = 8;
inline constexpr std::array<float, GONG_LIGHTS> GONG_CODE{1, 1, 0, 1, 0, 1, 0, 0};
/// The light that the selector's detent points at. Rounding can give the last detent, which is the first.
int gongLight(int detent);

// ---- The donut posts

inline constexpr int POSTS = 3;
inline constexpr int DONUTS = 3;
/// Three stack places from the bottom, then the place above the post where a lifted donut waits.
inline constexpr int POST_PLACES = 4;
inline constexpr int LIFTED = 3;

// ---- The lights-out: nine lights, each switching its neighbours

inline constexpr int LIGHTS = 9;
inline constexpr std::array<std::pair<int, int>, 9> LIGHT_LINKS{
    {{0, 1}, {1, 2}, {1, 4}, {2, 5}, {4, 5}, {4, 7}, {6, 7}, {7, 8}, {3, 6}}};
using LightStates = std::array<int, LIGHTS>;
/// A press on `light`: it and every light linked to it switch, 1 to 0 and anything else to 1.
void pressLight(LightStates& states, int light);

// ---- The bridge: four tiles on a row of places 0 to 3, and the places above the lifts

inline constexpr int BRIDGE_TILES = 4;
inline constexpr int ROW_PLACES = 4;
inline constexpr int FIRST_LIFT_PLACE = 1;
inline constexpr int SECOND_LIFT_PLACE = 2;
/// Where each lift holds its tile when raised.
inline constexpr int FIRST_LIFT_TOP = 5;
inline constexpr int SECOND_LIFT_TOP = 4;
inline constexpr std::array BRIDGE_GOAL{3, 2, 1, 0};
/// The lift under each tile at the start: tile 1 on the second, tile 4 on the first.
inline constexpr std::array BRIDGE_START_PARENTS{1, NONE, NONE, 0};
using BridgeParents = std::array<int, BRIDGE_TILES>;

// ---- The snake: four cells, head first, on three rows of three

inline constexpr int CELLS = 9;
inline constexpr int SNAKE_WIDTH = 3;
using Snake = std::array<int, 4>;
inline constexpr Snake SNAKE_START{0, 1, 2, 5};
inline constexpr Snake SNAKE_GOAL{0, 3, 4, 5};
/// The head moved by `offset` cells, the tail dropped. False, and the snake as it was, for a cell off the
/// board or one of the snake's own, its tail too. Rows do not stop the head: right of cell 2 is cell 3.
bool stepSnake(Snake& snake, int offset);

// ---- The tile match: tiles 1, 5, 6, 7, 10, 12, 15 and 16 flipped, or exactly the others

inline constexpr int MATCH_TILES = 16;
inline constexpr std::array<float, MATCH_TILES> TILE_PATTERN{1, 0, 0, 0, 1, 1, 1, 0, 0, 1, 0, 1, 0, 0, 1, 1};
/// Every tile at rest in the pattern or in its opposite. A tile on its way matches neither.
bool matchesTilePattern(std::span<const float, MATCH_TILES> tiles);

// ---- What a snapshot may bring back

bool isValidDonut(int donut);
bool isValidLightStates(const OptionalList<int>& states);
bool isValidLiftGoal(float goal);
bool isValidSnake(const OptionalList<int>& snake);
bool isValidBridgeParents(const OptionalList<int>& parents);

}  // namespace tambrel::waterTown
