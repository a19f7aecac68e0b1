#pragma once

#include <filesystem>

#include "state/level_snapshot.h"

namespace tambrel {

/// The temporary save: the snapshots of levels in progress. Its statics work as those of `PlayerSave`.
struct PlayerSaveTemp {
    /// At most one for each level id.
    std::vector<LevelProgressNew> extended;

    void savedFields(auto visit) { visit(extended); }

    static constexpr std::string_view SAVE_FILE_NAME = "TambrelTemp-v25.sav";
    static std::filesystem::path SAVE_PATH();

    static std::optional<PlayerSaveTemp> current;

    static void init();
    static void flush();
    static void reset();
};

using SerializedPlayerSaveTemp = Serialized<PlayerSaveTemp>;

}  // namespace tambrel
