#pragma once

#include "level/level.h"

namespace tambrel {

/// What keeps the controller's share of a snapshot from being applied to the level as it stands, in a few
/// words; nothing when it fits. The script's own fields are the script's to check.
std::optional<std::string_view> findMisfit(const LevelProgressNew& snapshot, const Level& level);
/// A kids record's zoom states, which are applied by index. Its cats are found by their ids in any scene.
std::optional<std::string_view> findMisfit(const KidsModeProgress& record, const Level& level);

}  // namespace tambrel
