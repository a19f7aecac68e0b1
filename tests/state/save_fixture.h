/*
 * Gives a test its own folders and log, and lets restart() play a new start of the game: both
 * saves leave memory unflushed and are loaded from the files. The destructor empties memory before
 * the folders go.
 */
#pragma once

#include "engine/core/folders.h"
#include "state/player_save.h"
#include "state/player_save_temp.h"
#include "state/serialized.h"
#include "support/log_capture.h"

namespace tambrel {

/// An empty data folder, with no save loaded.
class SaveFixture : public testing::Test {
protected:
    ~SaveFixture() override { quit(); }

    static void quit() {
        PlayerSave::reset();
        PlayerSaveTemp::reset();
    }

    static void restart() {
        quit();
        PlayerSave::init();
        PlayerSaveTemp::init();
    }

    static std::optional<Bytes> fileBytes(std::string_view name) {
        return Files::read(Folders::current().data / name);
    }

    ScratchFolders folders;
    LogCapture log;
};

}  // namespace tambrel
