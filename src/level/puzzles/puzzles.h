#pragma once

namespace tambrel {

struct SwapPuzzle;
struct SnakePuzzle;
struct PatternPuzzle;
struct SwipePuzzle;

}  // namespace tambrel
