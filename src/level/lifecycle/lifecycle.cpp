/*
 * Handles the life of a level apart from start() and the frame itself: awake(), late updates,
 * pause, focus, quitting and destruction. awake() loads the save and sets what start() builds on,
 * such as the level's id and order. Losing focus, pausing and quitting all save the progress, and
 * onDestroy() stops the sound and detaches the buttons.
 */
#include <charconv>

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "level/level.h"
#include "level/progress/reports.h"
#include "level/touch/pixel_perfect.h"
#include "services/social_platform.h"
#include "state/player_save_temp.h"
#include "zelm/zelm_ui.h"

namespace tambrel {
namespace {

// "Level12" gives 12. A name without digits at its end leaves an empty view, and a number too
// large for int is rejected by from_chars; both give 0. For a name of digits alone, npos + 1 wraps
// to 0 and nothing is cut off.
int trailingNumber(std::string_view name) {
    name.remove_prefix(name.find_last_not_of("0123456789") + 1);
    int number = 0;
    std::from_chars(name.data(), name.data() + name.size(), number);
    return number;
}

void captureLog(std::string& log, const LogMessage& message) {
    // Messages that mention this word are kept out of the log altogether.
    if (message.text.find("VersionHandler") != std::string::npos) return;

    log += message.type == LogType::Exception ? message.text + "\n"
                                              : std::string(nameOf(message.type)) + ": " + message.text;
    log += message.stackTrace + "\n";
}

// The flag is added as a word: "onApplicationPause" with true is logged as "onApplicationPause
// True" between the bars. Without a flag the name stands alone.
void logEvent(std::string event, std::optional<bool> flag = {}) {
    if (flag) event += *flag ? " True" : " False";
    Log::info("============ " + event + " =================");
}

}  // namespace

// Handed to Localization::init. The size is written out, so a new language needs the number raised
// too; too high a number would compile and leave zero-valued entries at the end.
const std::array<SystemLanguage, 14> Level::supportedLanguages{
    SystemLanguage::English,
    SystemLanguage::Russian,
    SystemLanguage::French,
    SystemLanguage::German,
    SystemLanguage::Italian,
    SystemLanguage::Spanish,
    SystemLanguage::ChineseSimplified,
    SystemLanguage::ChineseTraditional,
    SystemLanguage::Japanese,
    SystemLanguage::Korean,
    SystemLanguage::SerboCroatian,
    SystemLanguage::Portuguese,
    SystemLanguage::Arabic,
    SystemLanguage::Indonesian,
};

Level::Level() = default;
Level::~Level() = default;

void Level::describe(Fields& fields) {
    fields("levelGO", levelGO);
    fields("shared", shared);
    fields("animationAsset", animationAsset);
    fields("backgroundMusic", backgroundMusic);
    fields.optional("rotatorMain", rotatorMain);
    fields("floorY", floorY);
    fields("timelineDotsRatio", timelineDotsRatio);
    fields("debugSolvePuzzle", debugSolvePuzzle);
    fields("debugSkipTutorial", debugSkipTutorial);
    fields("debugRemoveAllLocks", debugRemoveAllLocks);
    fields("debugRemoveCatRequirements", debugRemoveCatRequirements);
    describeCameraTuning(fields);
}

void Level::awake() {
    // Comes first, so that messages logged by the steps below are captured too.
    logListener.emplace([this](const LogMessage& message) { captureLog(log, message); });
    PlayerSave::init();
    PlayerSaveTemp::init();
    // Points at the current save and does not copy it, so settings changed through `save` are
    // changed in the save itself.
    save = &*PlayerSave::current;
    save->settings.firstRun = true;
    SocialPlatform::init();

    levelId = trailingNumber(levelGO->name);
    // Needs the save for the quality and has to come before syncSize(), which multiplies the
    // screen size by this scale.
    screenPercentage = screenScaleForQualityLevel(storedQuality());
    shared->rawImage->object()->setActive(true);
    syncSize();
    levelOrder = &shared->levelOrder;
    Reports::exploration(*this);
}

// Animations advance here, after the frame's update(), so a tween started there already moves in
// the same frame.
void Level::lateUpdate() {
    if (!hasStarted) return;

    ZelmTween::autoplay(twPlayer);
    processLateUpdate();
}

// Saves on both edges, when the application is paused and when it resumes.
void Level::onApplicationPause(bool paused) {
    logEvent("onApplicationPause", paused);
    saveProgressBase();
}

void Level::onApplicationFocus(bool hasFocus) {
    isFocus = hasFocus;
    logEvent("onApplicationFocus", hasFocus);
    if (hasFocus) {
        // The analytics clock starts again on return, so time spent away is not counted from the
        // old start.
        analyticsStartTime = Time::now();
    } else {
        saveProgressBase();
    }
}

void Level::onApplicationQuit() {
    logEvent("onApplicationQuit");
    saveProgressBase();
}

void Level::onDestroy() {
    Bus("bus:/").stopAllEvents();
    for (const Element* element : elements) {
        for (const AudioEvent* event : element->audioEvents) event->instance.release();
    }
    // The button delegates are bound to a plain pointer to this level, so they must not outlive
    // it.
    ZelmUI::reset();
}

}  // namespace tambrel
