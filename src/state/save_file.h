#pragma once

#include "engine/core/log.h"
#include "state/serialized.h"

namespace tambrel {

enum class IfCorrupt { Leave, MoveAside };

/// The file of a save. What goes wrong with it is logged and never stops the game.
template <Record Save>
class SaveFile {
public:
    /// `label` names the save in the log.
    explicit constexpr SaveFile(std::string_view label) : label_(label) {}

    std::optional<Save> read(IfCorrupt ifCorrupt) const {
        try {
            return Serialized<Save>::read(Save::SAVE_PATH());
        } catch (const std::exception&) {
            logError("Corrupted save data!");
            if (ifCorrupt == IfCorrupt::MoveAside) moveAside();
            return std::nullopt;
        }
    }

    void write(const Save& save) const {
        attempt([&] { Serialized<Save>::write(save, Save::SAVE_PATH()); });
    }

    /// False if `saving` throws.
    bool attempt(auto saving) const {
        try {
            saving();
            return true;
        } catch (const std::exception& error) {
            logError(std::string("Could not save: ") + error.what());
            return false;
        }
    }

private:
    void moveAside() const {
        const std::filesystem::path path = Save::SAVE_PATH();
        std::error_code error;
        std::filesystem::rename(path, path.string() + ".corrupt", error);
        if (error) logError("Could not move the corrupted file aside: " + error.message());
    }

    void logError(const std::string& text) const {
        Log::error(">>> " + std::string(label_) + " <<< " + text);
    }

    std::string_view label_;
};

}  // namespace tambrel
