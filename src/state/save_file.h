#pragma once

#include "engine/core/log.h"
#include "state/save_health.h"
#include "state/serialized.h"

namespace tambrel {

/// What reading does with a file that holds no save. Either way its name is logged.
enum class IfCorrupt { Leave, MoveAside };

/// The file of a save. What goes wrong with it is logged and never stops the game.
template <Record Save>
class SaveFile {
public:
    /// `label` names the save in the log.
    explicit constexpr SaveFile(std::string_view label) : label_(label) {}

    /// Nothing when there is no file, or when it holds no save. At the start of a run (`MoveAside`), a file
    /// that may not be read, or that is not a file at all, is left where it is and no save replaces it; one
    /// that holds no save is renamed, to the first free name of `<file>.corrupt`, `<file>.corrupt.1` and so
    /// on, so that a new one can take its place.
    std::optional<Save> read(IfCorrupt ifCorrupt) const {
        const std::filesystem::path path = Save::SAVE_PATH();
        try {
            const std::optional<Bytes> bytes = Files::read(path);
            if (!bytes) return std::nullopt;
            std::optional<Save> save = Serialized<Save>::read(*bytes);
            // The game never writes a save that is absent as a whole.
            if (!save) throw ReadError("the file holds no save");
            return save;
        } catch (const Files::NotAFile& error) {
            leave(ifCorrupt, error.what());
        } catch (const std::system_error& error) {
            if (Files::isForbidden(error)) {
                leave(ifCorrupt, path.string() + " may not be read");
            } else {
                dropCorrupt(ifCorrupt);
            }
        } catch (const std::exception&) {
            dropCorrupt(ifCorrupt);
        }
        return std::nullopt;
    }

    void write(const Save& save) const {
        store([&] { Serialized<Save>::write(save, Save::SAVE_PATH()); });
    }

    /// Runs `saving`, which writes this save's file, unless the file is to be left alone. The notice of
    /// failed saves hears how it went. False if it failed.
    bool store(auto saving) const {
        const bool isSaved = attempt([&] {
            SaveHealth::checkMayReplace(Save::SAVE_PATH());
            saving();
        });
        SaveHealth::record(isSaved);
        return isSaved;
    }

    /// False if `work` throws.
    bool attempt(auto work) const {
        try {
            work();
            return true;
        } catch (const std::exception& error) {
            logError(std::string("Could not save: ") + error.what());
            return false;
        }
    }

private:
    void leave(IfCorrupt ifCorrupt, const std::string& reason) const {
        if (ifCorrupt == IfCorrupt::Leave) return logError(reason);
        logError(reason + ", so it stays where it is and progress is not saved there until the next start");
        SaveHealth::leaveAlone(Save::SAVE_PATH());
    }

    void dropCorrupt(IfCorrupt ifCorrupt) const {
        logError("Corrupted save data!");
        if (ifCorrupt == IfCorrupt::MoveAside) return moveAside();
        logError(Save::SAVE_PATH().string() + " stays as it is");
    }

    // A copy from an earlier run may be all that is left of the player's progress, so it is never replaced.
    void moveAside() const {
        const std::filesystem::path path = Save::SAVE_PATH();
        try {
            const std::filesystem::path copy = firstFreeCopy(path);
            std::filesystem::rename(path, copy);
            logError(path.string() + " is kept as " + copy.string());
        } catch (const std::filesystem::filesystem_error& error) {
            logError("Could not move " + path.string() + " aside: " + error.code().message());
        }
    }

    /// `<path>.corrupt`, else `<path>.corrupt.1`, `.2` and so on: the first name at which there is nothing.
    static std::filesystem::path firstFreeCopy(const std::filesystem::path& path) {
        const std::string first = path.string() + ".corrupt";
        std::filesystem::path copy = first;
        for (int number = 1; std::filesystem::exists(std::filesystem::symlink_status(copy)); ++number)
            copy = first + "." + std::to_string(number);
        return copy;
    }

    void logError(const std::string& text) const {
        Log::error(">>> " + std::string(label_) + " <<< " + text);
    }

    std::string_view label_;
};

}  // namespace tambrel
