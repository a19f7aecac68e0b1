#pragma once

#include <memory>
#include <optional>

#include "engine/platform/screen.h"

namespace tambrel {

class Button;
class Camera;
class CanvasGroup;
class GameUI;
class RenderTexture;
class Texture;
class TopUI;

/// The hub's screens.
enum class LevelMenuState { Tutorial, Main, Collectables, LevelSelect, Settings };

/// The panels of the pause layer.
enum class LevelPauseState { Settings = 0, HintScreen = 1, SendFeedback = 3, Controls = 4 };

struct MenuState {
    GameUI* gameUI = nullptr;
    TopUI* topUI = nullptr;

    /// The panel that is open or was open last, the same a frame ago, and the one before it.
    LevelPauseState levelPauseState = LevelPauseState::Settings;
    LevelPauseState lastFamePauseState = LevelPauseState::Settings;
    LevelPauseState prevPauseState = LevelPauseState::Settings;
    /// Set by the hub: Back no longer zooms out.
    bool insideLevelMenu = false;
    bool insideSendFeedbackQScreen = false;
    /// The share routine is running.
    bool isProcessing = false;

    CanvasGroup* pauseMenuGroup = nullptr;
    CanvasGroup* backAndSettingsGroup = nullptr;
    CanvasGroup* hintScreenGroup = nullptr;
    CanvasGroup* backgroundGroup = nullptr;
    CanvasGroup* settingsButtonGroup = nullptr;
    CanvasGroup* inGameButtonsGroup = nullptr;
    CanvasGroup* creditsGroup = nullptr;
    CanvasGroup* feedbackGroup = nullptr;
    CanvasGroup* collectablesGroup = nullptr;
    CanvasGroup* controlsGroup = nullptr;

    std::shared_ptr<RenderTexture> blurTexture;
    /// The screenshot in the feedback form.
    std::shared_ptr<Texture> feedbackTexture;

    // The desktop edition's own

    Button* hoveredButton = nullptr;
    std::optional<Resolution> nextResolution;

    // The hub's own

    LevelMenuState levelMenuState = LevelMenuState::Tutorial;
    LevelMenuState lastFrameMenuState = LevelMenuState::Tutorial;
    LevelMenuState prevMenuState = LevelMenuState::Tutorial;
    int selectThemeWhenPossible = -1;
    float timelineDotsRatio = 4;
    bool steamSelectUsable = true;
    Camera* postCamera = nullptr;
};

}  // namespace tambrel
