/*
 * Keeps one list of the interface objects that code reads, and makes from it both the pointers of
 * `GameUI` and the lookups that fill them. Each row gives a type and a name; the name is the
 * member's and, by its path, the object's. The list is expanded here to declare the members and
 * again in `init` to bind them, so a new row needs no other change. Click handlers then tell
 * buttons apart by comparing pointers with these fields. A single field that finds nothing stays
 * null, and a list without matches stays empty.
 */
#pragma once

// A scene sets none of these fields. It puts a `GameUI` on the canvas, and the binding finds its objects
// there by the rule of `CanvasIndex` when it wakes. The canvas may hold any others besides.

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "level/menus/canvas_index.h"
#include "zelm/zelm_ui.h"

// What code reads, in the canvas's order. A cat slot's first child is its cat, and the hint screen's settings
// button has a canvas group of its own.
#define GAME_UI_FIELDS(FIELD)                                                                       \
    FIELD(CanvasGroup*, SA)                                                                         \
    FIELD(RectTransform*, NormalMode)                                                               \
    FIELD(Button*, NormalMode_Back)                                                                 \
    FIELD(Button*, CatCountBack)                                                                    \
    FIELD(Image*, CatCountBack_Cat1)                                                                \
    FIELD(Label*, CatCountBack_CollectedCatsCount)                                                  \
    FIELD(RectTransform*, CatSlotHolder)                                                            \
    FIELD(std::vector<RectTransform*>, CatSlotHolder_CatSlot_List)                                  \
    FIELD(CanvasGroup*, CollectablesHolder)                                                         \
    FIELD(std::vector<Image*>, CollectablesHolder_SecretFull_List)                                  \
    FIELD(Button*, ExitToMenuButton)                                                                \
    FIELD(Button*, SettingsButton)                                                                  \
    FIELD(Button*, ResetArButton)                                                                   \
    FIELD(Button*, NextLevelButton)                                                                 \
    FIELD(Slider*, ARHeightSlider)                                                                  \
    FIELD(Slider*, ARSizeSlider)                                                                    \
    FIELD(Button*, ARSTartButton)                                                                   \
    FIELD(RectTransform*, Inventory)                                                                \
    FIELD(Image*, Inventory_Slot)                                                                   \
    FIELD(Image*, HintBanner)                                                                       \
    FIELD(Image*, Pointer)                                                                          \
    FIELD(std::vector<Image*>, ItemPointer_List)                                                    \
    FIELD(Image*, TutorialDrag)                                                                     \
    FIELD(Image*, TutorialTextBack)                                                                 \
    FIELD(Label*, TutorialTextBack_TutorialText)                                                    \
    FIELD(Button*, TutorialTextBack_NoButton)                                                       \
    FIELD(Button*, TutorialTextBack_YesButton)                                                      \
    FIELD(Button*, TutorialTextBack_ExitRate)                                                       \
    FIELD(Image*, Prof)                                                                             \
    FIELD(RectTransform*, TutorialClick)                                                            \
    FIELD(Image*, TutorialClick_HandTouch_Holder_Hand)                                              \
    FIELD(Image*, NextLevelDialogue)                                                                \
    FIELD(Button*, NextLevelDialogue_StayButton)                                                    \
    FIELD(Label*, NextLevelDialogue_StayButton_StayButtonText)                                      \
    FIELD(Button*, NextLevelDialogue_NextLevelButton)                                               \
    FIELD(Label*, NextLevelDialogue_NextLevelButton_NextLevelText)                                  \
    FIELD(Label*, NextLevelDialogue_ConragulationsText)                                             \
    FIELD(Label*, NextLevelDialogue_CollectedCatsText)                                              \
    FIELD(std::vector<Image*>, NextLevelDialogue_Cats_Missing_List)                                 \
    FIELD(std::vector<Image*>, NextLevelDialogue_Cats_Win_List)                                     \
    FIELD(Image*, NextLevelDialogue_Cats_WinConfeti)                                                \
    FIELD(CanvasGroup*, BackgroundGroup)                                                            \
    FIELD(CanvasGroup*, BackgroundGroup_BackAndSettinsGroup)                                        \
    FIELD(Button*, BackgroundGroup_BackAndSettinsGroup_BackButton)                                  \
    FIELD(Button*, BackgroundGroup_BackAndSettinsGroup_SettingsButton)                              \
    FIELD(CanvasGroup*, BackgroundGroup_PauseMenuGroup)                                             \
    FIELD(Button*, BackgroundGroup_PauseMenuGroup_FeedbackButton)                                   \
    FIELD(RectTransform*, BackgroundGroup_PauseMenuGroup_CatSlotHolder)                             \
    FIELD(std::vector<RectTransform*>, BackgroundGroup_PauseMenuGroup_CatSlotHolder_CatSlot_List)   \
    FIELD(CanvasGroup*, BackgroundGroup_PauseMenuGroup_CollectablesHolder)                          \
    FIELD(std::vector<Image*>, BackgroundGroup_PauseMenuGroup_CollectablesHolder_SecretFull_List)   \
    FIELD(Label*, BackgroundGroup_PauseMenuGroup_LevelName)                                         \
    FIELD(Label*, BackgroundGroup_PauseMenuGroup_Version)                                           \
    FIELD(RectTransform*, BackgroundGroup_PauseMenuGroup_MobileSettings)                            \
    FIELD(Button*, BackgroundGroup_PauseMenuGroup_MobileSettings_RestartLevelButton)                \
    FIELD(Image*, BackgroundGroup_PauseMenuGroup_MobileSettings_QualityButton)                      \
    FIELD(Label*, BackgroundGroup_PauseMenuGroup_MobileSettings_QualityButton_QualityButtonText)    \
    FIELD(Button*, BackgroundGroup_PauseMenuGroup_MobileSettings_QualityButton_QualityRight)        \
    FIELD(Button*, BackgroundGroup_PauseMenuGroup_MobileSettings_QualityButton_QualityLeft)         \
    FIELD(Button*, BackgroundGroup_PauseMenuGroup_MobileSettings_MusicButton)                       \
    FIELD(Label*, BackgroundGroup_PauseMenuGroup_MobileSettings_MusicButton_MusicButtonText)        \
    FIELD(Button*, BackgroundGroup_PauseMenuGroup_MobileSettings_SoundsButton)                      \
    FIELD(Label*, BackgroundGroup_PauseMenuGroup_MobileSettings_SoundsButton_SoundsButtonText)      \
    FIELD(Button*, BackgroundGroup_PauseMenuGroup_MobileSettings_HapticButton)                      \
    FIELD(Label*, BackgroundGroup_PauseMenuGroup_MobileSettings_HapticButton_HapticText)            \
    FIELD(Button*, BackgroundGroup_PauseMenuGroup_MobileSettings_RateNowButton)                     \
    FIELD(Button*, BackgroundGroup_PauseMenuGroup_MobileSettings_SendFeedback)                      \
    FIELD(Button*, BackgroundGroup_PauseMenuGroup_MobileSettings_MainMenuButton)                    \
    FIELD(RectTransform*, BackgroundGroup_PauseMenuGroup_SteamSettings)                             \
    FIELD(Button*, BackgroundGroup_PauseMenuGroup_SteamSettings_HintButton)                         \
    FIELD(Label*, BackgroundGroup_PauseMenuGroup_SteamSettings_HintButton_HintButtonText)           \
    FIELD(CanvasGroup*, BackgroundGroup_HintScreenGroup)                                            \
    FIELD(RectTransform*, BackgroundGroup_HintScreenGroup_HintReadyScreen)                          \
    FIELD(Button*, BackgroundGroup_HintScreenGroup_HintReadyScreen_WatchHint)                       \
    FIELD(Label*, BackgroundGroup_HintScreenGroup_HintReadyScreen_WatchHint_WatchHintText)          \
    FIELD(Button*, BackgroundGroup_HintScreenGroup_FeedbackButton)                                  \
    FIELD(CanvasGroup*, BackgroundGroup_Credits)                                                    \
    FIELD(Button*, BackgroundGroup_Credits_MainMenuButton)                                          \
    FIELD(CanvasGroup*, BackgroundGroup_SendFeedbackGroup)                                          \
    FIELD(InputField*, BackgroundGroup_SendFeedbackGroup_FeedbackBack_FeedbackInputField)           \
    FIELD(Image*, BackgroundGroup_SendFeedbackGroup_FeedbackBack_ScreenshotMask_FeedbackScreenshot) \
    FIELD(Button*, BackgroundGroup_SendFeedbackGroup_SendFeedback)                                  \
    FIELD(CanvasGroup*, BackgroundGroup_ControlsGroup)                                              \
    FIELD(Image*, BackgroundGroup_PopupBackground)                                                  \
    FIELD(RectTransform*, BackgroundGroup_PopupBackground_FailedScreen)                             \
    FIELD(Button*, BackgroundGroup_PopupBackground_FailedScreen_CloseButton)                        \
    FIELD(RectTransform*, BackgroundGroup_PopupBackground_WaitingScreen)                            \
    FIELD(RectTransform*, BackgroundGroup_PopupBackground_FeedbackSentScreen)                       \
    FIELD(Button*, BackgroundGroup_PopupBackground_FeedbackSentScreen_FeedbackSentButton)           \
    FIELD(RectTransform*, ExitGamePopup)                                                            \
    FIELD(Button*, ExitGamePopup_NoExitButton)                                                      \
    FIELD(Button*, ExitGamePopup_YesExitButton)

namespace tambrel {

/// The interface of a level: the heads-up display, and every panel behind the dimmed background.
class GameUI : public ZelmUIComponent {
public:
    // The canvas component on this very object. It stands outside the list because `CanvasIndex`
    // holds what lies below the canvas and not the canvas itself, so no field name could lead to
    // it. Null until `init` has run; after that, code that places things by the size of the
    // interface reads it, as the rating question does for its speech box.
    Canvas* root = nullptr;
    // The row for `NormalMode_Back` becomes `Button* NormalMode_Back{};` here and
    // `index.bind("NormalMode_Back", NormalMode_Back);` in `init`, which looks for "Back" below
    // "NormalMode" and takes its `Button`. The braces start pointers at null and lists empty. A
    // name must change together with the canvas, odd spellings such as `BackAndSettinsGroup`
    // included, or the field finds nothing. `CatSlotHolder_CatSlot_List` gathers "CatSlot1",
    // "CatSlot2" and so on. A type with a bare comma, such as a map's, would be split into further
    // macro arguments and cannot stand in a row.
    GAME_UI_FIELDS(DECLARE_CANVAS_FIELD)
    bool isInitialized = false;

    /// Once: finds the fields, and has `ZelmUI` listen to every button and slider of the canvas.
    void init();
    // Waking is the latest moment for the binding. Code that needs the fields sooner may call
    // `init` itself; `isInitialized` then turns this call into a no-op, so listeners are not added
    // twice. The flag is set even when some fields found nothing, so a later call does not look
    // for them again. Buttons or sliders put on the canvas after the first call get no listeners
    // from here, and the pointers do not follow objects that are replaced.
    void awake() override { init(); }
};

}  // namespace tambrel
