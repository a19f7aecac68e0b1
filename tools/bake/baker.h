#pragma once

#include <filesystem>
#include <string>

namespace tambrel::bake {

struct BakeJob {
    /// The Lua file that describes the scene.
    std::filesystem::path script;
    /// The folder of the kit, the binding lists, the art and the languages.
    std::filesystem::path sources;
    /// The baked content folder.
    std::filesystem::path output;
};

/// Runs the script on the kit and writes the scene, its animation file and its icons, the same bytes from the
/// same sources. Returns a line about what was made. Throws `std::runtime_error` with file, line and object
/// for a scene that the kit refuses.
///
/// With TAMBREL_DEPFILE set in the environment, it writes there a rule of all that it read; with
/// TAMBREL_WRITTEN, the paths of what it wrote below `output`, one a line.
std::string bakeScene(const BakeJob& job);

}  // namespace tambrel::bake
