// From a press on a level's button to that level's scene.

#include <ranges>

#include "hub/level6.h"
#include "level/visibility.h"

namespace tambrel {
namespace {

constexpr float FADE_TIME = 0.5f;

/// The first level teaches the game with its first three cats, and is only worth continuing after them.
constexpr std::size_t TAUGHT_CATS = 3;

constexpr float SHAKE_ANGLE = 5;
constexpr float SHAKE_TIME = 0.1f;

void shake(ZelmTween::Autoplayer& player, Object* lock) {
    if (eulerDegrees(lock->rotation()).z != 0) return;

    using ZelmTween::tweenRot;
    tweenRot(player, lock, FORWARD * SHAKE_ANGLE, SHAKE_TIME, [&player, lock] {
        tweenRot(player, lock, FORWARD * -SHAKE_ANGLE, 2 * SHAKE_TIME,
                 [&player, lock] { tweenRot(player, lock, NO_ROTATION, SHAKE_TIME); });
    });
}

}  // namespace

void Level6::pressLevelButton(int index) {
    lastSelectedLevel = index;
    const Image* lock = levelButtons[index]->lockImage;
    if (isShown(lock) && !debugRemoveCatRequirements) return shake(twPlayer, lock->object());

    processLevelButtonPress(levelEntries.at(index));
    cursorToNormal();
}

void Level6::processLevelButtonPress(const LevelEntry& entry) {
    const int id = entry.id;
    if (id == LevelOrder::MISSING_LEVEL_ID || !hasScene(id)) return;

    bool ask = false;
    if (inKidsMode()) {
        const KidsModeProgress* progress = findLevel(save->progress.kidsModeLevels, id);
        ask = progress && progress->valid;
    } else if (const auto found = checkIfPrevLevelProgressExists(id);
               found == LevelProgressResult::NonCompatible) {
        Log::info("Deleting old 'NonCompatible' level progress!");
        removeOldLevelProgress(id);
    } else if (found == LevelProgressResult::Exists && !inArMode()) {
        const auto latestFirst = save->progress.levels | std::views::reverse;
        ask = id != TUTORIAL_LEVEL_ID || findLevel(latestFirst, id)->cats.size() >= TAUGHT_CATS;
        if (!ask) removeOldLevelProgress(id);
    }

    if (!ask) return startLevel(id);
    continueDialogLevelId = id;
    show(menu->MainGroup_S2_ContinueRestartBackground);
}

void Level6::restartDialogLevel() {
    if (inKidsMode()) {
        std::erase_if(save->progress.kidsModeLevels,
                      [this](const KidsModeProgress& level) { return level.id == continueDialogLevelId; });
    } else {
        removeOldLevelProgress(continueDialogLevelId);
    }
    startLevel(continueDialogLevelId);
}

void Level6::startLevel(int id) {
    levelParams.runFromMenu = true;
    mainCanvasGroup->interactable = false;
    ZelmTween::tweenCol(twPlayer, menu->Fade, CLEAR, BLACK, FADE_TIME, [this, id] {
        startLevelTransition(id);
        // The hub ends with this frame, and this fade with it, unless the level turns out to be damaged.
        ZelmTween::tweenCol(twPlayer, menu->Fade, CLEAR, FADE_TIME, [this] {
            if (levelMenuState == LevelMenuState::Main) switchZoomCamera(camMenu);
        });
    });
}

}  // namespace tambrel
