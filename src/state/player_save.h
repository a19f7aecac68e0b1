#pragma once

#include <filesystem>

#include "state/game_progress.h"
#include "state/game_settings.h"

namespace tambrel {

/// The main save: change `current` in place, then `flush`.
struct PlayerSave {
    GameSettings settings;
    GameProgress progress;

    void savedFields(auto visit) { visit(settings, progress); }

    static constexpr std::string_view SAVE_FILE_NAME = "Tambrel-v7.sav";
    static std::filesystem::path SAVE_PATH();

    /// Absent until `init`, and then at one address until `reset`.
    static std::optional<PlayerSave> current;

    /// Loads `current` unless it is loaded. Without a save, a default one is written at once. A file that
    /// holds no save is first moved aside as its name + ".corrupt", or + ".corrupt.1" and so on beside
    /// earlier copies; one that may not be read, or is not a file, stays and is not written over in this run.
    static void init();
    /// Writes `current`, if there is one. A failure is logged, leaves the old file whole and is told to the
    /// player (`SaveHealth`).
    static void flush();
    /// Writes this save and the temporary one as one, since a level's record makes sense only beside its
    /// snapshot. After a failure `flush` does the same, until it has succeeded.
    static void flushBoth();
    /// Back to the start of a run, with `SaveHealth`. The file stays.
    static void reset();

    /// The save as last flushed, without the cached banners.
    static PlayerSave getFeedbackSave();
    static constexpr ContentUpdate getContentUpdateLastEntry() { return ContentUpdate::BaseGame; }
};

using SerializedPlayerSave = Serialized<PlayerSave>;

}  // namespace tambrel
