#pragma once

#include <vector>

namespace tambrel {

struct SwapPuzzle;
struct SwipePuzzle;

/// The boards that a restore brings to rest. They belong to the script, and live as long as the scene.
struct PuzzleState {
    std::vector<SwapPuzzle*> swapBoards;
    std::vector<SwipePuzzle*> swipeBoards;
};

}  // namespace tambrel
