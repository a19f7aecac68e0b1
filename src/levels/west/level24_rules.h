#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "engine/math/vector.h"

// The rules of the mine's boards that need no scene: what a swipe does to a riser block, how the bird cage's
// ring steps, which segments the snake's rotors add, and when the lights are coded right.
namespace tambrel::mine {

/// The board of the riser box's long block: 13 points in columns of 3, 3, 4 and 3.
inline constexpr int TWO_BLOCK_POINTS = 13;
/// The short block's: 9 points in rows of 4, 4 and 1.
inline constexpr int THREE_BLOCK_POINTS = 9;

/// The point that a swipe (a unit vector on the screen) takes the block to, or none.
std::optional<int> twoBlockMove(int index, Vec2 swipe);
std::optional<int> threeBlockMove(int index, Vec2 swipe);

inline constexpr int RING_POINTS = 12;
/// The slab, when raised, closes the passage between these two ring points.
inline constexpr std::pair<int, int> SLAB_PASSAGE{10, 11};

/// One place round the ring for a turn of the rotor from detent `previous` to `detent` of 4, whichever way
/// and however far it went.
int ringStep(int detent, int previous);

/// Where the two sliders go on a step. A slider stays where the slab or the other slider is in its way.
std::pair<int, int> ringTargets(int first, int second, int step, bool slabUp);

/// The cage opens with one slider on each of these, either way round.
inline constexpr std::pair<int, int> RING_GOAL{7, 0};
bool ringSolved(int first, int second);

/// Snake track points, counted from 1 as the scene names them.
using PointPair = std::pair<int, int>;

inline constexpr int SNAKE_GOAL_POINT = 30;
/// The segments that never change; those within a piece turn with it.
extern const std::array<PointPair, 19> FIXED_SNAKE_SEGMENTS;
/// The segments that a rotor (0 or 1) adds at a `current`; none between detents.
std::vector<PointPair> rotorSegments(int rotor, float current);

inline constexpr int LIGHT_CUBES = 4;
inline constexpr int LIGHT_BUTTONS = 3;
using LightPattern = std::array<std::array<bool, LIGHT_BUTTONS>, LIGHT_CUBES>;

/// The pattern of the wall's table, or its exact opposite.
bool lightsCoded(const LightPattern& pattern);

}  // namespace tambrel::mine
