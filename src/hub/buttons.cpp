// Where each of the menu's buttons leads, and the popups that lie over the rest.

#include "engine/input/input.h"
#include "hub/level6.h"
#include "level/ar/zelm_ar.h"
#include "level/menus/game_ui.h"
#include "level/visibility.h"
#include "services/settings.h"

namespace tambrel {
namespace {

using ZelmTween::tweenCanvasGroupAlpha;

constexpr float FADE_TIME = 0.3f;

}  // namespace

void Level6::buttonClick(Button* button) {
    // A finger that slips a little on a button is not to fling the strip.
    lastFrameChanges = {};

    if (!button) {
        const bool atMachine = mainCanvasGroup->alpha == 0;
        if (atMachine) exitGamePopup();
        if (atMachine || goBack()) Input::spend(Key::Escape);
        return;
    }
    if (button == menu->ExitGameButton) exitGamePopup();
    if (button == menu->MainGroup_S2_BackAndSettinsGroup_BackButton) goBack();

    if (const auto level = std::ranges::find(levelButtons, button, &LevelButton::button);
        level != levelButtons.end()) {
        if (timelineChange > SWIPE_DEAD_ZONE || timelineStartAnim) return;
        pressLevelButton(static_cast<int>(level - levelButtons.begin()));
    } else if (button == gameUI->NormalMode_Back && levelMenuState == LevelMenuState::Collectables) {
        isPostOpen() ? closePost() : returnToMain();
    } else if (button == menu->MainGroup_S2_StartScreen_ContinueButton) {
        tweenCanvasGroupAlpha(twPlayer, mainCanvasGroup, 0, FADE_TIME);
    } else if (button == menu->MainGroup_S2_BackAndSettinsGroup_SettingsButton) {
        settingsAnimation();
    } else if (button == menu->MainGroup_S2_ArDialogGroupMenu) {
        save->settings.gameMode = inArMode() ? GameMode::Normal : GameMode::AR;
        PlayerSave::flush();
        showArMode();
    }
    clickSettings(button);
    clickContinueDialog(button);
    clickStatistics(button);
    clickPopups(button);
}

// Whether there was a screen to go back from.
bool Level6::goBack() {
    // The key only advances the professor's speech, which would otherwise go on unread over the machine.
    if (levelParams.ending) return false;

    // Turning round during the flight to the level select would end at the machine, with its button dead.
    const bool hasArrived = mainCanvasGroup->alpha == 1;
    if (levelMenuState == LevelMenuState::LevelSelect && hasArrived && controlsGroup->alpha == 0) {
        leaveLevelSelect();
    } else if (levelMenuState == LevelMenuState::Settings && settingsGroup->alpha == 1) {
        closeSettings();
    } else {
        return false;
    }
    return true;
}

void Level6::clickContinueDialog(const Button* button) {
    const Button* dialog = menu->MainGroup_S2_ContinueRestartBackground;
    if (button == menu->MainGroup_S2_ContinueRestartBackground_RestartButton) {
        restartDialogLevel();
    } else if (button == menu->MainGroup_S2_ContinueRestartBackground_ContinueButton) {
        unselectButton();
        startLevel(continueDialogLevelId);
    } else if (button == dialog ||
               button == menu->MainGroup_S2_ContinueRestartBackground_ExitContinueOrRestart) {
        hide(dialog);
    }
}

void Level6::clickPopups(const Button* button) {
    const bool agreed = button == menu->MainGroup_S2_PopupBackground_KidsModeWarning_ContinueKidsButton;
    if (agreed || button == menu->MainGroup_S2_PopupBackground_KidsModeWarning_CancelKidsButton) {
        showPopup(menu->MainGroup_S2_PopupBackground_KidsModeWarning, false);
        button->object()->setLocalScale(Vec3{1});
        if (agreed) setKidsMode(true);
    } else if (button == menu->MainGroup_S2_PopupBackground_NewContent_Banner) {
        openLink(Settings::current().links.store);
        closeClickablePopupAtMainScreen();
    } else if (button == menu->MainGroup_S2_PopupBackground_NewContent_SkipButton) {
        closeClickablePopupAtMainScreen();
    }
}

void Level6::offerNewContent() {
    int& shownVersion = save->settings.bannerShownForVersion;
    if (!newContentBanner || newContentBannerShown || newContentBanner->version == shownVersion) return;
    // A damaged picture would be an empty frame.
    if (!newContentBanner->sprite) return;

    newContentBannerShown = true;
    shownVersion = newContentBanner->version;
    mainCanvasGroup->alpha = 1;
    hide(menu->MainGroup_Backgrounds);
    showPopup(menu->MainGroup_S2_PopupBackground_NewContent, true);
    menu->MainGroup_S2_PopupBackground_NewContent_Banner->image()->sprite = newContentBanner->sprite;
}

void Level6::closeClickablePopupAtMainScreen() {
    mainCanvasGroup->alpha = 0;
    showPopup(menu->MainGroup_S2_PopupBackground_NewContent, false);
}

void Level6::showPopup(RectTransform* popup, bool shown) {
    show(menu->MainGroup_S2_PopupBackground, shown);
    show(popup, shown);
}

// The dialog is kept ready but not offered: only a stored save selects AR mode.
void Level6::turnOnArButtons() {
    showArMode();
    if (ZelmAR::supportedFeatures() != ARSupportLevel::None && !levelParams.levelSelectFromLevel) {
        tweenCanvasGroupAlpha(twPlayer, arDialogGroupMenu, 1, FADE_TIME);
    }
    hide(arDialogGroupMenu);
}

void Level6::showArMode() {
    show(menu->MainGroup_S2_ArDialogGroupMenu_NormalBtn, !inArMode());
    show(menu->MainGroup_S2_ArDialogGroupMenu_ARBtn, inArMode());
}

}  // namespace tambrel
