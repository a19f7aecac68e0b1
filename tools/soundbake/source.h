#pragma once

#include <filesystem>
#include <string>

#include "soundbake/track.h"

namespace tambrel::synth {

/// Runs a Lua source, which returns a table of functions, and calls the one called `name`. That plays clips
/// and may return `{ reverb = level }`. Modules are required from the folder `library`. What a source can
/// call is described in content/sounds/README.md. Throws on any fault, naming the file and line.
Track renderSound(const std::filesystem::path& library, const std::filesystem::path& source,
                  const std::string& name);

}  // namespace tambrel::synth
