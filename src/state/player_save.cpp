/*
 * Loads the main save into `current` and writes it back, alone or paired with the temporary save.
 * `SAVE_FILE` logs failures instead of letting them out. A failed paired write sets `areBothDue`,
 * which turns later `flush` calls into paired ones until one succeeds or `reset` runs.
 */
#include "state/player_save.h"

#include "engine/core/folders.h"
#include "state/player_save_temp.h"
#include "state/save_file.h"

namespace tambrel {
namespace {

constexpr SaveFile<PlayerSave> SAVE_FILE("PlayerSave");

bool areBothDue = false;

Files::Pair bothFiles() {
    // Same order as the contents given to `replace` in `flushBoth`: temporary first, main second.
    return {PlayerSaveTemp::SAVE_PATH(), PlayerSave::SAVE_PATH()};
}

PlayerSave newSave() {
    PlayerSave save;
    save.settings.lastNewsDisplayed = PlayerSave::getContentUpdateLastEntry();
    return save;
}

}  // namespace

std::optional<PlayerSave> PlayerSave::current;

std::filesystem::path PlayerSave::SAVE_PATH() {
    return Folders::current().data / SAVE_FILE_NAME;
}

void PlayerSave::init() {
    if (current) return;
    // Comes before the read; a failure here is only logged, and loading goes on.
    SAVE_FILE.attempt([] { bothFiles().settle(); });
    current = SAVE_FILE.read(IfCorrupt::MoveAside);
    if (current) return;
    current = newSave();
    flush();
}

void PlayerSave::flush() {
    if (areBothDue) return flushBoth();
    if (current) SAVE_FILE.write(*current);
}

void PlayerSave::flushBoth() {
    if (!current || !PlayerSaveTemp::current) return;
    areBothDue = !SAVE_FILE.store([] {
        // `store` checks the main file only, so the temporary one needs its own check before
        // either is replaced.
        SaveHealth::checkMayReplace(PlayerSaveTemp::SAVE_PATH());
        bothFiles().replace(SerializedPlayerSaveTemp::write(PlayerSaveTemp::current),
                            SerializedPlayerSave::write(current));
    });
}

void PlayerSave::reset() {
    current.reset();
    areBothDue = false;
    SaveHealth::reset();
}

PlayerSave PlayerSave::getFeedbackSave() {
    PlayerSave save = SAVE_FILE.read(IfCorrupt::Leave).value_or(newSave());
    save.settings.promo.reset();
    save.settings.newContentBanner.reset();
    return save;
}

}  // namespace tambrel
