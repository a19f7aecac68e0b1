/*
 * Prepares the interface when a scene starts and keeps it up to date in each frame.
 * prepareInterface and preparePanels run once from Level::setUpScene, in that order; the second
 * stores the canvas groups that refreshPanels then reads in every frame. Labels, touch flags and
 * the frame rate are recomputed from the level's state, so a change to a setting shows without a
 * further call, except for the haptic label. Animations run on the level's twPlayer, which
 * Level::lateUpdate advances.
 */
#include "engine/core/time.h"
#include "engine/render/quality.h"
#include "level/lifecycle/steps.h"
#include "level/menus/pause_layer.h"
#include "level/menus/top_ui.h"
#include "level/visibility.h"
#include "services/trello.h"
#include "state/save_health.h"

namespace tambrel {
namespace {

using ZelmTween::tweenLocRot;
using ZelmTween::tweenScale;

// Seconds without a cat before the way to the hints asks for attention, and between its wiggles.
constexpr float NAG_DELAY = 25;
constexpr float NAG_INTERVAL = 10;
// In seconds of play time, so that the number stays up long enough to be read.
constexpr float FRAME_RATE_INTERVAL = 0.15f;
// Long enough to read a line twice.
constexpr float SAVE_NOTICE_FADE_IN = 0.3f;
constexpr float SAVE_NOTICE_LINGER = 4;
constexpr float SAVE_NOTICE_FADE_OUT = 0.6f;

void takeTouches(CanvasGroup* group, bool takes) {
    group->interactable = group->blocksRaycasts = takes;
}

std::string onOrOff(bool on) {
    return Localization::getEntry(on ? "On" : "Off");
}

// Called in each frame, so the texts follow both the settings and the language. Quality comes from
// storedQuality(), which is clamped, and not from the raw setting.
void refreshSettingsLabels(const Level& level) {
    const GameUI& ui = *level.gameUI;
    const GameSettings& settings = level.save->settings;
    ui.BackgroundGroup_PauseMenuGroup_MobileSettings_MusicButton_MusicButtonText->text =
        Localization::getEntry("Music") + ": " + onOrOff(settings.musicEnabled);
    ui.BackgroundGroup_PauseMenuGroup_MobileSettings_SoundsButton_SoundsButtonText->text =
        Localization::getEntry("Sounds") + ": " + onOrOff(settings.soundEnabled);
    ui.BackgroundGroup_PauseMenuGroup_MobileSettings_QualityButton_QualityButtonText->text =
        Localization::getEntry(nameOf(static_cast<QualityLevel>(level.storedQuality())));
}

// The end time is kept in the static levelParams, so the next scene can tell that the notice was
// cut short and show it again. With the present values that is 0.3 + 4 + 0.6 = 4.9 seconds from
// now. Each stage starts from the callback of the one before it: fade in, wait, fade out.
void showSaveNotice(Level& level) {
    Level::levelParams.saveNoticeUntil =
        Time::now() + SAVE_NOTICE_FADE_IN + SAVE_NOTICE_LINGER + SAVE_NOTICE_FADE_OUT;
    CanvasGroup* notice = level.topUI->SaveNotice;
    ZelmTween::tweenCanvasGroupAlpha(level.twPlayer, notice, 1, SAVE_NOTICE_FADE_IN, [&level, notice] {
        ZelmTween::tweenTime(level.twPlayer, SAVE_NOTICE_LINGER, [&level, notice] {
            ZelmTween::tweenCanvasGroupAlpha(level.twPlayer, notice, 0, SAVE_NOTICE_FADE_OUT);
        });
    });
}

// Rotation takes 0.1 + 0.2 + 0.1 s and scaling 0.2 + 0.2 s, so both end together after 0.4 s with
// the button back at no rotation and scale 1. The callbacks hold the player by reference, so it
// must outlive the animation.
void wiggle(ZelmTween::Autoplayer& player, Object* button) {
    tweenLocRot(player, button, euler(0, 0, 10), 0.1f, [&player, button] {
        tweenLocRot(player, button, euler(0, 0, -10), 0.2f,
                    [&player, button] { tweenLocRot(player, button, NO_ROTATION, 0.1f); });
    });
    tweenScale(player, button, Vec3{1.15f, 1.15f, 1}, 0.2f,
               [&player, button] { tweenScale(player, button, Vec3{1}, 0.2f); });
}

}  // namespace

// Needs level.gameUI and level.topUI, which adoptSharedParts sets just before.
void Steps::prepareInterface(Level& level) {
    const GameUI& ui = *level.gameUI;
    for (const CanvasGroup* frame : {ui.SA, ui.BackgroundGroup_BackAndSettinsGroup,
                                     ui.BackgroundGroup_HintScreenGroup, ui.BackgroundGroup_PauseMenuGroup}) {
        Level::applySafeArea(frame->object()->get<RectTransform>());
    }

    for (const RectTransform* fill : level.shared->catSlotsFill) hide(fill);
    for (const RectTransform* flash : level.shared->catSlotsEffect) {
        hide(flash);
        // Besides being hidden, a flash starts at scale zero, so it has no size until something
        // scales it up.
        flash->object()->setLocalScale(Vec3{0});
    }
    hide(ui.TutorialTextBack_YesButton);
    hide(ui.TutorialTextBack_NoButton);
    hide(ui.TutorialTextBack_ExitRate);
    hide(ui.SettingsButton);
    // The last scene may have ended while it told of failed saves, as it does when the save on leaving fails.
    if (Time::now() < Level::levelParams.saveNoticeUntil) showSaveNotice(level);
}

// Puts the panels into their opening state: the groups that pass through `hidden` become fully
// transparent, while the in-game buttons and the settings button keep the alpha they have.
void Steps::preparePanels(Level& level) {
    const GameUI& ui = *level.gameUI;
    level.inGameButtonsGroup = ui.SA;
    level.settingsButtonGroup =
        ui.BackgroundGroup_BackAndSettinsGroup_SettingsButton->object()->get<CanvasGroup>();
    // refreshPanels uses this group in every frame, so a scene without it is refused here. The
    // exception reaches Level::start(), which takes the buttons away and lets it pass on.
    if (!level.settingsButtonGroup)
        throw std::runtime_error("The hint screen's settings button has no canvas group");

    const auto hidden = [](CanvasGroup* group) {
        group->alpha = 0;
        return group;
    };
    level.backgroundGroup = hidden(ui.BackgroundGroup);
    level.backAndSettingsGroup = hidden(ui.BackgroundGroup_BackAndSettinsGroup);
    level.pauseMenuGroup = hidden(ui.BackgroundGroup_PauseMenuGroup);
    level.hintScreenGroup = hidden(ui.BackgroundGroup_HintScreenGroup);
    level.creditsGroup = hidden(ui.BackgroundGroup_Credits);
    level.feedbackGroup = hidden(ui.BackgroundGroup_SendFeedbackGroup);
    level.controlsGroup = hidden(ui.BackgroundGroup_ControlsGroup);
    level.collectablesGroup = hidden(ui.CollectablesHolder);
    level.levelPauseState = LevelPauseState::HintScreen;

    // The scene starts behind black. refreshPanels keeps the fader shown while its alpha is above
    // 0, and Steps::fadeIn comes last in the setup.
    level.topUI->Fader->color = BLACK;
    hide(ui.NormalMode_Back);
    // The counter's backing is shown when both hold: this is the Steam version and the scene is
    // not the hub.
    show(ui.CatCountBack, Level::steamVersion && !level.inHub());
    if (level.levelId == LevelOrder::SECRET_LEVEL_ID)
        hide(ui.BackgroundGroup_PauseMenuGroup_CollectablesHolder);
    ui.BackgroundGroup_PauseMenuGroup_Version->text =
        "v" + level.shared->gameVersion.getFormattedBundleVersion();
    level.refreshHapticLabel();
}

// Unlike the music, sound and quality labels, this one is not rebuilt in each frame, so a change
// of the haptic setting or of the language needs another call.
void Level::refreshHapticLabel() const {
    gameUI->BackgroundGroup_PauseMenuGroup_MobileSettings_HapticButton_HapticText->text =
        Localization::getEntry("Haptic") + " " + onOrOff(save->settings.hapticFeedback);
}

// Used for kids mode outside the hub. The button stays visible but cannot be pressed, and its text
// says why. A button without an image only loses the grey look.
void Steps::greyOutHintButton(Level& level) {
    const GameUI& ui = *level.gameUI;
    Button* button = ui.BackgroundGroup_PauseMenuGroup_SteamSettings_HintButton;
    button->interactable = false;
    if (Image* image = button->image()) image->sprite = level.shared->greyButtonSliced;
    ui.BackgroundGroup_PauseMenuGroup_SteamSettings_HintButton_HintButtonText->text =
        Localization::getEntry("KidsMode");
}

void Steps::refreshPanels(Level& level) {
    show(level.topUI->Fader, level.topUI->Fader->color.a > 0);
    for (CanvasGroup* group :
         {level.pauseMenuGroup, level.hintScreenGroup, level.backgroundGroup, level.settingsButtonGroup,
          level.creditsGroup, level.feedbackGroup, level.inGameButtonsGroup, level.controlsGroup}) {
        takeTouches(group, isOpen(group));
    }
    // This group follows the four panels it serves, and not its own alpha, so it takes touches as
    // long as one of them is open.
    takeTouches(level.backAndSettingsGroup, isOpen(level.pauseMenuGroup) || isOpen(level.hintScreenGroup) ||
                                                isOpen(level.feedbackGroup) || isOpen(level.controlsGroup));

    refreshSettingsLabels(level);
    // The send button is enabled only while the input field has text; it is checked in each frame,
    // so it reacts as the player types.
    if (level.levelPauseState == LevelPauseState::SendFeedback) {
        level.gameUI->BackgroundGroup_SendFeedbackGroup_SendFeedback->interactable =
            !level.gameUI->BackgroundGroup_SendFeedbackGroup_FeedbackBack_FeedbackInputField->text.empty();
    }
}

// Without a result the screens stay as they are, with the waiting screen up if it was shown. A
// result takes that screen away and shows exactly one of the other two, success or failure.
void Steps::pollFeedback(Level& level) {
    const std::optional<TrelloSubmitResult> result = Trello::update();
    if (!result) return;

    hide(level.gameUI->BackgroundGroup_PopupBackground_WaitingScreen);
    show(level.gameUI->BackgroundGroup_PopupBackground_FeedbackSentScreen, result->success);
    show(level.gameUI->BackgroundGroup_PopupBackground_FailedScreen, !result->success);
    if (!result->success) {
        Log::exception("request failed with '" + std::to_string(result->httpStatusCode) + "' error code");
    }
}

// Counts in two stages. With both timers at 0, the second starts to run once the first has passed
// 25 s, so the first wiggle comes after about 35 s and the next ones about 10 s apart.
void Steps::nagAboutHints(Level& level) {
    level.takeCatTimer += Time::deltaTime();
    if (level.takeCatTimer <= NAG_DELAY) return;

    level.takeCatRepeatTimer += Time::deltaTime();
    if (level.takeCatRepeatTimer <= NAG_INTERVAL) return;

    level.takeCatRepeatTimer = 0;
    wiggle(level.twPlayer, level.gameUI->ExitToMenuButton->object());
}

// frameRateCounterRate holds the play time of the last refresh, not a rate: with 2.90 stored,
// nothing changes at 3.00, but at 3.06 the text does. The number is taken from the current frame
// alone, so a frame of 0.02 s shows 50. It uses unscaled time, which a change of the time scale
// does not distort.
void Steps::refreshFrameRate(Level& level) {
    level.levelPlayTimer += Time::deltaTime();
    if (level.levelPlayTimer - level.frameRateCounterRate > FRAME_RATE_INTERVAL) {
        level.frameRateCounterRate = level.levelPlayTimer;
        level.topUI->FrameRateCounter->text = std::to_string(roundToInt(1 / Time::unscaledDeltaTime()));
    }
    show(level.topUI->FrameRateCounter, Level::showFrameRate);
}

void Steps::tellOfFailedSaves(Level& level) {
    if (SaveHealth::takeNotice()) showSaveNotice(level);
}

}  // namespace tambrel
