/*
 * Turns clicks, presses and the back key into actions of the level. `buttonClick` takes a null
 * button for the back key; any other button sounds its click and is then passed through the groups
 * of handlers, which compare it with the fields of `GameUI`. Panels are worked through a
 * `PauseLayer` made on the spot, which is given the level. Scene changes go through `fadeScreen`,
 * with requests to the next scene left in `Level::levelParams` beforehand.
 */
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "level/ar/placement.h"
#include "level/menus/next_level_dialog.h"
#include "level/menus/pause_layer.h"
#include "level/menus/top_ui.h"
#include "level/quests/professor.h"
#include "level/visibility.h"
#include "services/rate.h"

namespace tambrel {

using namespace ZelmTween;

namespace {

// A button may carry several events; those marked for another moment than `Play` are passed over.
void playClickEvents(const Button& button) {
    for (const AudioEvent* event : button.object()->getAll<AudioEvent>()) {
        if (event->playEvent == PlayEvent::Play) Audio::playOneShot(event->Event);
    }
}

// Whether there was anything to go back from.
bool backInGame(Level& level) {
    if (level.insideLevelMenu) return false;
    // Asked before the zoom, so that going back during a hint's replay ends the hint and leaves
    // the zoom to a later step.
    if (level.isReplayInProgress()) {
        level.endHint();
        return true;
    }
    if (!level.cameraZoomed) return false;

    level.cursorToNormal();
    level.zoomOutCamera();
    return true;
}

// The tutorial hides Back where leaving the view would leave the player with no way back into it.
bool isHeldByHubTutorial(const Level& level) {
    // Hidden Back means held only in the hub's tutorial; in other states the key works without the
    // button.
    return level.inHub() && level.levelMenuState == LevelMenuState::Tutorial &&
           !isShown(level.gameUI->NormalMode_Back);
}

// What keeps a finger from the panels' Back button keeps the key from it too.
bool arePanelsCovered(const Level& level) {
    // Any trace of the fader counts, so a fade still under way blocks the key as well.
    return level.topUI->Fader->color.a > 0 || isShown(level.gameUI->BackgroundGroup_PopupBackground);
}

// The key is reported in every frame in which it is held, so a press waits for a panel that is still coming
// in. It takes one step at most.
void backKey(Level& level) {
    // An open menu takes the key for itself: if its panels are covered or have no step back, the
    // game behind does not move either.
    const bool wentBack = level.isAnyMenuOpen() ? !arePanelsCovered(level) && PauseLayer(level).back()
                                                : !isHeldByHubTutorial(level) && backInGame(level);
    if (wentBack) Input::spend(Key::Escape);
}

void clickInGame(Level& level, const Button* button) {
    const GameUI& ui = *level.gameUI;
    // While the next-level dialog is up, the buttons that open the pause layer do nothing.
    const bool dialogClosed = !isNextLevelDialogShown(ui);

    if (button == ui.NormalMode_Back) {
        backInGame(level);
    } else if (button == ui.CatCountBack) {
        // The hub has no such menu on this button, and a running replay must not be interrupted by
        // it.
        if (dialogClosed && !level.inHub() && !level.isReplayInProgress()) PauseLayer(level).openMenuSteam();
    } else if (button == ui.ExitToMenuButton) {
        if (dialogClosed) PauseLayer(level).openFirstPanel();
    } else if (button == ui.SettingsButton) {
        if (dialogClosed) PauseLayer(level).openSettings();
    } else if (button == ui.NextLevelButton) {
        level.openNextLevelDialog();
    } else if (button == ui.ARSTartButton) {
        confirmArPlacement(level);
    } else if (button == ui.ResetArButton) {
        resetArPlacement(level);
    }
}

void clickInPauseLayer(Level& level, const Button* button) {
    const GameUI& ui = *level.gameUI;
    const PauseLayer layer(level);

    if (button == ui.BackgroundGroup_BackAndSettinsGroup_BackButton) {
        layer.back();
    } else if (button == ui.BackgroundGroup_BackAndSettinsGroup_SettingsButton) {
        layer.switchToSettings(level.hintScreenGroup);
    } else if (button == ui.BackgroundGroup_HintScreenGroup_HintReadyScreen_WatchHint) {
        level.watchHint();
    } else if (button == ui.BackgroundGroup_HintScreenGroup_FeedbackButton ||
               button == ui.BackgroundGroup_PauseMenuGroup_FeedbackButton ||
               button == ui.BackgroundGroup_PauseMenuGroup_MobileSettings_SendFeedback) {
        layer.switchToFeedback();
    } else if (button == ui.BackgroundGroup_SendFeedbackGroup_SendFeedback) {
        layer.submitFeedback();
    } else if (button == ui.BackgroundGroup_PopupBackground_FailedScreen_CloseButton) {
        // Closes the popup alone, so the feedback form behind it is left as it was, text included.
        layer.closePopups();
    } else if (button == ui.BackgroundGroup_PopupBackground_FeedbackSentScreen_FeedbackSentButton) {
        // After a successful sending the popup goes first, and the player is led on to the
        // settings.
        layer.closePopups();
        layer.switchToSettings(level.feedbackGroup);
    }
}

void clickInSettings(Level& level, const Button* button) {
    const GameUI& ui = *level.gameUI;

    if (button == ui.BackgroundGroup_PauseMenuGroup_MobileSettings_RestartLevelButton) {
        // Set before the fade, because the next scene's start reads it to drop the level's
        // snapshot. `levelParams` is static and so outlasts this level.
        Level::levelParams.restartLevel = true;
        level.fadeScreen(OnFadeComplete::ReloadLevel);
    } else if (button == ui.BackgroundGroup_PauseMenuGroup_MobileSettings_QualityButton_QualityLeft) {
        level.toggleQuality(-1);
    } else if (button == ui.BackgroundGroup_PauseMenuGroup_MobileSettings_QualityButton_QualityRight) {
        level.toggleQuality(1);
    } else if (button == ui.BackgroundGroup_PauseMenuGroup_MobileSettings_MusicButton) {
        level.toggleMusic();
    } else if (button == ui.BackgroundGroup_PauseMenuGroup_MobileSettings_SoundsButton) {
        level.toggleSounds();
    } else if (button == ui.BackgroundGroup_PauseMenuGroup_MobileSettings_HapticButton) {
        level.toggleHapticFeedback();
        // Follows the toggle, so that the label is made from the new setting.
        level.refreshHapticLabel();
    } else if (button == ui.BackgroundGroup_PauseMenuGroup_MobileSettings_RateNowButton) {
        Rate::openURL();
    } else if (button == ui.BackgroundGroup_PauseMenuGroup_MobileSettings_MainMenuButton ||
               button == ui.BackgroundGroup_Credits_MainMenuButton) {
        // From an ordinary level the menu is asked to open at the level selection; from the secret
        // level the request is left as it stands.
        if (level.levelId != LevelOrder::SECRET_LEVEL_ID) Level::levelParams.levelSelectFromLevel = true;
        level.fadeScreen(OnFadeComplete::LoadMenu);
    }
}

void clickInDialog(Level& level, const Button* button) {
    const GameUI& ui = *level.gameUI;

    if (button == ui.NextLevelDialogue_StayButton) {
        level.closeNextLevelDialog();
    } else if (button == ui.NextLevelDialogue_NextLevelButton) {
        level.fadeScreen(OnFadeComplete::LoadNextLevel);
    } else if (button == ui.ExitGamePopup_NoExitButton) {
        hide(ui.ExitGamePopup);
    } else if (button == ui.ExitGamePopup_YesExitButton) {
        Application::quit();
    }
}

// Takes back what the rating question set up: the speech box, the professor, the hidden game
// buttons and the blurred still.
void dismissRatingPrompt(Level& level) {
    level.hideTutorialTextBack();
    tweenAnchorPos(level.twPlayer, level.gameUI->Prof->rectTransform(), PROF_AWAY, PROF_SLIDE_TIME);
    level.returnToGame();
}

void clickInRatingPrompt(Level& level, const Button* button) {
    const GameUI& ui = *level.gameUI;

    if (button == ui.TutorialTextBack_YesButton) {
        Rate::openNativeDialog();
        ui.TutorialTextBack_TutorialText->text = Localization::getEntry("ProfGoodRate");
        dismissRatingPrompt(level);
    } else if (button == ui.TutorialTextBack_NoButton) {
        // This answer leads into the feedback panel and not back to the game, so `returnToGame` is
        // not called here. The professor is put away at once, without the slide.
        level.hideTutorialTextBack();
        ui.Prof->rectTransform()->setAnchoredPosition(PROF_AWAY);
        PauseLayer(level).openFeedbackForRating();
    } else if (button == ui.TutorialTextBack_ExitRate) {
        dismissRatingPrompt(level);
    }
}

}  // namespace

void Level::buttonClick(Button* button) {
    // Must come first: the code below dereferences the button, and a null would also match a field
    // whose object was not found.
    if (!button) return backKey(*this);

    playClickEvents(*button);
    clickInGame(*this, button);
    clickInPauseLayer(*this, button);
    clickInSettings(*this, button);
    clickInDialog(*this, button);
    // The tutorials have their own use for the speech box.
    if (levelId != TUTORIAL_LEVEL_ID && !inHub()) clickInRatingPrompt(*this, button);
}

// A held item's button has the item's name.
void Level::buttonDown(Button* button) {
    // The first item of that name wins. A button that fits no item leaves the selection unchanged.
    const auto item = std::ranges::find(inventory, button->object()->name, &Element::name);
    if (item != inventory.end()) selectedItem = *item;
}

// Only the desktop edition has a use for hovering.
void Level::buttonInteraction(Button*, PointerEventType, const PointerEventData&) {}

bool Level::isAnyMenuOpen() const {
    // A layer that is still fading in or out counts as open, so the back key goes to the panels
    // until the alpha reaches zero.
    return backgroundGroup->alpha > 0;
}

void Level::returnToGame() {
    tweenCanvasGroupAlpha(twPlayer, inGameButtonsGroup, 1, PauseLayer::LAYER_FADE);
    // Drops the blurred texture too, so the next backdrop is rendered from the view of that
    // moment.
    removeBlurCamera(true);
}

void Level::exitGamePopup() {
    show(gameUI->ExitGamePopup);
}

void Level::unselectButton() {
    // With nothing hovered the cursor is left alone. Clearing the pointer at the end makes a
    // second call do nothing.
    if (!hoveredButton) return;
    tweenScale(twPlayer, hoveredButton->object(), Vec3{1}, 0.2f);
    cursorToNormal();
    hoveredButton = nullptr;
}

void Level::cursorToNormal() {
    Application::setCursor(shared->cursorNormal.get());
}

void Level::cursorToHand() {
    Application::setCursor(shared->cursorHand.get());
}

}  // namespace tambrel
