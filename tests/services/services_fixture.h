/*
 * Gives service tests a run of their own: scratch folders, a captured log, a runtime and newly
 * initialised saves. The constructor points the content folder into the scratch root and starts
 * the run, and the destructor ends it. Derived constructors run after that, so they can already
 * write content files and change settings.
 */
#pragma once

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/files.h"
#include "engine/core/folders.h"
#include "engine/platform/runtime.h"
#include "services/services.h"
#include "state/player_save.h"
#include "state/player_save_temp.h"
#include "state/serialized.h"
#include "support/log_capture.h"

namespace tambrel {

/// A headless run with fresh saves, and empty folders for data, settings and content.
class ServicesTest : public testing::Test {
protected:
    ServicesTest() {
        Folders::current().content = folders.root() / "content";
        startRun();
    }
    ~ServicesTest() override { endRun(); }

    /// What is in files stays.
    void restart() {
        endRun();
        startRun();
    }

    // The reference belongs to the current save, so fetch it again after `restart`.
    static GameSettings& settings() { return PlayerSave::current->settings; }
    static GameSettings settingsOnDisk() {
        return SerializedPlayerSave::read(PlayerSave::SAVE_PATH())->settings;
    }

    static void write(const std::filesystem::path& path, std::string_view text) {
        Files::replace(path, asBytes(text), Files::Sync::No);
    }
    static std::string read(const std::filesystem::path& path) {
        // A file that cannot be read gives an empty text.
        return std::string(asText(Files::read(path).value_or(Bytes{})));
    }

    /// Calls `isOver` until it is, for some seconds of real time at most.
    static void pollUntil(const std::function<bool()>& isOver) {
        using namespace std::chrono;
        const auto deadline = steady_clock::now() + 20s;
        while (!isOver()) {
            // ASSERT_LT leaves just this function, so after a timeout the failure is recorded and
            // the caller carries on.
            ASSERT_LT(steady_clock::now(), deadline) << "It never ended";
            std::this_thread::sleep_for(1ms);
        }
    }

    ScratchFolders folders;
    LogCapture log;
    Runtime runtime;

private:
    void startRun() {
        PlayerSave::init();
        PlayerSaveTemp::init();
        log.lines.clear();
    }

    static void endRun() {
        // Services go first, while the saves still exist.
        resetServices();
        PlayerSave::reset();
        PlayerSaveTemp::reset();
    }
};

}  // namespace tambrel
