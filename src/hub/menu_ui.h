#pragma once

// As with `GameUI`, a scene only puts the component on its canvas.

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "level/menus/canvas_index.h"
#include "zelm/zelm_ui.h"

// What code reads, in the canvas's order; a level's button is reached through its `LevelButton`. The back,
// settings and AR buttons have canvas groups of their own, and `CurrentPoint` has an `AudioEvent`.
#define MENU_UI_FIELDS(FIELD)                                                                              \
    FIELD(CanvasGroup*, MainGroup)                                                                         \
    FIELD(RectTransform*, MainGroup_Backgrounds)                                                           \
    FIELD(Image*, MainGroup_Backgrounds_BlurBack8)                                                         \
    FIELD(std::vector<Image*>, MainGroup_Backgrounds_BlurBack_List)                                        \
    FIELD(CanvasGroup*, MainGroup_S2)                                                                      \
    FIELD(Button*, MainGroup_S2_ArDialogGroupMenu)                                                         \
    FIELD(Image*, MainGroup_S2_ArDialogGroupMenu_ARBtn)                                                    \
    FIELD(Image*, MainGroup_S2_ArDialogGroupMenu_NormalBtn)                                                \
    FIELD(CanvasGroup*, MainGroup_S2_BackAndSettinsGroup)                                                  \
    FIELD(Button*, MainGroup_S2_BackAndSettinsGroup_BackButton)                                            \
    FIELD(Button*, MainGroup_S2_BackAndSettinsGroup_SettingsButton)                                        \
    FIELD(Button*, MainGroup_S2_BackAndSettinsGroup_DiscordButton)                                         \
    FIELD(Button*, MainGroup_S2_BackAndSettinsGroup_ControlsButton)                                        \
    FIELD(CanvasGroup*, MainGroup_S2_LevelSelectGroup)                                                     \
    FIELD(RectTransform*, MainGroup_S2_LevelSelectGroup_ScrollParent)                                      \
    FIELD(std::vector<RectTransform*>, MainGroup_S2_LevelSelectGroup_ScrollParent_LevelSelect_List)        \
    FIELD(CanvasGroup*, MainGroup_S2_LevelSelectGroup_ScrollParent_LevelSelect9_StatsGroup)                \
    FIELD(Label*, MainGroup_S2_LevelSelectGroup_ScrollParent_LevelSelect9_StatsGroup_CatsCollectedText)    \
    FIELD(Label*, MainGroup_S2_LevelSelectGroup_ScrollParent_LevelSelect9_StatsGroup_CatsCollectedCount)   \
    FIELD(Button*, MainGroup_S2_LevelSelectGroup_ScrollParent_LevelSelect9_StatsGroup_InviteFriendsButton) \
    FIELD(Button*, MainGroup_S2_LevelSelectGroup_ScrollParent_LevelSelect9_StatsGroup_JoinDiscordButton)   \
    FIELD(Button*, MainGroup_S2_LevelSelectGroup_ScrollParent_LevelSelect9_StatsGroup_MoreGamesButton)     \
    FIELD(Button*, MainGroup_S2_LevelSelectGroup_ScrollParent_LevelSelect9_StatsGroup_CreditsButton)       \
    FIELD(Button*,                                                                                         \
          MainGroup_S2_LevelSelectGroup_ScrollParent_LevelSelect9_StatsGroup_SavedCatsInfo_FindOutMore)    \
    FIELD(CanvasGroup*, MainGroup_S2_LevelSelectGroup_ScrollParent_LevelSelect9_CreditsGroup)              \
    FIELD(Button*, MainGroup_S2_LevelSelectGroup_ScrollParent_LevelSelect9_CreditsGroup_BackToStats)       \
    FIELD(std::vector<Label*>,                                                                             \
          MainGroup_S2_LevelSelectGroup_ScrollParent_LevelSelect9_CreditsGroup_CreditsParent_Credits_List) \
    FIELD(Button*, MainGroup_S2_LevelSelectGroup_ScrollParent_LevelSelect9_CreditsGroup_ZelmLogo)          \
    FIELD(CanvasGroup*, MainGroup_S2_LevelSelectGroup_ScrollParent_LevelSelect9_SteamStatsGroup)           \
    FIELD(Label*,                                                                                          \
          MainGroup_S2_LevelSelectGroup_ScrollParent_LevelSelect9_SteamStatsGroup_CatsCollectedCount)      \
    FIELD(Image*, MainGroup_S2_LevelSelectGroup_CurrentPoint)                                              \
    FIELD(RectTransform*, MainGroup_S2_LevelSelectGroup_TimelinePoints)                                    \
    FIELD(std::vector<Label*>, MainGroup_S2_LevelSelectGroup_TimelinePoints_Year_List)                     \
    FIELD(std::vector<Image*>, MainGroup_S2_LevelSelectGroup_TimelinePoints_TimelinePoint_List)            \
    FIELD(RectTransform*, MainGroup_S2_LevelSelectGroup_SteamTimelinePoints)                               \
    FIELD(std::vector<Button*>, MainGroup_S2_LevelSelectGroup_SteamTimelinePoints_ThemeButton_List)        \
    FIELD(Image*, MainGroup_S2_LevelSelectGroup_SteamTimelinePoints_ThemeButton1_SelectedThemeIcon)        \
    FIELD(Image*, MainGroup_S2_LevelSelectGroup_SwipeTutorialIcon)                                         \
    FIELD(CanvasGroup*, MainGroup_S2_SettingsGroup)                                                        \
    FIELD(RectTransform*, MainGroup_S2_SettingsGroup_SA2)                                                  \
    FIELD(Image*, MainGroup_S2_SettingsGroup_SA2_QualityButton)                                            \
    FIELD(Label*, MainGroup_S2_SettingsGroup_SA2_QualityButton_QualityButtonText)                          \
    FIELD(Button*, MainGroup_S2_SettingsGroup_SA2_QualityButton_QualityRight)                              \
    FIELD(Button*, MainGroup_S2_SettingsGroup_SA2_QualityButton_QualityLeft)                               \
    FIELD(Image*, MainGroup_S2_SettingsGroup_SA2_FullscreenButton)                                         \
    FIELD(Image*, MainGroup_S2_SettingsGroup_SA2_ResolutionButton)                                         \
    FIELD(Button*, MainGroup_S2_SettingsGroup_SA2_MusicButton)                                             \
    FIELD(Label*, MainGroup_S2_SettingsGroup_SA2_MusicButton_MusicButtonText)                              \
    FIELD(Button*, MainGroup_S2_SettingsGroup_SA2_SoundsButton)                                            \
    FIELD(Label*, MainGroup_S2_SettingsGroup_SA2_SoundsButton_SoundsButtonText)                            \
    FIELD(Image*, MainGroup_S2_SettingsGroup_SA2_MusicSliderButton)                                        \
    FIELD(Image*, MainGroup_S2_SettingsGroup_SA2_SoundsSliderButton)                                       \
    FIELD(Button*, MainGroup_S2_SettingsGroup_SA2_HapticButton)                                            \
    FIELD(Label*, MainGroup_S2_SettingsGroup_SA2_HapticButton_HapticText)                                  \
    FIELD(Button*, MainGroup_S2_SettingsGroup_SA2_RateNowButton)                                           \
    FIELD(Button*, MainGroup_S2_SettingsGroup_SA2_PlayGamesButton)                                         \
    FIELD(Label*, MainGroup_S2_SettingsGroup_SA2_PlayGamesButton_SignInText)                               \
    FIELD(Label*, MainGroup_S2_SettingsGroup_SA2_PlayGamesButton_SignOutText)                              \
    FIELD(Image*, MainGroup_S2_SettingsGroup_SA2_LocalizationButton)                                       \
    FIELD(Label*, MainGroup_S2_SettingsGroup_SA2_LocalizationButton_CurrentLanguageLabel)                  \
    FIELD(Button*, MainGroup_S2_SettingsGroup_SA2_LocalizationButton_LanguageRight)                        \
    FIELD(Button*, MainGroup_S2_SettingsGroup_SA2_LocalizationButton_LanguageLeft)                         \
    FIELD(Button*, MainGroup_S2_SettingsGroup_SA2_KidsModeButton)                                          \
    FIELD(Label*, MainGroup_S2_SettingsGroup_SA2_KidsModeButton_KidsModeText)                              \
    FIELD(Label*, MainGroup_S2_SettingsGroup_SA2_Version)                                                  \
    FIELD(RectTransform*, MainGroup_S2_Homecoming)                                                         \
    FIELD(CanvasGroup*, MainGroup_S2_StartScreen)                                                          \
    FIELD(Button*, MainGroup_S2_StartScreen_ContinueButton)                                                \
    FIELD(CanvasGroup*, MainGroup_S2_ControlsGroup)                                                        \
    FIELD(Button*, MainGroup_S2_ContinueRestartBackground)                                                 \
    FIELD(Button*, MainGroup_S2_ContinueRestartBackground_RestartButton)                                   \
    FIELD(Button*, MainGroup_S2_ContinueRestartBackground_ContinueButton)                                  \
    FIELD(Button*, MainGroup_S2_ContinueRestartBackground_ExitContinueOrRestart)                           \
    FIELD(Image*, MainGroup_S2_PopupBackground)                                                            \
    FIELD(RectTransform*, MainGroup_S2_PopupBackground_NewContent)                                         \
    FIELD(Button*, MainGroup_S2_PopupBackground_NewContent_Banner)                                         \
    FIELD(Button*, MainGroup_S2_PopupBackground_NewContent_SkipButton)                                     \
    FIELD(RectTransform*, MainGroup_S2_PopupBackground_KidsModeWarning)                                    \
    FIELD(Button*, MainGroup_S2_PopupBackground_KidsModeWarning_ContinueKidsButton)                        \
    FIELD(Button*, MainGroup_S2_PopupBackground_KidsModeWarning_CancelKidsButton)                          \
    FIELD(Image*, Fade)                                                                                    \
    FIELD(Button*, ExitGameButton)                                                                         \
    FIELD(Image*, PostcardBack)                                                                            \
    FIELD(RawImage*, PostcardBack_Postcard)

namespace tambrel {

/// The hub's menu: the level select, the settings, their dialogs and the postcard's close-up.
class MenuUI : public ZelmUIComponent {
public:
    Canvas* root = nullptr;
    MENU_UI_FIELDS(DECLARE_CANVAS_FIELD)
    bool isInitialized = false;

    /// Once: finds the fields, and has `ZelmUI` listen to every button of the canvas.
    void init();
    void awake() override { init(); }
};

}  // namespace tambrel
