#pragma once

#include <array>
#include <optional>
#include <utility>

// The rules of the building site that need no scene: the battery maze's steps, the crane's grip, the disc's
// track for a slider and how far the doorways stand open.
namespace tambrel::site {

/// The maze is a grid of 4 by 4 points, numbered row by row.
inline constexpr int MAZE_SIDE = 4;
inline constexpr int MAZE_POINTS = MAZE_SIDE * MAZE_SIDE;
inline constexpr int MAZE_START = 3;
inline constexpr int MAZE_GOAL = 0;

/// The fifteen links of the maze, each of which holds both ways. They make a tree.
inline constexpr std::array<std::pair<int, int>, 15> MAZE_LINKS{{
    {3, 7},
    {6, 7},
    {6, 10},
    {10, 11},
    {15, 11},
    {15, 14},
    {14, 13},
    {13, 12},
    {8, 12},
    {8, 9},
    {5, 9},
    {5, 4},
    {5, 1},
    {2, 1},
    {0, 1},
}};

/// The four buttons, by their index: up, left, down and right on the grid.
enum class MazeButton { Up, Left, Down, Right };

/// The point that the button points at from `point`; none beyond the grid's edge.
std::optional<int> mazeNeighbour(int point, MazeButton button);
bool mazeLinked(int a, int b);

/// The magnet takes hold of the load with the boom out, the crane turned over it and the chain right down.
bool gripsLoad(float boom, float turn, float chain);
/// A load that hangs on the magnet has left its place, and with it the cat below.
bool loadMovedAway(float boom, float turn, float chain);

/// A slider's track on the disc, as the slots at its two ends: slots 0 to 2 are on the disc, 3 is the doorway
/// that the disc faces.
struct Track {
    int lower;
    int upper;
};

inline constexpr int DISC_SLOTS = 4;
inline constexpr int DOORWAY_SLOT = 3;

/// From the slider's own slot up and down through free slots, upward into the doorway only while its door
/// stands fully open.
Track sliderTrack(int slot, const std::array<bool, DISC_SLOTS>& taken, bool doorwayOpen);

/// How many of the three doorways open, in the disc's order, while `onDisc` sliders remain on it.
int openDoorways(int onDisc);

/// How far the truck's window winds for a turn `crankDelta` of its circular crank: a third as far, and not
/// at all over the crank's jump through 0.
float windowWinding(float crankDelta);

}  // namespace tambrel::site
