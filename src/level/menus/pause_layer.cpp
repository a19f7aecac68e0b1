/*
 * Moves between the game and the pause panels by fading canvas groups in and out. levelPauseState
 * names the current or last panel and the alpha of its group tells whether it is up, so back()
 * needs both to agree. Each way in or across sets the state at once, while the panels follow over
 * time. dim() takes the game away and closeAll() brings it back; prevPauseState is only read here,
 * to find the way out of the feedback form.
 */
#include "level/menus/pause_layer.h"

#include "engine/platform/haptics.h"
#include "engine/ui/column_layout.h"
#include "level/menus/bounce.h"
#include "level/menus/top_ui.h"
#include "level/visibility.h"
#include "services/rate.h"

namespace tambrel {

using namespace ZelmTween;

namespace {

constexpr float HINT_BOUNCE = 1.1f;
constexpr float SETTINGS_BOUNCE = 1.2f;
constexpr Vec2 AR_SETTINGS_POSITION{0, 289};

std::string nameOf(LevelPauseState state) {
    switch (state) {
        case LevelPauseState::Settings: return "Settings";
        case LevelPauseState::HintScreen: return "HintScreen";
        case LevelPauseState::SendFeedback: return "SendFeedback";
        case LevelPauseState::Controls: return "Controls";
    }
    // Reached only by a value that is none of the enumerators, which then logs as an empty name.
    return {};
}

}  // namespace

// Kids mode has no hint screen, so the settings come first there and the button that leads to them
// is hidden.
void PauseLayer::openFirstPanel() const {
    dim();
    if (level_.inKidsMode()) {
        level_.settingsButtonGroup->alpha = 0;
        level_.levelPauseState = LevelPauseState::Settings;
        showSettings();
    } else {
        level_.settingsButtonGroup->alpha = 1;
        level_.levelPauseState = LevelPauseState::HintScreen;
        showHintScreen();
    }
}

void PauseLayer::openSettings() const {
    // Starts at 1 because openSettingsAnimation(), reached through showSettings(), fades this
    // group out again.
    level_.settingsButtonGroup->alpha = 1;
    dim();
    level_.levelPauseState = LevelPauseState::Settings;
    showSettings();
}

void PauseLayer::openMenuSteam() const {
    level_.unselectButton();
    if (isShown(ui_.ExitGamePopup)) return;
    // Anything below full alpha on the in-game buttons counts as a panel being up. The result of
    // back() is dropped, so a press in the middle of a fade between panels does nothing.
    if (!isOpen(level_.inGameButtonsGroup)) {
        back();
        return;
    }

    dim();
    level_.levelPauseState = LevelPauseState::Settings;
    level_.settingsButtonGroup->alpha = 0;
    showSettings();
}

// Comes straight from the game without dim(): only the background fades, while the other groups
// jump to their end values. That makes the form open for back() at once.
void PauseLayer::openFeedbackForRating() const {
    fade(level_.backgroundGroup, 1);
    level_.levelPauseState = LevelPauseState::SendFeedback;
    // Makes backFromFeedback() close the layer where it would otherwise return to the hint screen.
    level_.insideSendFeedbackQScreen = true;
    level_.feedbackGroup->alpha = level_.backAndSettingsGroup->alpha = 1;
    level_.hintScreenGroup->alpha = level_.pauseMenuGroup->alpha = level_.settingsButtonGroup->alpha = 0;
    prepareFeedbackForm();
}

void PauseLayer::switchToSettings(CanvasGroup* from) const {
    // Set before the fade, so for the whole change back() looks at pauseMenuGroup, finds it not
    // fully in and returns false. The old panel leaves first and the settings enter after it, 0.15
    // + 0.15 seconds in all.
    level_.levelPauseState = LevelPauseState::Settings;
    fade(from, 0, [*this] { showSettings(); });
}

void PauseLayer::switchToFeedback() const {
    // Must be read before the state is overwritten below, or the wrong panel would be faded out.
    const bool fromSettings = level_.levelPauseState == LevelPauseState::Settings;
    level_.settingsButtonGroup->alpha = 0;
    level_.levelPauseState = LevelPauseState::SendFeedback;
    fade(fromSettings ? level_.pauseMenuGroup : level_.hintScreenGroup, 0,
         [*this] { fade(level_.feedbackGroup, 1); });
    // Runs right away, while the old panel is still fading and the form is not yet in view.
    prepareFeedbackForm();
}

bool PauseLayer::back() const {
    Log::info(nameOf(level_.levelPauseState));
    // The state alone is not enough, since it keeps its last value after the layer has closed. The
    // alpha test also stops a second press from starting another step while the first is still
    // fading.
    const auto isAt = [this](LevelPauseState state, const CanvasGroup* panel) {
        return level_.levelPauseState == state && isOpen(panel);
    };
    if (isAt(LevelPauseState::HintScreen, level_.hintScreenGroup)) {
        closeAll(level_.hintScreenGroup, LAYER_FADE);
    } else if (isAt(LevelPauseState::SendFeedback, level_.feedbackGroup)) {
        backFromFeedback();
    } else if (isAt(LevelPauseState::Settings, level_.pauseMenuGroup)) {
        backFromSettings();
    } else {
        return false;
    }
    return true;
}

// The order of the tests matters: a form reached from the settings returns there even if
// insideSendFeedbackQScreen is set, and that flag in turn goes before the hint screen.
void PauseLayer::backFromFeedback() const {
    if (level_.prevPauseState == LevelPauseState::Settings) {
        switchToSettings(level_.feedbackGroup);
    } else if (level_.insideSendFeedbackQScreen) {
        closeAll(level_.feedbackGroup, PANEL_FADE);
    } else if (level_.prevPauseState == LevelPauseState::HintScreen) {
        level_.levelPauseState = LevelPauseState::HintScreen;
        fade(level_.feedbackGroup, 0, [*this] {
            fade(level_.settingsButtonGroup, 1);
            showHintScreen();
        });
    }
}

void PauseLayer::backFromSettings() const {
    // With no hint screen in kids mode, the settings are the last step before the game.
    if (level_.inKidsMode()) return closeAll(level_.pauseMenuGroup, LAYER_FADE);

    fade(level_.settingsButtonGroup, 1);
    level_.levelPauseState = LevelPauseState::HintScreen;
    fade(level_.pauseMenuGroup, 0, [*this] { showHintScreen(); });
}

// Runs for PANEL_FADE seconds; onEnd is where the next panel is started, and it may be empty.
// Fades that need another length call the tween directly.
void PauseLayer::fade(CanvasGroup* group, float alpha, Callback onEnd) const {
    tweenCanvasGroupAlpha(level_.twPlayer, group, alpha, PANEL_FADE, {Extras{}, std::move(onEnd)});
}

void PauseLayer::dim() const {
    level_.blurCameraView(true);
    level_.levelGO->setActive(false);
    // Takes effect at once, so the buttons cannot be pressed during the 0.15 seconds in which they
    // fade.
    level_.inGameButtonsGroup->interactable = false;
    fade(level_.inGameButtonsGroup, 0);
    fade(level_.backgroundGroup, 1);
    fade(level_.backAndSettingsGroup, 1);
}

// Only the length of the panel's own fade varies; the background takes LAYER_FADE in any case. The
// level and its buttons are live again from the first frame, not from the end of the fade. The
// caller must pass the group that is up, as the others are not touched here.
void PauseLayer::closeAll(CanvasGroup* panel, float duration) const {
    tweenCanvasGroupAlpha(level_.twPlayer, panel, 0, duration);
    tweenCanvasGroupAlpha(level_.twPlayer, level_.backgroundGroup, 0, LAYER_FADE);
    level_.inGameButtonsGroup->interactable = true;
    level_.levelGO->setActive(true);
    level_.returnToGame();
    level_.resetRenderTargetSize = true;
}

void PauseLayer::showSettings() const {
    fade(level_.pauseMenuGroup, 1);
    openSettingsAnimation();
}

void PauseLayer::showHintScreen() const {
    fade(level_.hintScreenGroup, 1);
    hintScreenAnimation();
}

void PauseLayer::hintScreenAnimation() const {
    show(ui_.BackgroundGroup_HintScreenGroup_HintReadyScreen);
    bounce({ui_.BackgroundGroup_HintScreenGroup_HintReadyScreen_WatchHint}, HINT_BOUNCE);
}

void PauseLayer::openSettingsAnimation() const {
    fade(level_.settingsButtonGroup, 0);

    const Image* quality = ui_.BackgroundGroup_PauseMenuGroup_MobileSettings_QualityButton;
    const Button* haptic = ui_.BackgroundGroup_PauseMenuGroup_MobileSettings_HapticButton;
    Button* rateNow = ui_.BackgroundGroup_PauseMenuGroup_MobileSettings_RateNowButton;
    show(quality, !level_.inArMode());
    show(haptic, Haptics::isSupported());
    // Takes the place of the haptic button, so exactly one of the two is up.
    show(rateNow, !Haptics::isSupported());
    // Without a store address the button stays in view but cannot be pressed.
    rateNow->interactable = !Rate::STORE_URL().empty();

    // The bounce remembers where the buttons are, so they must be in their places first.
    RectTransform* panel = ui_.BackgroundGroup_PauseMenuGroup_MobileSettings;
    // Comes after the show() calls, which settle the buttons that are up. A panel without a
    // ColumnLayout keeps its places.
    if (auto* layout = panel->object()->get<ColumnLayout>()) layout->rebuild();
    if (level_.inArMode()) panel->setAnchoredPosition(AR_SETTINGS_POSITION);

    show(panel);
    hide(ui_.BackgroundGroup_PauseMenuGroup_SteamSettings);
    show(level_.pauseMenuGroup);
    level_.pauseMenuGroup->blocksRaycasts = true;

    // Hidden buttons are handed over too: the quality button in AR mode, and either the haptic or
    // the rating button.
    bounce({ui_.BackgroundGroup_PauseMenuGroup_MobileSettings_RestartLevelButton, quality,
            ui_.BackgroundGroup_PauseMenuGroup_MobileSettings_MusicButton,
            ui_.BackgroundGroup_PauseMenuGroup_MobileSettings_SoundsButton, haptic, rateNow,
            ui_.BackgroundGroup_PauseMenuGroup_MobileSettings_SendFeedback,
            ui_.BackgroundGroup_PauseMenuGroup_MobileSettings_MainMenuButton},
           SETTINGS_BOUNCE);
    showProgress();
}

void PauseLayer::showProgress() const {
    const auto& slots = ui_.BackgroundGroup_PauseMenuGroup_CatSlotHolder_CatSlot_List;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Sets each slot both ways, so reopening the panel is enough to bring it up to date. With
        // 3 cats collected, slots 0 to 2 light their first child and the rest turn it off.
        slots[i]->object()->children().at(0)->setActive(i < level_.collectedCats.size());
    }
    const auto& postcards = ui_.BackgroundGroup_PauseMenuGroup_CollectablesHolder_SecretFull_List;
    // The smaller size is the bound, so neither more finds than cards nor more cards than finds
    // runs past the end. Cards are only ever shown here, never hidden.
    for (std::size_t i = 0; i < std::min(postcards.size(), level_.collectedCollectables.size()); ++i) {
        show(postcards[i]);
    }
    ui_.BackgroundGroup_PauseMenuGroup_LevelName->text = level_.topUI->Fader_LevelName->text;
}

// Adds the buttons in the order given, each with the position of the whole UI as the common point.
// No pointer may be null, since object() is called on each.
void PauseLayer::bounce(std::initializer_list<const Component*> buttons, float bounceSize) const {
    Bounce entrance;
    for (const Component* button : buttons) entrance.add(button->object(), ui_.object()->position());
    entrance.play(level_.twPlayer, bounceSize);
}

}  // namespace tambrel
