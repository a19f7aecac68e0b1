#pragma once

#include <vector>

namespace tambrel::dev {

/// Prints a table of speed and memory at 720 by 1280, headless. Each level is measured in a process of its
/// own.
void bench(const std::vector<int>& levelIds);

// What those processes do

void printFiguresOf(int levelId);
/// Starts as the game does, and draws once. `launchedAt` is in milliseconds of the steady clock.
void printLaunchTime(double launchedAt);

}  // namespace tambrel::dev
