#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <numeric>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/folders.h"
#include "engine/math/geometry.h"
#include "state/player_save.h"
#include "state/serialized.h"
#include "support/virtual_display.h"

namespace tambrel {
namespace {

namespace fs = std::filesystem;

// Small, so that frames are cheap.
constexpr Vec2i PORTRAIT{324, 576};
constexpr Vec2i LANDSCAPE{640, 360};
constexpr std::chrono::minutes PATIENCE{3};
/// How long a slow machine may take to answer a click with the next screen.
constexpr std::chrono::seconds ANSWER_TIME{5};

// Places in the portrait window, in shares of it from the top left.
constexpr Vec2 FLOOR_LEFT{0.05f, 0.78f};
constexpr Vec2 FLOOR_RIGHT{0.95f, 0.78f};
constexpr Vec2 LEVER_PANEL{0.5f, 0.74f};
constexpr Vec2 LEVER_UP{0.745f, 0.435f};
constexpr Vec2 LEVER_DOWN{0.745f, 0.73f};
constexpr Vec2 BATTERY{0.355f, 0.575f};
constexpr Vec2 BACK_BUTTON{0.097f, 0.908f};
constexpr Vec2 SLOT_FROM_AFAR{0.34f, 0.75f};
constexpr Vec2 FIRST_ITEM{0.9f, 0.908f};
constexpr Vec2 SLOT{0.5f, 0.54f};
constexpr Vec2 PLAY_BUTTON{0.502f, 0.712f};
constexpr Vec2 FIRST_LEVELS_CAT_MARK{0.29f, 0.438f};
constexpr Vec2 CAT_FROM_AFAR{0.646f, 0.79f};
constexpr Vec2 CAT{0.5f, 0.62f};

constexpr Vec2 MENU_BUTTON{0.9f, 0.045f};
constexpr Vec2 SETTINGS_BUTTON{0.9f, 0.05f};
constexpr Vec2 MAIN_MENU_BUTTON{0.5f, 0.84f};
constexpr Vec2 SETTINGS_BACK{0.09f, 0.06f};
constexpr Vec2 LANGUAGE_LEFT{0.19f, 0.686f};
constexpr Vec2 LANGUAGE_RIGHT{0.81f, 0.686f};
constexpr Vec2 CONTINUE_BUTTON{0.49f, 0.525f};
constexpr Vec2 PAGE_LEFT{0.15f, 0.6f};
constexpr Vec2 PAGE_RIGHT{0.85f, 0.6f};
constexpr Vec2 CURRENT_PAGE_MARK{0.5f, 0.903f};

// In the first level, from its start and in the close-up of the shuttered window.
constexpr Vec2 SHUTTERED_WINDOW{0.432f, 0.555f};
constexpr Vec2 LEFT_SHUTTER{0.45f, 0.45f};
constexpr Vec2 LEFT_SHUTTER_OPEN{0.12f, 0.5f};
constexpr Vec2 RIGHT_SHUTTER{0.55f, 0.45f};
constexpr Vec2 RIGHT_SHUTTER_OPEN{0.88f, 0.5f};
constexpr Vec2 KEY{0.495f, 0.44f};

// Where the name of a page's first level is written, clear of its picture and postcards.
constexpr float NAME_TOP = 0.38f;
constexpr float NAME_BOTTOM = 0.415f;
constexpr float NAME_LEFT = 0.23f;
constexpr float NAME_RIGHT = 0.72f;

Vec2 levelButton(int row) {
    return {0.6f, 0.405f + 0.1215f * static_cast<float>(row - 1)};
}

bool isRed(Pixel pixel) {
    return pixel.r > 180 && pixel.g < 110 && pixel.b < 90;
}

bool isOrange(Pixel pixel) {
    return pixel.r > 200 && pixel.g > 110 && pixel.b < 110;
}

bool isTeal(Pixel pixel) {
    return pixel.r < 100 && pixel.g > 140 && pixel.b > 160;
}

bool isPaper(Pixel pixel) {
    return pixel.r > 248 && pixel.g > 235 && pixel.b > 205;
}

bool isGold(Pixel pixel) {
    return pixel.r > 180 && pixel.g > 130 && pixel.g < 190 && pixel.b < 90;
}

bool isGreen(Pixel pixel) {
    return pixel.r < 140 && pixel.g > 160 && pixel.b < 110;
}

bool isInk(Pixel pixel) {
    return pixel.r < 140 && pixel.g < 110 && pixel.b < 90;
}

/// Tells one screen from all others.
using Spots = std::vector<std::pair<Vec2, bool (*)(Pixel)>>;

const Spots RUNNING_MACHINE{{PLAY_BUTTON, isRed}, {{0.57f, 0.67f}, isRed}};
const Spots LEVEL_SELECT{{{0.05f, 0.05f}, isTeal}, {{0.855f, 0.05f}, isOrange}, {{0.68f, 0.395f}, isPaper}};
const Spots ONE_CAT_MARKED{
    {FIRST_LEVELS_CAT_MARK, isOrange}, {{0.68f, 0.395f}, isPaper}, {{0.855f, 0.05f}, isOrange}};
const Spots SPEECH_IN_LANDSCAPE{{{0.72f, 0.12f}, isPaper}, {{0.87f, 0.21f}, isPaper}};
// Any page of it.
const Spots A_LEVEL_SELECT{{{0.05f, 0.05f}, isTeal}, {{0.855f, 0.05f}, isOrange}, {{0.555f, 0.49f}, isPaper}};
const Spots HUB_SETTINGS{{{0.05f, 0.05f}, isTeal}, {{0.176f, 0.698f}, isTeal}, {{0.769f, 0.698f}, isTeal}};
const Spots PAUSE_MENU{{{0.05f, 0.05f}, isTeal}, {{0.5f, 0.64f}, isGreen}};
const Spots PAUSE_SETTINGS{{{0.05f, 0.05f}, isTeal}, {{0.167f, 0.385f}, isTeal}, {{0.824f, 0.385f}, isTeal}};
const Spots CONTINUE_OR_RESTART{{CONTINUE_BUTTON, isGreen}};
const Spots SHUTTERS_CLOSED{{{0.35f, 0.45f}, isRed}, {{0.65f, 0.45f}, isRed}};
const Spots SHUTTERS_OPEN{{{0.15f, 0.45f}, isRed}, {{0.85f, 0.45f}, isRed}};
const Spots KEY_IN_HAND{{{0.87f, 0.896f}, isGold}};
const Spots BACK_SHOWN{{BACK_BUTTON, isTeal}};
const Spots LEVEL_SHOWN{{MENU_BUTTON, isOrange}};

constexpr int GERMAN = 15;
constexpr int ARABIC = 1;
/// Steps of the language arrows from English, in the settings' order.
constexpr int ENGLISH_TO_GERMAN = 3;
constexpr int GERMAN_TO_ARABIC = -5;

/// A page of the level select, told by the colour of its mark on the timeline.
struct Era {
    int page;
    Pixel mark;
};

constexpr Era EGYPT{0, {0xf2, 0xb5, 0x44, 255}};
constexpr Era GREECE{1, {0x4f, 0x9b, 0xe8, 255}};
constexpr Era GERMANY{2, {0x6c, 0xb9, 0x4a, 255}};
constexpr Era WILD_WEST{3, {0xe0, 0x7a, 0x4f, 255}};
constexpr Era NEW_YORK{4, {0x8f, 0x8f, 0xe0, 255}};
constexpr Era TOKYO{5, {0xf2, 0x8c, 0xb0, 255}};
constexpr Era ATLANTIS{6, {0x35, 0xc4, 0xc4, 255}};
constexpr Era SEASONS{7, {0xb5, 0xd2, 0x4f, 255}};
constexpr std::array ERAS{EGYPT, GREECE, GERMANY, WILD_WEST, NEW_YORK, TOKYO, ATLANTIS, SEASONS};

bool isLike(Pixel pixel, Pixel wanted) {
    const glm::ivec3 difference = glm::ivec3(pixel) - glm::ivec3(wanted);
    return std::abs(difference.r) + std::abs(difference.g) + std::abs(difference.b) < 30;
}

/// The first and last columns of ink in a band of a window at the top left of the picture, in shares of the
/// window's width.
std::pair<float, float> inkBetween(const Bitmap& picture, Vec2i window, Vec2 from, Vec2 to) {
    float first = 1, last = 0;
    for (int y = int(from.y * window.y); y < int(to.y * window.y); ++y) {
        for (int x = int(from.x * window.x); x < int(to.x * window.x); ++x) {
            if (!isInk(picture.at(x, picture.height - 1 - y))) continue;
            first = std::min(first, float(x) / window.x);
            last = std::max(last, float(x) / window.x);
        }
    }
    return {first, last};
}

/// Every cat of a level.
std::vector<int> allCats() {
    std::vector<int> cats(10);
    std::iota(cats.begin(), cats.end(), 1);
    return cats;
}

/// A player past the lesson: the tutorial done, and the first level's three cats of it freed.
PlayerSave pastTheLesson() {
    PlayerSave save;
    save.settings.askedForRating = true;
    save.progress.finishedTutorial = save.progress.levelSelectIntro = save.progress.shownSwipeTutorial = true;
    save.progress.useProgressSystem = ProgressSystemCheck::Use;
    save.progress.lastPlayedLevel = 8;
    save.progress.levels.push_back({.id = 8, .cats = {1, 6, 8}, .version = 1});
    return save;
}

/// A player far along, who freed every cat of the first three levels of each of the seven packs. That opens
/// every lock by the cats saved; nothing is unlocked by a switch.
PlayerSave farAlong() {
    PlayerSave save = pastTheLesson();
    save.progress.levels.clear();
    for (const int id : {8, 10, 15, 5, 13, 18, 4, 11, 17, 7, 12, 16, 2, 3, 14, 1, 9, 19, 26, 27, 28}) {
        save.progress.levels.push_back({.id = id, .cats = allCats(), .version = 1});
    }
    save.progress.lastPlayedLevel = 28;
    return save;
}

std::string textOf(const fs::path& file) {
    return std::string(asText(Files::read(file).value_or(Bytes{})));
}

/// The installed program, on a machine without a sound card. Only its files and its pictures are looked at.
class NewPlayer : public testing::Test {
protected:
    using Condition = std::function<bool()>;

    NewPlayer() {
        const std::string install = INSTALL_COMMAND " --prefix '" + home.string() + "' >/dev/null";
        if (std::system(install.c_str()) != 0) throw std::runtime_error("the game cannot be installed");
        ::setenv("XDG_DATA_HOME", home.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", home.c_str(), 1);
        ::setenv("ALSOFT_DRIVERS", "alsa", 1);
        ::setenv("ALSA_CONFIG_PATH", (home / "none").c_str(), 1);
    }

    ~NewPlayer() override {
        if (game_ != 0 && ::kill(game_, SIGKILL) == 0) ::waitpid(game_, nullptr, 0);
    }

    /// Written as the game writes it.
    void startFrom(const PlayerSave& save) {
        fs::create_directories(data);
        SerializedPlayerSave::write(save, data / PlayerSave::SAVE_FILE_NAME);
        start();
    }

    void start() {
        const fs::path program = home / "bin/tambrel";
        game_ = ::fork();
        if (game_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            const int output = ::open(terminal.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
            ::dup2(output, STDOUT_FILENO);
            ::dup2(output, STDERR_FILENO);
            if (::chdir("/") == 0) ::execl(program.c_str(), "tambrel", nullptr);
            ::_exit(EXIT_FAILURE);
        }
        until("a window", [&] { return resize(PORTRAIT); });
    }

    /// Gives the program's exit status.
    int close() {
        int status = 0;
        ::kill(game_, SIGTERM);
        ::waitpid(std::exchange(game_, 0), &status, 0);
        return status;
    }

    bool resize(Vec2i size) const {
        return display_.xdotool("search --onlyvisible --name '^Tambrel$' windowmove 0 0 windowsize " +
                                std::to_string(size.x) + " " + std::to_string(size.y));
    }

    /// Tries again and again, as a person would, and more slowly each time in case the frames are slow.
    void until(const std::string& what, const Condition& isDone, const std::function<void()>& attempt = {}) {
        const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
        for (pause_ = 0.05f; !isDone(); pause_ = std::min(1.5f * pause_, 1.0f)) {
            if (::waitpid(game_, nullptr, WNOHANG) != 0) {
                game_ = 0;
                throw std::runtime_error("the game ended before " + what + "\n" + textOf(terminal));
            }
            if (std::chrono::steady_clock::now() > deadline) {
                display_.photograph("new-player");
                throw std::runtime_error("no sign of " + what + "; see " +
                                         picturePath("new-player").string());
            }
            if (attempt) attempt();
            std::this_thread::sleep_for(std::chrono::duration<float>(0.3f + pause_));
        }
    }

    void click(Vec2 place) const { EXPECT_TRUE(display_.xdotool(moveTo(place) + "click 1")); }

    /// Clicks a button that a second click would undo, such as one whose place the next screen gives to
    /// another, and looks for its answer a while before anything else is tried.
    void press(Vec2 place, const Condition& answered) const {
        click(place);
        const auto deadline = std::chrono::steady_clock::now() + ANSWER_TIME;
        while (!answered() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }

    void drag(Vec2 from, Vec2 to) const {
        constexpr int STEPS = 6;
        const std::string pause = "sleep " + std::to_string(pause_) + " ";
        std::string stroke = moveTo(from) + "mousedown 1 " + pause;
        for (int i = 0; i <= STEPS; ++i) stroke += moveTo(glm::mix(from, to, float(i) / STEPS)) + pause;
        EXPECT_TRUE(display_.xdotool(stroke + "mouseup 1"));
    }

    /// A quick swipe, which the timeline takes as a fling however slow the frames are.
    void flick(Vec2 from, Vec2 to) const {
        constexpr int STEPS = 6;
        std::string stroke = moveTo(from) + "mousedown 1 sleep 0.05 ";
        for (int i = 1; i <= STEPS; ++i)
            stroke += moveTo(glm::mix(from, to, float(i) / STEPS)) + "sleep 0.03 ";
        EXPECT_TRUE(display_.xdotool(stroke + "mouseup 1"));
    }

    Condition reported(std::string event) const {
        return [this, event] { return textOf(data / "analytics.jsonl").find(event) != std::string::npos; };
    }

    /// Once more than so far.
    Condition starts(const std::string& levelName) const {
        const std::string event = R"("level":")" + levelName + R"(","status":"LevelStart")";
        const auto timesStarted = [this, event] {
            const std::string analytics = textOf(data / "analytics.jsonl");
            std::size_t count = 0;
            for (auto at = analytics.find(event); at != std::string::npos; at = analytics.find(event, at + 1))
                ++count;
            return count;
        };
        return [timesStarted, before = timesStarted()] { return timesStarted() > before; };
    }

    Bitmap photograph(const std::string& name) const { return display_.photograph(name); }

    /// The era whose page the timeline rests on, if any.
    std::optional<Era> shownPage() const {
        const Bitmap picture = display_.photograph("new-player");
        const Vec2i point(CURRENT_PAGE_MARK * Vec2(PORTRAIT));
        const Pixel mark = picture.at(point.x, picture.height - 1 - point.y);
        for (const Era& era : ERAS) {
            if (isLike(mark, era.mark)) return era;
        }
        return std::nullopt;
    }

    Condition onPage(Era era) const {
        return [=, this] {
            const std::optional<Era> shown = shownPage();
            return shown && shown->page == era.page;
        };
    }

    /// Swipes the timeline a page a swipe towards an era's page, and back if slow frames let a swipe go too
    /// far, as a person would; while it is still moving, waits.
    void turnPages(Era to) {
        until("the page of " + std::to_string(to.page), onPage(to), [&] {
            const std::optional<Era> shown = shownPage();
            if (!shown) return;
            shown->page < to.page ? flick(PAGE_RIGHT, PAGE_LEFT) : flick(PAGE_LEFT, PAGE_RIGHT);
        });
    }

    void openLevelSelect() {
        until("the play button", shows(RUNNING_MACHINE));
        until("the level select", shows(A_LEVEL_SELECT), [&] { pressPlay(A_LEVEL_SELECT); });
    }

    /// A touch on the machine while the camera still comes round may fly to a close-up instead, as it would
    /// for a person, who then steps back.
    void pressPlay(const Spots& levelSelect) {
        press(shows(BACK_SHOWN)() ? BACK_BUTTON : PLAY_BUTTON, shows(levelSelect));
    }

    /// From a level, by its menu. A touch that flew to a close-up is undone first.
    void returnToLevelSelect() {
        until("the pause menu", shows(PAUSE_MENU),
              [&] { press(shows(BACK_SHOWN)() ? BACK_BUTTON : MENU_BUTTON, shows(PAUSE_MENU)); });
        until("the level's settings", shows(PAUSE_SETTINGS),
              [&] { press(SETTINGS_BUTTON, shows(PAUSE_SETTINGS)); });
        until("the level select", shows(A_LEVEL_SELECT),
              [&] { press(MAIN_MENU_BUTTON, shows(A_LEVEL_SELECT)); });
    }

    /// Steps the language arrows of the level select's settings, and goes back to the level select.
    void stepLanguage(int steps) {
        until("the settings", shows(HUB_SETTINGS), [&] { press(SETTINGS_BUTTON, shows(HUB_SETTINGS)); });
        for (int i = 0; i < std::abs(steps); ++i) {
            click(steps > 0 ? LANGUAGE_RIGHT : LANGUAGE_LEFT);
            std::this_thread::sleep_for(std::chrono::milliseconds(600));
        }
        until("the level select", shows(A_LEVEL_SELECT),
              [&] { press(SETTINGS_BACK, shows(A_LEVEL_SELECT)); });
    }

    /// Where the first level's name is written on the page in view, kept as a picture of that name.
    std::pair<float, float> firstLevelsName(const std::string& picture) const {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        return inkBetween(photograph(picture), PORTRAIT, {NAME_LEFT, NAME_TOP}, {NAME_RIGHT, NAME_BOTTOM});
    }

    Condition shows(const Spots& spots, Vec2i window = PORTRAIT) const {
        return [=, this] {
            const Bitmap picture = display_.photograph("new-player");
            return std::ranges::all_of(spots, [&](const auto& spot) {
                const Vec2i point(spot.first * Vec2(window));
                return spot.second(picture.at(point.x, picture.height - 1 - point.y));
            });
        };
    }

    GameProgress progress() const {
        return SerializedPlayerSave::read(data / PlayerSave::SAVE_FILE_NAME).value().progress;
    }

    GameSettings settings() const {
        return SerializedPlayerSave::read(data / PlayerSave::SAVE_FILE_NAME).value().settings;
    }

    std::size_t catsSaved() const {
        const GameProgress saved = progress();
        const LevelProgress* level = findLevel(saved.levels, 8);
        return level ? level->cats.size() : 0;
    }

    const ScratchFolders folders;
    const fs::path home = folders.root();
    const fs::path data = home / "tambrel";
    const fs::path terminal = home / "terminal";

private:
    static std::string moveTo(Vec2 place) {
        const Vec2i point(place * Vec2(PORTRAIT));
        return "mousemove " + std::to_string(point.x) + " " + std::to_string(point.y) + " ";
    }

    VirtualDisplay display_{LANDSCAPE.x, LANDSCAPE.x};
    pid_t game_ = 0;
    float pause_ = 0;
};

TEST_F(NewPlayer, StartsTheMachineFreesACatAndFindsItSavedTheNextTime) {
    start();
    until("the first lesson", reported("Swipe1"), [&] { click(FLOOR_LEFT); });
    until("the machine's side", reported("ZoomIn2"), [&] { drag(FLOOR_RIGHT, FLOOR_LEFT); });
    until("the lever", reported("DragSlider"), [&] { click(LEVER_PANEL); });
    until("the open hatch", reported("TakeItem"), [&] { drag(LEVER_UP, LEVER_DOWN); });
    until("the battery", reported("ZoomOut2"), [&] { click(BATTERY); });
    until("the step back", reported("Swipe3"), [&] { click(BACK_BUTTON); });
    until("the machine's front", reported("ZoomIn3"), [&] { drag(FLOOR_LEFT, FLOOR_RIGHT); });
    until("the slot", reported("PlaceItem"), [&] { click(SLOT_FROM_AFAR); });
    until(
        "the running machine", [&] { return progress().finishedTutorial; }, [&] { drag(FIRST_ITEM, SLOT); });
    until("the play button", shows(RUNNING_MACHINE));
    until("the level select", shows(LEVEL_SELECT), [&] { pressPlay(LEVEL_SELECT); });
    until("the first level", reported("LevelStart"), [&] { click(FIRST_LEVELS_CAT_MARK); });
    until(
        "the first cat", [&] { return catsSaved() == 1; },
        [&] {
            click(CAT_FROM_AFAR);
            click(CAT);
        });

    ASSERT_TRUE(resize(LANDSCAPE));
    until("the professor's speech at the new right edge", shows(SPEECH_IN_LANDSCAPE, LANDSCAPE));
    EXPECT_EQ(close(), 0);

    start();
    until("the play button", shows(RUNNING_MACHINE));
    until("the cat's mark", shows(ONE_CAT_MARKED), [&] { pressPlay(ONE_CAT_MARKED); });
    EXPECT_EQ(close(), 0);
    EXPECT_EQ(catsSaved(), 1u);
    EXPECT_EQ(textOf(terminal), "");
}

// The key is taken before the window closes: a take is what the level is kept as, and the lock that the key
// opens is still to come.
TEST_F(NewPlayer, ContinuesAPuzzleWhereItWasAfterTheWindowClosed) {
    startFrom(pastTheLesson());
    openLevelSelect();
    until("the question whether to continue", shows(CONTINUE_OR_RESTART), [&] { click(levelButton(1)); });
    until("the first level", starts("The Domed House"), [&] { click(CONTINUE_BUTTON); });
    until("the shuttered window", shows(SHUTTERS_CLOSED), [&] { click(SHUTTERED_WINDOW); });
    until("the open shutters", shows(SHUTTERS_OPEN), [&] {
        drag(LEFT_SHUTTER, LEFT_SHUTTER_OPEN);
        drag(RIGHT_SHUTTER, RIGHT_SHUTTER_OPEN);
    });
    until("the key in hand", shows(KEY_IN_HAND), [&] { click(KEY); });
    EXPECT_EQ(close(), 0);

    start();
    openLevelSelect();
    until("the question whether to continue", shows(CONTINUE_OR_RESTART), [&] { click(levelButton(1)); });
    until("the first level again", starts("The Domed House"), [&] { click(CONTINUE_BUTTON); });
    until("the window open as it was", shows(SHUTTERS_OPEN));
    EXPECT_TRUE(shows(KEY_IN_HAND)());
    EXPECT_EQ(close(), 0);
    EXPECT_EQ(catsSaved(), 3u);
    EXPECT_EQ(textOf(terminal), "");
}

TEST_F(NewPlayer, ReadsTheLevelSelectInGermanFromTheLeftAndInArabicFromTheRight) {
    startFrom(farAlong());
    openLevelSelect();
    stepLanguage(ENGLISH_TO_GERMAN);
    const auto [germanStart, germanEnd] = firstLevelsName("level-select-german");
    EXPECT_EQ(close(), 0);
    EXPECT_EQ(settings().language, GERMAN);

    start();
    openLevelSelect();
    stepLanguage(GERMAN_TO_ARABIC);
    const auto [arabicStart, arabicEnd] = firstLevelsName("level-select-arabic");
    EXPECT_EQ(close(), 0);
    EXPECT_EQ(settings().language, ARABIC);

    // The name of the German page fills its line from the left. The Arabic one, which is shorter than its
    // line, keeps to the right end of it.
    EXPECT_LT(germanStart, NAME_LEFT + 0.04f);
    EXPECT_GT(germanEnd, NAME_RIGHT - 0.06f);
    EXPECT_GT(arabicStart, NAME_LEFT + 0.1f);
    EXPECT_GT(arabicEnd, NAME_RIGHT - 0.04f);
    EXPECT_EQ(textOf(terminal), "");
}

TEST_F(NewPlayer, EntersALevelOfEveryEraFromTheTimeline) {
    struct Visit {
        Era era;
        std::string name;
    };
    const Visit lastLevels[]{{ATLANTIS, "The Trident Tower"}, {SEASONS, "The Summer Beach"},
                             {TOKYO, "The Bayside Factory"},  {NEW_YORK, "The Skyscraper"},
                             {WILD_WEST, "The Old Mine"},     {GERMANY, "The Village Smithy"},
                             {GREECE, "The Lighthouse"},      {EGYPT, "Temple of Two Obelisks"}};

    startFrom(farAlong());
    openLevelSelect();
    for (const Visit& visit : lastLevels) {
        turnPages(visit.era);
        until(visit.name, starts(visit.name), [&] { click(levelButton(4)); });
        until(visit.name + "'s menu button", shows(LEVEL_SHOWN));
        photograph("era-" + std::to_string(visit.era.page));
        returnToLevelSelect();
    }
    EXPECT_EQ(close(), 0);
    EXPECT_EQ(textOf(terminal), "");
}

}  // namespace
}  // namespace tambrel
