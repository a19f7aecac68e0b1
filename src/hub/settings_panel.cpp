// The hub's settings: a column of entries that bounce in one after another.

#include "engine/platform/haptics.h"
#include "engine/render/quality.h"
#include "engine/ui/column_layout.h"
#include "hub/level6.h"
#include "level/menus/bounce.h"
#include "level/visibility.h"
#include "services/rate.h"
#include "services/social_platform.h"

namespace tambrel {
namespace {

using namespace ZelmTween;

constexpr float FADE_TIME = 0.15f;
constexpr float HALF_ENTRY_PITCH = 60;
constexpr float BOUNCE_SCALE = 1.2f;

/// Every scene's start stores the language that it loaded, so this is a supported one.
SystemLanguage languageOf(const GameSettings& settings) {
    return static_cast<SystemLanguage>(settings.language);
}

// The key and the state are looked up separately, so both halves of the label follow the current
// language.
std::string switchText(std::string_view key, const char* separator, bool on) {
    return Localization::getEntry(key) + separator + Localization::getEntry(on ? "On" : "Off");
}

}  // namespace

// Opens the panel in a fixed order: choose the entries, rebuild the column, gather the shown
// entries for the bounce, then start the fades. The bounce itself waits until the level select has
// faded out.
void Level6::settingsAnimation() {
    if (controlsGroup->alpha > 0) tweenCanvasGroupAlpha(twPlayer, controlsGroup, 0, FADE_TIME);
    show(settingsGroup);
    levelMenuState = LevelMenuState::Settings;

    const bool vibrates = save->settings.hapticFeedback && Haptics::isSupported();
    // This one table decides both what is visible and what bounces, so a hidden entry never joins
    // the bounce. The order of the rows is the order in which entries are added to it.
    const std::pair<const Component*, bool> entries[]{
        {menu->MainGroup_S2_SettingsGroup_SA2_QualityButton, true},
        {menu->MainGroup_S2_SettingsGroup_SA2_FullscreenButton, false},
        {menu->MainGroup_S2_SettingsGroup_SA2_ResolutionButton, false},
        {menu->MainGroup_S2_SettingsGroup_SA2_MusicButton, true},
        {menu->MainGroup_S2_SettingsGroup_SA2_SoundsButton, true},
        {menu->MainGroup_S2_SettingsGroup_SA2_MusicSliderButton, false},
        {menu->MainGroup_S2_SettingsGroup_SA2_SoundsSliderButton, false},
        {menu->MainGroup_S2_SettingsGroup_SA2_HapticButton, vibrates},
        {menu->MainGroup_S2_SettingsGroup_SA2_RateNowButton, true},
        {menu->MainGroup_S2_SettingsGroup_SA2_PlayGamesButton, true},
        {menu->MainGroup_S2_SettingsGroup_SA2_LocalizationButton, true},
        {menu->MainGroup_S2_SettingsGroup_SA2_KidsModeButton, true},
    };
    for (const auto& [entry, shown] : entries) show(entry, shown);
    // Without a store address the entry keeps its place in the column but can't be pressed.
    menu->MainGroup_S2_SettingsGroup_SA2_RateNowButton->interactable = !Rate::STORE_URL().empty();
    RectTransform* column = menu->MainGroup_S2_SettingsGroup_SA2;
    // Rebuilt only after every entry has been shown or hidden, and before the bounce gathers them.
    column->object()->get<ColumnLayout>()->rebuild();

    Bounce bounce;
    for (const auto& [entry, shown] : entries) {
        if (shown) bounce.add(entry->object(), menu->root->object()->position());
    }
    // Each shown entry raises the column by half a pitch, so that it stays centred whatever their
    // number: 7 entries give 420, and 8 give 480.
    column->setAnchoredPosition({0, HALF_ENTRY_PITCH * static_cast<float>(bounce.size())});

    // The bounce is captured by copy, because the local one is gone by the time the fade ends.
    tweenCanvasGroupAlpha(twPlayer, levelSelectCanvasGroup, 0, FADE_TIME,
                          [this, bounce] { bounce.play(twPlayer, BOUNCE_SCALE); });
    tweenCanvasGroupAlpha(twPlayer, settingsButtonGroup, 0, FADE_TIME);
    tweenCanvasGroupAlpha(twPlayer, settingsGroup, 1, FADE_TIME);
}

void Level6::closeSettings() {
    // Everything else waits for the panel to fade out. The level select returns only if the
    // settings were opened from there, while the settings button comes back in either case.
    tweenCanvasGroupAlpha(twPlayer, settingsGroup, 0, FADE_TIME, [this] {
        if (prevMenuState == LevelMenuState::LevelSelect) {
            tweenCanvasGroupAlpha(twPlayer, levelSelectCanvasGroup, 1, FADE_TIME);
            levelSelectAnimation();
        }
        tweenCanvasGroupAlpha(twPlayer, settingsButtonGroup, 1, FADE_TIME);
    });
}

// The pressed button is compared with each known one, and a button that matches none does nothing.
void Level6::clickSettings(const Button* button) {
    if (button == menu->MainGroup_S2_SettingsGroup_SA2_QualityButton_QualityLeft) toggleQuality(-1);
    if (button == menu->MainGroup_S2_SettingsGroup_SA2_QualityButton_QualityRight) toggleQuality(1);
    if (button == menu->MainGroup_S2_SettingsGroup_SA2_MusicButton) toggleMusic();
    if (button == menu->MainGroup_S2_SettingsGroup_SA2_SoundsButton) toggleSounds();
    if (button == menu->MainGroup_S2_SettingsGroup_SA2_HapticButton) toggleHapticFeedback();
    if (button == menu->MainGroup_S2_SettingsGroup_SA2_RateNowButton) Rate::openURL();
    if (button == menu->MainGroup_S2_SettingsGroup_SA2_PlayGamesButton) toggleSignIn();
    if (button == menu->MainGroup_S2_SettingsGroup_SA2_LocalizationButton_LanguageLeft) stepLanguage(-1);
    if (button == menu->MainGroup_S2_SettingsGroup_SA2_LocalizationButton_LanguageRight) stepLanguage(1);
    if (button == menu->MainGroup_S2_SettingsGroup_SA2_KidsModeButton) {
        // Leaving kids mode takes effect at once, but entering it only opens the warning.
        inKidsMode() ? setKidsMode(false)
                     : showPopup(menu->MainGroup_S2_PopupBackground_KidsModeWarning, true);
    }
}

void Level6::stepLanguage(int step) {
    // A signed count, so that a step of -1 stays negative in the sum below.
    const auto count = std::ssize(supportedLanguages);
    const auto found = std::ranges::find(supportedLanguages, languageOf(save->settings));
    // Adding the count before the remainder keeps the index from going negative. With 5 languages,
    // stepping back from 0 gives (0 - 1 + 5) % 5 = 4, and stepping on from 4 gives (4 + 1 + 5) % 5
    // = 0.
    changeLanguage(supportedLanguages[(found - supportedLanguages.begin() + step + count) % count]);
}

void Level6::toggleSignIn() {
    const bool signedIn = SocialPlatform::isSignedIn();
    Log::info(std::string("Is signed in: ") + (signedIn ? "True" : "False"));
    if (signedIn) {
        SocialPlatform::signOut();
        // Signing out changes the text at once, while signing in changes it only when the answer
        // arrives.
        showSignIn(false);
    } else {
        // The answer may outlast the scene.
        SocialPlatform::signIn([hub = Handle<Level6>(this)](bool success) {
            if (hub) hub->showSignIn(success);
        });
    }
}

// Exactly one of the two texts is shown. A failed sign-in passes false and so leaves the offer to
// sign in.
void Level6::showSignIn(bool signedIn) {
    show(menu->MainGroup_S2_SettingsGroup_SA2_PlayGamesButton_SignInText, !signedIn);
    show(menu->MainGroup_S2_SettingsGroup_SA2_PlayGamesButton_SignOutText, signedIn);
}

// The choice is stored and flushed before the level progress and the icons are set up again.
void Level6::setKidsMode(bool on) {
    save->settings.kidsMode = on;
    PlayerSave::flush();
    setupLevelProgress();
    showKidsModeIcons();
}

// The texts are built from the values and the language at the time of the call, so they stay as
// they are until this runs again.
void Level6::writeSettingsLabels() {
    const GameSettings& settings = save->settings;
    menu->MainGroup_S2_SettingsGroup_SA2_MusicButton_MusicButtonText->text =
        switchText("Music", ": ", settings.musicEnabled);
    menu->MainGroup_S2_SettingsGroup_SA2_SoundsButton_SoundsButtonText->text =
        switchText("Sounds", ": ", settings.soundEnabled);
    menu->MainGroup_S2_SettingsGroup_SA2_HapticButton_HapticText->text =
        switchText("Haptic", " ", settings.hapticFeedback);
    menu->MainGroup_S2_SettingsGroup_SA2_KidsModeButton_KidsModeText->text =
        switchText("KidsMode", ": ", settings.kidsMode);
    // Unlike the other labels, this one takes its value from storedQuality() and not from the
    // settings read above.
    menu->MainGroup_S2_SettingsGroup_SA2_QualityButton_QualityButtonText->text =
        Localization::getEntry(nameOf(static_cast<QualityLevel>(storedQuality())));
    menu->MainGroup_S2_SettingsGroup_SA2_LocalizationButton_CurrentLanguageLabel->text =
        Localization::getEntry(nameOf(languageOf(settings)));
}

}  // namespace tambrel
