#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tambrel::dev {

/// The name of the boot scene among the scenes that `bench` measures, which are otherwise levels' ids.
inline constexpr std::string_view BOOT_SCENE = "boot";

/// The boot and every level with a play-through, in that order.
std::vector<std::string> everyScene();
/// Whether a name is the boot's or a level's id.
bool isSceneName(std::string_view scene);

/// Prints a table of speed and memory at 720 by 1280, headless or in a window. Each scene is measured in a
/// process of its own, and the launch is that of the game's own program.
void bench(const std::vector<std::string>& scenes, bool inWindow);

/// A row of that table.
void printFiguresOf(std::string_view scene, bool inWindow);

/// For each scene, the things whose triangles the driver is handed most at Low over a turn round the model,
/// in its pictures and its shadow map.
void listTriangles(const std::vector<std::string>& scenes);

}  // namespace tambrel::dev
