#pragma once

#include <vector>

namespace tambrel::dev {

/// Prints a table of speed and memory at 720 by 1280, headless or in a window. Each level is measured in a
/// process of its own, and the launch is that of the game's own program.
void bench(const std::vector<int>& levelIds, bool inWindow);

/// A row of that table.
void printFiguresOf(int levelId, bool inWindow);

}  // namespace tambrel::dev
