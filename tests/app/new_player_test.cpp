#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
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

/// Tells one screen from all others.
using Spots = std::vector<std::pair<Vec2, bool (*)(Pixel)>>;

const Spots RUNNING_MACHINE{{PLAY_BUTTON, isRed}, {{0.57f, 0.67f}, isRed}};
const Spots LEVEL_SELECT{{{0.05f, 0.05f}, isTeal}, {{0.855f, 0.05f}, isOrange}, {{0.68f, 0.395f}, isPaper}};
const Spots ONE_CAT_MARKED{
    {FIRST_LEVELS_CAT_MARK, isOrange}, {{0.68f, 0.395f}, isPaper}, {{0.855f, 0.05f}, isOrange}};
const Spots SPEECH_IN_LANDSCAPE{{{0.72f, 0.12f}, isPaper}, {{0.87f, 0.21f}, isPaper}};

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

    void drag(Vec2 from, Vec2 to) const {
        constexpr int STEPS = 6;
        const std::string pause = "sleep " + std::to_string(pause_) + " ";
        std::string stroke = moveTo(from) + "mousedown 1 " + pause;
        for (int i = 0; i <= STEPS; ++i) stroke += moveTo(glm::mix(from, to, float(i) / STEPS)) + pause;
        EXPECT_TRUE(display_.xdotool(stroke + "mouseup 1"));
    }

    Condition reported(std::string event) const {
        return [this, event] { return textOf(data / "analytics.jsonl").find(event) != std::string::npos; };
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
    until("the level select", shows(LEVEL_SELECT), [&] { click(PLAY_BUTTON); });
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
    until("the cat's mark", shows(ONE_CAT_MARKED), [&] { click(PLAY_BUTTON); });
    EXPECT_EQ(close(), 0);
    EXPECT_EQ(catsSaved(), 1u);
    EXPECT_EQ(textOf(terminal), "");
}

}  // namespace
}  // namespace tambrel
