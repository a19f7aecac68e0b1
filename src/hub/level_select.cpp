// What the level select shows, and the ways into it and out of it.

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/scene/scene.h"
#include "hub/level6.h"
#include "level/visibility.h"

namespace tambrel {
namespace {

using ZelmTween::tweenCol;
using ZelmTween::tweenScale;

constexpr float FLASH_TIME = 0.5f;
constexpr Color CLEAR_WHITE{1, 1, 1, 0};
/// Unseen, but enough to keep the hub in the level select during the flight there.
constexpr float BARELY_SHOWN = 0.001f;

constexpr float PAGE_Y = -10;

constexpr float NUDGE_DELAY = 0.35f;
constexpr float NUDGE_SCALE = 1.06f;
constexpr float NUDGE_TIME = 0.3f;

void stretchToHeight(RectTransform* picture, float height) {
    const Vec2 size = picture->sizeDelta();
    picture->setSizeDelta({height * size.x / size.y, height});
}

void setFog(Scene& scene, bool fog) {
    for (Environment* environment : scene.all<Environment>()) environment->fog = fog;
}

}  // namespace

void Level6::setupLevelSelectScreen() {
    if (isScreenNarrow()) {
        for (const Image* background : menu->MainGroup_Backgrounds_BlurBack_List) {
            stretchToHeight(background->rectTransform(), menu->root->size().y);
        }
    }
    showKidsModeIcons();

    const auto& pages = menu->MainGroup_S2_LevelSelectGroup_ScrollParent_LevelSelect_List;
    for (int i = 0; i < std::ssize(pages); ++i) pages[i]->setAnchoredPosition({pageX(i), PAGE_Y});
    jumpToPage(getPackIndexFromLevelId(save->progress.lastPlayedLevel));
    placeTimeline();
    setupLevelProgress();
    setupStatistics();
    setupLocks();
    hide(menu->MainGroup_S2_LevelSelectGroup_SteamTimelinePoints);
}

void Level6::setupLevelProgress() {
    for (std::size_t k = 0; k < levelButtons.size(); ++k) {
        LevelButton& button = *levelButtons[k];
        const LevelEntry& entry = levelEntries.at(k);
        const LevelProgress* progress = findLevel(save->progress.levels, entry.id);
        const KidsModeProgress* kids = findLevel(save->progress.kidsModeLevels, entry.id);
        const std::size_t savedCats =
            inKidsMode() ? (kids ? kids->kidsModeCats.size() : 0) : (progress ? progress->cats.size() : 0);
        const std::size_t postcards = progress ? progress->secrets.size() : 0;

        if (entry.id == save->progress.lastPlayedLevel) button.frame->sprite = button.lastSelectedLevel;
        for (std::size_t i = 0; i < button.progress.size(); ++i) show(button.progress[i], i < savedCats);
        button.levelName->text = Localization::getEntry(entry.name);
        button.levelIndex->text = (k + 1 < 10 ? "0" : "") + std::to_string(k + 1);
        for (std::size_t i = 0; i < std::min(postcards, button.collectables.size()); ++i) {
            button.collectables[i]->sprite = button.collectableBlue;
        }
    }
}

void Level6::setupLocks() {
    const bool locksApply = !inKidsMode() && save->progress.useProgressSystem == ProgressSystemCheck::Use;
    const int savedCats = countSavedCats();
    for (std::size_t k = 0; k < levelButtons.size(); ++k) {
        const LevelButton& button = *levelButtons[k];
        const LevelEntry& entry = levelEntries.at(k);
        const bool locked = locksApply && savedCats < entry.requiredCats && !entry.isPlaceholder() &&
                            !findLevel(save->progress.levels, entry.id);

        show(button.lockImage, locked);
        show(button.requiredCats, locked);
        if (locked) button.requiredCats->text = std::to_string(entry.requiredCats - savedCats);
        for (const Image* postcard : button.collectables) show(postcard, !locked);
    }
}

void Level6::showKidsModeIcons() {
    for (const LevelButton* button : levelButtons) show(button->kidsModeIcon, inKidsMode());
}

int Level6::countSavedCats() const {
    std::size_t total = 0;
    for (const LevelProgress& level : save->progress.levels) total += level.cats.size();
    return static_cast<int>(total);
}

void Level6::playButtonAction() {
    hide(menu->ExitGameButton);
    switchZoomCamera(camPlay);
    if (inSecretState && hasScene(LevelOrder::SECRET_LEVEL_ID))
        return startLevel(LevelOrder::SECRET_LEVEL_ID);

    levelMenuState = LevelMenuState::LevelSelect;
    mainButtonsGroup->alpha = 1;
    mainCanvasGroup->alpha = BARELY_SHOWN;
    tweenCol(twPlayer, menu->Fade, WHITE, FLASH_TIME, [this] {
        coverMachine();
        tweenCol(twPlayer, menu->Fade, CLEAR_WHITE, FLASH_TIME);
        Audio::playOneShot(shared->playButtonSound);
        levelSelectCanvasGroup->alpha = 1;
        levelSelectAnimation();
        if (!std::exchange(save->progress.levelSelectIntro, true)) playTimelineIntro();
    });
}

void Level6::openAtLevelSelect() {
    coverMachine();
    if (levelParams.ending) {
        startEnding();
    } else {
        levelSelectCanvasGroup->alpha = mainButtonsGroup->alpha = 1;
    }
    levelSelectAnimation();
    switchZoomCamera(camPlay);
    levelParams.levelSelectFromLevel = false;
}

// The menu's backgrounds fill the screen, so the camera is left with as little as possible to draw.
void Level6::coverMachine() {
    levelSelectOpened = true;
    shared->rawImage->color = BLACK;
    show(menu->MainGroup_Backgrounds);
    levelGO->setActive(false);
    settingsButtonGroup->alpha = mainCanvasGroup->alpha = 1;
    setFog(scene(), false);
    sceneCamera->clearMode = ClearMode::Nothing;
}

void Level6::levelSelectAnimation() {
    levelMenuState = LevelMenuState::LevelSelect;
    jumpToPage(lastSelectedTheme);
    placeTimeline();

    for (std::size_t k = 0; k < levelButtons.size(); ++k) {
        levelButtons[k]->button->interactable = true;
        if (levelEntries.at(k).id != save->progress.lastPlayedLevel) continue;

        ZelmTween::tweenTime(twPlayer, NUDGE_DELAY, [this, button = levelButtons[k]->button->object()] {
            tweenScale(twPlayer, button, Vec3{NUDGE_SCALE}, NUDGE_TIME,
                       [this, button] { tweenScale(twPlayer, button, Vec3{1}, NUDGE_TIME / 2); });
        });
    }
}

void Level6::leaveLevelSelect() {
    levelMenuState = LevelMenuState::Main;
    sceneCamera->clearMode = ClearMode::Sky;
    setFog(scene(), true);
    tweenCol(twPlayer, menu->Fade, WHITE, FLASH_TIME, [this] {
        shared->rawImage->color = WHITE;
        switchZoomCamera(camMenu);
        levelGO->setActive(true);
        runMachineEffects();
        mainCanvasGroup->alpha = 0;
        tweenCol(twPlayer, menu->Fade, CLEAR_WHITE, FLASH_TIME);
        restartCatIdles();
    });
}

}  // namespace tambrel
