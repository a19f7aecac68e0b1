/*
 * Changes the player's settings and the display from the menus. The toggles write to
 * save->settings and flush it at once, so a change outlives a sudden exit. Full screen mode and
 * resolution go straight to Screen and are not written to the save here. A resolution is chosen in
 * two steps: changeResolution() only moves nextResolution, and applyResolution() puts it to use.
 */
#include "services/settings.h"

#include "engine/platform/application.h"
#include "engine/platform/haptics.h"
#include "engine/platform/screen.h"
#include "engine/render/quality.h"
#include "level/lifecycle/steps.h"

namespace tambrel {
namespace {

constexpr int QUALITY_LEVELS = 3;
/// Steps of ten go round from 0 to 100.
constexpr int VOLUME_CYCLE = 110;
constexpr int WINDOW_REFRESH_RATE = 60;
constexpr const char* SHARE_TEXT = "Hey, check out this game and help save real cats! ^._.^ \n ";

/// `value` may come from a damaged save, so the sum is made wide.
int stepAround(int value, int diff, int count) {
    // Adding count after the first remainder brings negative sums back into range: with a count of
    // 110, 100 + 10 gives 0, and 0 - 10 gives -10 and then 100. The result lies between 0 and
    // count - 1; count must be above zero.
    return static_cast<int>(((std::int64_t{value} + diff) % count + count) % count);
}

std::vector<Resolution> offeredResolutions() {
    std::vector<Resolution> offered = Screen::resolutions();
    if (Screen::fullScreenMode() != FullScreenMode::ExclusiveFullScreen) {
        // Outside exclusive full screen only the entries at WINDOW_REFRESH_RATE are kept. This may
        // leave the list empty, which changeResolution() checks for.
        std::erase_if(offered, [](const Resolution& r) { return r.refreshRate != WINDOW_REFRESH_RATE; });
    }
    return offered;
}

}  // namespace

void Level::toggleMusic() {
    save->settings.musicEnabled = !save->settings.musicEnabled;
    PlayerSave::flush();
}

void Level::toggleSounds() {
    save->settings.soundEnabled = !save->settings.soundEnabled;
    PlayerSave::flush();
}

void Level::toggleHapticFeedback() {
    save->settings.hapticFeedback = !save->settings.hapticFeedback;
    PlayerSave::flush();
    // Tested after the flip, so the pulse is felt only when the feedback has just been turned on.
    if (save->settings.hapticFeedback) Haptics::heavy();
}

void Level::toggleQuality(int diff) {
    // Steps from the level in force, not from the saved one, and wraps: from 2, a step of +1 gives
    // 0. The result is saved before applyQuality() runs.
    const int level = stepAround(static_cast<int>(Quality::level()), diff, QUALITY_LEVELS);
    save->settings.qualityLevel = static_cast<GraphicsQualityLevel>(level);
    Steps::applyQuality(*this);
    PlayerSave::flush();
}

void Level::toggleMusicLevel(int diff) {
    // In steps of ten the volume goes 90, 100, 0, and downward from 0 to 100.
    save->settings.musicLevel = stepAround(save->settings.musicLevel, diff, VOLUME_CYCLE);
    PlayerSave::flush();
}

void Level::toggleSoundsLevel(int diff) {
    save->settings.soundsLevel = stepAround(save->settings.soundsLevel, diff, VOLUME_CYCLE);
    PlayerSave::flush();
}

void Level::changeLanguage(SystemLanguage language) {
    save->settings.language = static_cast<int>(language);
    save->settings.customLanguage = true;
    Localization::translateCurrentScene(localizationTexts);
    changeLanguageOnLevel();
}

// A desktop has no share sheet, so the text goes to the clipboard.
Routine Level::ShareTextInAnroid() {
    isProcessing = true;
    if (!Application::isEditor()) Application::setClipboard(SHARE_TEXT + Settings::current().links.store);
    // Yields before the first test, so isProcessing stays set for at least one frame even if the
    // focus is never lost.
    do co_yield nextFrame();
    while (!isFocus);
    isProcessing = false;
}

void Level::swapFullscreenMode() {
    // Only exclusive full screen leads to a window; each other mode, a full screen window
    // included, leads to exclusive. The size stays as it is.
    const bool exclusive = Screen::fullScreenMode() == FullScreenMode::ExclusiveFullScreen;
    Screen::setResolution(Screen::width(), Screen::height(),
                          exclusive ? FullScreenMode::Windowed : FullScreenMode::ExclusiveFullScreen);
    startRoutine(refreshZoomPP());
}

void Level::changeResolution(int diff) {
    const std::vector<Resolution> offered = offeredResolutions();
    if (offered.empty()) return;
    // Goes on from the last choice if there is one, so repeated presses walk through the list
    // without touching the screen.
    const Resolution from = nextResolution.value_or(Resolution{Screen::width(), Screen::height()});
    const auto found = std::ranges::find(offered, from);
    // A size that is not in the list counts as the first entry, so a step of +1 from it picks the
    // second, if there is one.
    const int index = found == offered.end() ? 0 : static_cast<int>(found - offered.begin());
    nextResolution = offered[stepAround(index, diff, static_cast<int>(offered.size()))];
}

void Level::applyResolution() {
    // Nothing was chosen, so the screen is left alone. A choice is kept after use, and the next
    // change starts from it.
    if (!nextResolution) return;
    Screen::setResolution(nextResolution->width, nextResolution->height, Screen::fullScreenMode());
    startRoutine(refreshZoomPP());
}

std::string_view Level::getFullscreenStateText() {
    const FullScreenMode mode = Screen::fullScreenMode();
    // Both full screen modes read the same to the player; the others go by their own names.
    const bool full = mode == FullScreenMode::ExclusiveFullScreen || mode == FullScreenMode::FullScreenWindow;
    return full ? "FullScreen" : nameOf(mode);
}

}  // namespace tambrel
