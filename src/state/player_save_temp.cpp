/*
 * Loads the temporary save once, or writes an empty one when none can be read, and leaves writing
 * or settling it together with the main save to `PlayerSave`.
 */
#include "state/player_save_temp.h"

#include "engine/core/folders.h"
#include "state/save_file.h"

namespace tambrel {
namespace {

constexpr SaveFile<PlayerSaveTemp> SAVE_FILE("PlayerSaveTemp");

}  // namespace

std::optional<PlayerSaveTemp> PlayerSaveTemp::current;

std::filesystem::path PlayerSaveTemp::SAVE_PATH() {
    return Folders::current().data / SAVE_FILE_NAME;
}

void PlayerSaveTemp::init() {
    if (current) return;
    current = SAVE_FILE.read(IfCorrupt::MoveAside);
    if (current) return;
    current.emplace();
    flush();
}

void PlayerSaveTemp::flush() {
    if (current) SAVE_FILE.write(*current);
}

void PlayerSaveTemp::reset() {
    current.reset();
    // This state is shared with the main save, so it is cleared for both.
    SaveHealth::reset();
}

}  // namespace tambrel
