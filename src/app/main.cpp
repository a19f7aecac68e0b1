#include <CLI/CLI.hpp>
#include <iostream>

#include "app/game.h"
#include "engine/platform/runtime.h"
#include "engine/scene/scenes.h"

namespace {

void play() {
    using namespace tambrel;

    Runtime runtime(WindowOptions{.title = "Tambrel"});
    prepareGame();
    Scenes::load(FIRST_SCENE);
    Scenes::endFrame();
    if (!Scenes::current()) throw std::runtime_error("The game cannot start without its first scene");
    runtime.run();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Tambrel: turn the model round, work its mechanisms and free the cats.", "tambrel");
    app.set_version_flag("--version", "Tambrel " TAMBREL_VERSION);
    app.footer(
        "Drag to turn the model, tap to look closer, use the wheel to move in and out, and Escape to go "
        "back.");
    CLI11_PARSE(app, argc, argv);

    try {
        play();
    } catch (const std::exception& error) {
        std::cerr << "tambrel: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
