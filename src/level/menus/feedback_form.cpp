/*
 * Fills the feedback form with an empty text and a fresh picture of the level, and sends both off
 * as a card. The picture is kept in the level as `feedbackTexture`, so `prepareFeedbackForm` has
 * to run before `submitFeedback` reads it. Sending ends by showing the waiting screen.
 */
#include "engine/render/camera.h"
#include "level/menus/pause_layer.h"
#include "level/visibility.h"
#include "services/trello.h"

namespace tambrel {
namespace {

constexpr int SCREENSHOT_HEIGHT = 512;
/// In canvas units.
constexpr float SHOWN_HEIGHT = 505.7698f;

}  // namespace

void PauseLayer::prepareFeedbackForm() const {
    ui_.BackgroundGroup_SendFeedbackGroup_FeedbackBack_FeedbackInputField->text.clear();
    takeScreenshotForFeedback();
}

void PauseLayer::takeScreenshotForFeedback() const {
    Camera& camera = *level_.sceneCamera;
    // The height is fixed and the width follows the view: an aspect of 16:9 gives 910 by 512.
    const int width = roundToInt(camera.aspect() * SCREENSHOT_HEIGHT);
    const auto shot = std::make_shared<RenderTexture>(width, SCREENSHOT_HEIGHT, 24, 2);

    // The camera gets its own target back, since a hint may be watched before the layer closes.
    const auto ownTarget = std::exchange(camera.targetTexture, shot);
    // The level is switched on just for this one render and is inactive afterwards.
    level_.levelGO->setActive(true);
    camera.render();
    level_.levelGO->setActive(false);
    camera.targetTexture = ownTarget;
    level_.feedbackTexture = std::make_shared<Texture>(shot->read());

    Image* preview = ui_.BackgroundGroup_SendFeedbackGroup_FeedbackBack_ScreenshotMask_FeedbackScreenshot;
    preview->sprite = level_.feedbackTexture;
    // Keeps the shot's proportions: 910 by 512 is shown about 899 wide.
    preview->rectTransform()->setSizeDelta(Vec2{static_cast<float>(width) / SCREENSHOT_HEIGHT, 1} *
                                           SHOWN_HEIGHT);
}

void PauseLayer::submitFeedback() const {
    Trello::submitCard("Feedback",
                       ui_.BackgroundGroup_SendFeedbackGroup_FeedbackBack_FeedbackInputField->text,
                       "v" + level_.shared->gameVersion.getFormattedBundleVersion(), level_.levelId,
                       level_.log, encodePng(level_.feedbackTexture->read()), level_.save);
    // Clears away an earlier failure or success screen before the waiting screen comes up.
    closePopups();
    show(ui_.BackgroundGroup_PopupBackground);
    show(ui_.BackgroundGroup_PopupBackground_WaitingScreen);
}

void PauseLayer::closePopups() const {
    hide(ui_.BackgroundGroup_PopupBackground);
    hide(ui_.BackgroundGroup_PopupBackground_FailedScreen);
    hide(ui_.BackgroundGroup_PopupBackground_FeedbackSentScreen);
}

}  // namespace tambrel
