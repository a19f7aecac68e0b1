/*
 * Turns the command line into a call of one command. `CommandLine` registers the subcommands,
 * whose options write into its fields and whose callbacks pass those fields on. As exactly one
 * subcommand runs, several can share a field without disturbing each other. `main` first lets the
 * graphics code claim the process as a pipeline worker, then parses, and maps exceptions to exit
 * codes.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "dev/bench.h"
#include "dev/commands.h"
#include "engine/render/graphics.h"

namespace {

using namespace tambrel;
using namespace tambrel::dev;

// Each command keeps what it parses into, and runs when the parse is complete.
class CommandLine : public CLI::App {
public:
    CommandLine()
        : CLI::App("Plays, checks and pictures levels, always in a scratch data folder.", "tambrel-dev") {
        // Exactly one subcommand must be given. The fields already have their initial values in
        // this body, which is why `capture_default_str` can show them in the help. The options and
        // callbacks refer to this object, so it has to stay where it is until the parse is over.
        require_subcommand(1);
        addLook();
        addPlay();
        addJourney();
        addMonkey();
        addBake();
        addPipelines();
        addShots();
        addOpen();
        addBench();
    }

private:
    // The id is the first positional argument, ahead of those the caller adds: `look 6 sides.png`
    // sets the level to 6 and the file to `sides.png`. The command is returned for its further
    // options and its callback.
    CLI::App* addLevelCommand(const std::string& name, const std::string& description) {
        CLI::App* command = add_subcommand(name, description);
        command->add_option("id", game_.levelId, "The level; the hub is 6")->required();
        addSeed(command);
        return command;
    }

    void addSeed(CLI::App* command) {
        command->add_option("--seed", game_.seed, "Of the random starts")->capture_default_str();
    }

    void addPictureOptions(CLI::App* command) {
        // The names must be spelt exactly as here: "low" is turned into its level, and "Low" is
        // refused during the parse.
        const std::map<std::string, GraphicsQualityLevel> qualities{{"low", GraphicsQualityLevel::Low},
                                                                    {"medium", GraphicsQualityLevel::Medium},
                                                                    {"high", GraphicsQualityLevel::High}};
        command->add_flag("--kids", game_.kids, "In kids mode");
        command->add_option("--quality", game_.quality, "low, medium or high")
            ->transform(CLI::CheckedTransformer(qualities).description(""));

        // Built from the level's own list, so a language added there is accepted here under the
        // name that `nameOf` gives it.
        std::map<std::string, SystemLanguage> languages;
        for (const SystemLanguage language : Level::supportedLanguages)
            languages[nameOf(language)] = language;
        command->add_option("--language", game_.language, "The device's, such as German")
            ->transform(CLI::CheckedTransformer(languages).description(""));
    }

    void addSize(CLI::App* command) {
        // `720x1280` is split at the x into two numbers, and each must lie between 16 and 8192.
        command->add_option("--size", size_, "WxH")->delimiter('x')->expected(2)->check(CLI::Range(16, 8192));
    }

    std::optional<Vec2i> size() const {
        // The option takes two numbers or is absent, so a list that is not empty has both a width
        // and a height.
        return size_.empty() ? std::nullopt : std::optional{Vec2i{size_[0], size_[1]}};
    }

    void addLook() {
        CLI::App* command =
            addLevelCommand("look", "Puts views of a scene on one labelled sheet; four sides unless asked");
        command->add_option("file", path_, "The PNG to write")->required();
        command->add_option("--yaw", look_.yaws, "Orbit views, in degrees as scenes count them");
        command->add_option("--height", look_.height, "Of the orbit: 1.3 to 1.7, at first 1.6");
        command->add_option("--camera", look_.cameras, "Close-ups, by camera or area");
        command->add_flag("--cameras", look_.allCameras, "Every close-up");
        command->add_option("--set", look_.settings, "element=0.5, element=shown or element=hidden");
        command->add_flag("--solved", look_.solved, "With every puzzle posed as in kids mode");
        command->add_flag("--ui", look_.withInterface, "With the interface");
        addPictureOptions(command);
        addSize(command);
        command->callback([this] {
            // Without `--size` the session's own default stays. This can only be settled in the
            // callback, because `size_` is still empty while the options are being registered.
            game_.size = size().value_or(game_.size);
            Commands::look(game_, look_, path_);
        });
    }

    // For `play` and `journey`, which both end in `Commands::play`.
    void addPlayOptions(CLI::App* command) {
        command->add_option("--fps", game_.fps, "Frames a second")
            ->capture_default_str()
            ->check(CLI::Range(10, 240));
        command->add_flag("-v,--verbose", play_.verbose, "Print each step, and write each shot");
    }

    void addPlay() {
        CLI::App* command = addLevelCommand("play", "Plays a level headless, by touches");
        addPlayOptions(command);
        command->add_flag("--kids", game_.kids, "In kids mode");
        command->add_flag("--resume", play_.resume, "Quit after every take, and continue from the files");
        command->add_flag("--hints", play_.hints, "Watch the hint before each quest");
        // Fills the same field as `--case`, so the two are ways of making one choice and not
        // independent switches.
        command->add_flag_callback(
            "--cases", [this] { play_.cases = ""; }, "Run the script's cases");
        command->add_option("--case", play_.cases, "Run the cases whose names contain this");
        command->add_option("--script", play_.script, "In place of the level's own play-through");
        addSize(command);
        command->callback([this] {
            game_.size = size().value_or(game_.size);
            Commands::play(game_, play_);
        });
    }

    void addJourney() {
        // Has no id to ask for, so it is added without `addLevelCommand` and takes the seed option
        // separately.
        CLI::App* command = add_subcommand("journey", "Plays the whole game headless, as a new player");
        addSeed(command);
        addPlayOptions(command);
        command->add_flag("--skipping", skipping_,
                          "Leaving cats behind, so that a level stays locked for a while");
        // Zero and negative counts are refused; leaving the option out sets no count here.
        command->add_option("--levels", play_.levels, "Stops after this many of the catalogue's levels")
            ->check(CLI::PositiveNumber);
        command->add_flag("--memory", play_.watchesMemory, "Prints the memory as each level starts");
        command->callback([this] {
            // The journey starts from the menu level. Its script depends on `--skipping`, whose
            // value is known only once the parse is done, and it takes the place that `--script`
            // fills for `play`.
            game_.levelId = LevelOrder::MENU_LEVEL_ID;
            play_.script = journeyScript(skipping_);
            Commands::play(game_, play_);
        });
    }

    void addMonkey() {
        CLI::App* command =
            addLevelCommand("monkey", "Gives a scene random input, and fails if anything breaks");
        command->add_flag("--kids", game_.kids, "In kids mode");
        command->add_option("--frames", monkeyFrames_, "How long")->capture_default_str();
        // The frame count is read when the callback runs, so `--frames` has replaced the default
        // by then.
        command->callback([this] { Commands::monkey(game_, monkeyFrames_); });
    }

    void addBake() {
        // Offers only the id and the seed. `Commands::bake` makes its own play options with
        // recording on, so nothing in `play_` would reach it.
        addLevelCommand("bake", "Checks a scene in the game, plays it and records its hints")
            ->callback([this] { Commands::bake(game_); });
    }

    void addPipelines() {
        CLI::App* command =
            addLevelCommand("pipelines", "Writes what a scene's first pictures draw with, for the boot");
        command->add_option("file", path_, "Where")->required();
        command->callback([this] { Commands::recordPipelines(game_, path_); });
    }

    void addShots() {
        CLI::App* command =
            addLevelCommand("shots", "Pictures four sides and every close-up of the play-through");
        command->add_option("folder", path_, "For the PNGs and their contact sheet")->required();
        // Brings in the quality, the language and kids mode, which hold for both the four sides
        // and the play-through, as both sessions are made from the same `game_`.
        addPictureOptions(command);
        addSize(command);
        command->callback([this] {
            game_.size = size().value_or(game_.size);
            Commands::shots(game_, path_);
        });
    }

    void addOpen() {
        CLI::App* command = addLevelCommand("open", "Opens a level in a window");
        addPictureOptions(command);
        addSize(command);
        command->add_flag("--uncapped", uncapped_, "As many frames as there can be, and their rate shown");
        // Passes the size on as an optional instead of falling back on `game_.size`, so a missing
        // `--size` reaches the window's settings as no size at all.
        command->callback([this] { Commands::open(game_, size(), uncapped_); });
    }

    void addBench() {
        CLI::App* command = add_subcommand("bench", "Measures speed and memory");
        // Runs on each name during the parse, so one mistyped scene stops the command before
        // anything is measured.
        const CLI::Validator sceneName(
            [](const std::string& scene) {
                return isSceneName(scene) ? "" : "not boot nor a level's id: " + scene;
            },
            "");
        command->add_option("scenes", scenes_, "boot or the levels' ids; every scene unless given")
            ->check(sceneName);
        auto* figuresOf = command->add_option("--figures-of", figuresOf_)->check(sceneName)->group("");
        command->add_flag("--window", inWindow_, "In a window, as players have it");
        command->add_flag("--triangles", listsTriangles_,
                          "Lists instead what the driver's triangles at Low are spent on, thing by thing");
        command->callback([this, figuresOf] {
            // Tests whether the option was given, not what it holds. It goes first: `--figures-of`
            // prints its single row even if scenes or `--triangles` are given as well.
            if (*figuresOf) return printFiguresOf(figuresOf_, inWindow_);
            // `--triangles` replaces the table, and `--window` has no effect on it. With no scenes
            // named, both the list and the table cover every scene.
            if (listsTriangles_) return listTriangles(scenes_.empty() ? everyScene() : scenes_);
            bench(scenes_.empty() ? everyScene() : scenes_, inWindow_);
        });
    }

    SessionOptions game_;
    LookOptions look_;
    PlayOptions play_;
    // A file for `look` and `pipelines`, a folder for `shots`.
    std::filesystem::path path_;
    std::vector<int> size_;
    std::vector<std::string> scenes_;
    std::string figuresOf_;
    bool listsTriangles_ = false;
    int monkeyFrames_ = 100'000;
    bool uncapped_ = false;
    bool inWindow_ = false;
    bool skipping_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    // An empty result means an ordinary start. Otherwise the process was started as a worker, and
    // the flag inside becomes its exit code. This comes before the parse, which would reject
    // arguments it does not know.
    if (const auto worked = tambrel::Graphics::runPipelineWorker(argc, argv))
        return *worked ? EXIT_SUCCESS : EXIT_FAILURE;
    // A session reports the log's problems itself, with the step that led to them.
    Log::setEcho(Log::Echo::Nothing);
    CommandLine commandLine;
    try {
        // The callbacks run inside this call, so what a command throws ends in the handlers below
        // as well.
        commandLine.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a `ParseError`. `exit` prints the fitting text and
        // returns the code, which is zero for help. This handler has to precede the general one,
        // whose type is a base of this error.
        return commandLine.exit(error);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
