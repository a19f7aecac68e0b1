/*
 * Takes the player out of a level. fadeScreen() saves, reports and picks the target, a fade to
 * black follows, and the scene is loaded only when that fade has ended. LEAVING_TAG marks these
 * fades so that a new request replaces a pending one. If a load fails, the way out is the level
 * select, or, when the menu itself failed, clearing the black.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "level/menus/top_ui.h"
#include "level/progress/reports.h"

namespace tambrel {
namespace {

constexpr std::uint32_t LEAVING_TAG = 1;
constexpr float FADE_TIME = 1;
// Whatever a pack lists after this entry is passed over.
constexpr std::size_t LAST_OF_PACK = 3;

std::string sceneOf(int id) {
    return "Level" + std::to_string(id);
}

// The tween holds a callback that refers to the level, so the level must live until the fade ends
// or is removed by its tag.
void fadeOut(Level& level, ZelmTween::Callback leave) {
    ZelmTween::tweenCol(level.twPlayer, level.topUI->Fader, BLACK, FADE_TIME,
                        {ZelmTween::Extras{.tags = LEAVING_TAG}, std::move(leave)});
}

void fadeTo(Level& level, int id) {
    fadeOut(level, [&level, id] { level.startLevelTransition(id); });
}

bool endsPack(const LevelPack& pack, int id) {
    // Index 3 is the fourth entry, so a pack with three levels or fewer never counts as ended
    // here.
    return pack.levels.size() > LAST_OF_PACK && pack.levels[LAST_OF_PACK].id == id;
}

int levelAfter(const Level& level) {
    const std::vector<LevelPack>& packs = level.levelOrder->packs;
    // Stops one short of the last pack, which has no successor. The fourth level of pack 0 leads
    // to the first of pack 1; a level that ends no pack goes on to the next in the catalogue.
    for (std::size_t i = 0; i + 1 < packs.size(); ++i) {
        if (endsPack(packs[i], level.levelId) && !packs[i + 1].levels.empty())
            return packs[i + 1].levels[0].id;
    }
    return level.getNextLevelId(level.levelId);
}

bool isOpen(const Level& level, int id) {
    const GameProgress& progress = level.save->progress;
    if (progress.useProgressSystem == ProgressSystemCheck::UnlockAll) return true;

    std::ptrdiff_t savedCats = 0;
    // Cats are summed over all levels: records with 6 and 7 give 13, which opens entries that
    // require up to 13. An id that no pack lists stays closed unless everything is unlocked.
    for (const LevelProgress& record : progress.levels) savedCats += std::ssize(record.cats);
    return std::ranges::any_of(level.levelOrder->packs, [&](const LevelPack& pack) {
        return std::ranges::any_of(pack.levels, [&](const LevelEntry& entry) {
            return entry.id == id && entry.requiredCats <= savedCats;
        });
    });
}

void fadeToEnding(Level& level) {
    // A background that is wholly out gets the longer fade; one that is already partly in needs
    // less time.
    const float duration = level.backgroundGroup->alpha == 0 ? 0.3f : 0.15f;
    ZelmTween::tweenCanvasGroupAlpha(level.twPlayer, level.backgroundGroup, 1, duration);
    level.backAndSettingsGroup->alpha = 0;
    Level::levelParams.levelSelectFromLevel = true;
    Level::levelParams.ending = true;
    // Passes through fadeScreen() a second time, so saving and reporting run again, now for the
    // menu. LoadMenu does not lead back here, so it ends there.
    level.fadeScreen(OnFadeComplete::LoadMenu);
}

void fadeToNextLevel(Level& level) {
    if (level.levelId == LevelOrder::SECRET_LEVEL_ID) return level.fadeScreen(OnFadeComplete::LoadMenu);

    const std::vector<LevelPack>& packs = level.levelOrder->packs;
    // Must come before levelAfter(), which knows nothing of an ending and would look for a further
    // level.
    if (!packs.empty() && endsPack(packs.back(), level.levelId)) return fadeToEnding(level);

    const int next = levelAfter(level);
    if (isOpen(level, next)) return fadeTo(level, next);

    // The next level is still closed, so the player lands in the level select.
    fadeOut(level, [&level] { level.leaveForLevelSelect(); });
}

// The screen is black by now, and would stay so.
void recoverFromFailedLoad(Level& level, int id) {
    // The level select is reached through the menu scene, so if that fails too, this function runs
    // again with the menu's id and takes the line below instead of going round forever.
    if (id != LevelOrder::MENU_LEVEL_ID) return level.leaveForLevelSelect();
    if (level.hasStarted) ZelmTween::tweenCol(level.twPlayer, level.topUI->Fader, CLEAR, FADE_TIME);
}

}  // namespace

void Level::fadeScreen(OnFadeComplete onComplete, int loadLevelId) {
    // Drops a fade that is still running together with its callback, so the last request wins and
    // only one scene is loaded.
    ZelmTween::removeWithTag(twPlayer, LEAVING_TAG);
    saveProgressBase();
    Reports::leaving(*this, onComplete);

    switch (onComplete) {
        case OnFadeComplete::LoadNextLevel: return fadeToNextLevel(*this);
        case OnFadeComplete::LoadMenu: return fadeTo(*this, LevelOrder::MENU_LEVEL_ID);
        case OnFadeComplete::ReloadLevel: return fadeTo(*this, levelId);
        case OnFadeComplete::LoadLevelWithId: return fadeTo(*this, loadLevelId);
    }
}

void Level::startLevelTransition(int id, bool dontResetTutorial) {
    // Loading the menu from the hub itself starts the tutorial over, unless the caller asks to
    // keep it.
    if (id == LevelOrder::MENU_LEVEL_ID && inHub() && !dontResetTutorial) {
        save->progress.finishedTutorial = false;
        save->settings.gameMode = GameMode::Normal;
        PlayerSave::flush();
    }
    // From the hub the scene is loaded directly, without the scene check and the recovery below.
    if (inHub()) return loadLevel(id);
    // A level that is still to come is no error.
    if (id != LevelOrder::MENU_LEVEL_ID && !hasScene(id)) return leaveForLevelSelect();
    Scenes::load(sceneOf(id), [this, id] { recoverFromFailedLoad(*this, id); });
}

void Level::leaveForLevelSelect() {
    // levelParams is static, so the wish for the level select outlives this level and can be read
    // once the menu scene is up.
    levelParams.levelSelectFromLevel = true;
    startLevelTransition(LevelOrder::MENU_LEVEL_ID);
}

bool Level::hasScene(int id) {
    return Scenes::exists(sceneOf(id));
}

void Level::loadLevel(int level) {
    Scenes::load(sceneOf(level));
}

}  // namespace tambrel
