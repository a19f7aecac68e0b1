#pragma once

#include <filesystem>
#include <functional>
#include <map>

#include "engine/core/bytes.h"

namespace tambrel::fuzz {

/// Takes any bytes. It has found a fault if it throws or crashes.
using Target = std::function<void(ByteSpan)>;

/// By name.
const std::map<std::string, Target>& readerTargets();

/// Starts that level, or the hub, from saves of its play-through that the input has damaged, and plays on at
/// random.
Target levelTarget(int levelId);

/// Runs the target on every file in that folder of `inputs`, and gives their number. A failure names its
/// file.
int replay(const Target& target, const std::string& folder);

}  // namespace tambrel::fuzz
