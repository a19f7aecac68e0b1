#include <CLI/CLI.hpp>
#include <iostream>

#include "app/game.h"
#include "engine/platform/runtime.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "hub/load_screen.h"

namespace {

/// What a timed launch waits for before it quits.
enum class Timed { No, FirstFrame, FirstLoadedFrame };

void play(Timed timed) {
    using namespace tambrel;

    // The workers need no window, and opening one takes a while.
    LoadScreen::prepareAhead();
    Runtime runtime(WindowOptions{.title = "Tambrel"});
    prepareGame();
    Scenes::load(FIRST_SCENE);
    Scenes::endFrame();
    if (!Scenes::current()) throw std::runtime_error("The game cannot start without its first scene");
    if (timed != Timed::No) {
        runtime.runFrame();
        if (timed == Timed::FirstLoadedFrame) {
            while (Scenes::current()->name() == FIRST_SCENE) runtime.runFrame();
            runtime.runFrame();
        }
        // The picture counts once the window shows it.
        Graphics::showDrawnFrame();
        // An orderly end would wait for the hub, which has begun to load.
        std::_Exit(EXIT_SUCCESS);
    }
    runtime.run();
}

}  // namespace

int main(int argc, char** argv) {
    if (const auto worked = tambrel::Graphics::runPipelineWorker(argc, argv))
        return *worked ? EXIT_SUCCESS : EXIT_FAILURE;
    CLI::App app("Tambrel: turn the model round, work its mechanisms and free the cats.", "tambrel");
    app.set_version_flag("--version", "Tambrel " TAMBREL_VERSION);
    app.footer(
        "Drag to turn the model, click to look closer, use the wheel to move in and out, and Escape to go "
        "back.");
    bool oneFrame = false;
    bool untilLoaded = false;
    app.add_flag("--one-frame", oneFrame, "Quit after the first frame, to time the launch")->group("");
    app.add_flag("--until-loaded", untilLoaded,
                 "Quit after the first frame of the scene that the first one loads, to time the launch")
        ->group("");
    CLI11_PARSE(app, argc, argv);

    try {
        play(untilLoaded ? Timed::FirstLoadedFrame : oneFrame ? Timed::FirstFrame : Timed::No);
    } catch (const std::exception& error) {
        std::cerr << "tambrel: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
