#pragma once

#include "level/level.h"
#include "level/menus/game_ui.h"

namespace tambrel {

/// Wholly in. Only then does a panel take touches.
inline bool isOpen(const CanvasGroup* panel) {
    return panel->alpha == 1;
}

/// The ways between the game and the panels behind the dimmed background. Outside kids mode the hint screen
/// is the first panel, with the settings below it; the feedback form can be reached from both.
///
/// It holds nothing of its own, so tween callbacks take a copy.
class PauseLayer {
public:
    /// The seconds in which one panel comes or goes, and in which the game comes back.
    static constexpr float PANEL_FADE = 0.15f;
    static constexpr float LAYER_FADE = 0.3f;

    explicit PauseLayer(Level& level) : level_(level), ui_(*level.gameUI) {}

    // From the game

    void openFirstPanel() const;
    void openSettings() const;
    /// Opens the settings, or goes back while a panel is up.
    void openMenuSteam() const;
    void openFeedbackForRating() const;

    // From a panel

    void switchToSettings(CanvasGroup* from) const;
    void switchToFeedback() const;
    /// One step toward the game. False, and nothing done, while the panel is not wholly in.
    bool back() const;

    void submitFeedback() const;
    void closePopups() const;

private:
    void fade(CanvasGroup* group, float alpha, ZelmTween::Callback onEnd = {}) const;
    void dim() const;
    void closeAll(CanvasGroup* panel, float duration) const;
    void showSettings() const;
    void showHintScreen() const;
    void backFromFeedback() const;
    void backFromSettings() const;

    void hintScreenAnimation() const;
    void openSettingsAnimation() const;
    void showProgress() const;
    void bounce(std::initializer_list<const Component*> buttons, float bounceSize) const;

    void prepareFeedbackForm() const;
    void takeScreenshotForFeedback() const;

    Level& level_;
    GameUI& ui_;
};

}  // namespace tambrel
