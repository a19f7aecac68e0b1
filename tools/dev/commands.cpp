/*
 * Carries out each command from start to end: builds a session from the options, drives it through
 * the playing, looking or random-input functions, and prints or writes the outcome. `bake` is a
 * play with only recording set, and `shots` joins a look and a play, each with a session of its
 * own. Failures are left to the caller as exceptions.
 */
#include "dev/commands.h"

#include <iostream>

#include "dev/memory_account.h"
#include "dev/monkey.h"
#include "engine/core/files.h"
#include "engine/render/graphics.h"

namespace tambrel::dev::Commands {
namespace {

namespace fs = std::filesystem;

/// The pictures during which a scene fades in, and in which most of what it draws is first drawn.
constexpr int RECORDED_FRAMES = 3;

// The scene changes in a frame without a started level, and the hub comes back as a new one.
std::function<void()> memoryAtEachStart(Session& session) {
    // The callback keeps `wasRunning` between frames, so it prints on the first frame of a level
    // and not on the following ones: level, level, none, level prints twice. It holds the session
    // by reference and is stored in that same session.
    return [&session, wasRunning = false]() mutable {
        const Level* level = session.findLevel();
        if (level && !wasRunning) {
            std::printf("level %d starts: %.1f MiB of heap in use, %.1f MiB in RAM, %.1f MiB at the most\n",
                        level->levelId, heap().inUse, residence().total(), peakMebibytes());
            std::fflush(stdout);
        }
        wasRunning = level != nullptr;
    };
}

}  // namespace

void play(const SessionOptions& game, PlayOptions options) {
    // By default the pictures go beside the content folder: `a/content` gives `a/pictures`.
    if (options.pictureFolder.empty())
        options.pictureFolder = Folders::current().content.parent_path() / "pictures";
    Session session(game);
    if (options.watchesMemory) session.afterFrame = memoryAtEachStart(session);
    std::cout << dev::play(session, options) << '\n';
}

void monkey(const SessionOptions& game, int frames) {
    Session session(game);
    playAtRandom(session, frames, std::cout);
}

void bake(const SessionOptions& game) {
    play(game, {.record = true});
}

void look(const SessionOptions& game, const LookOptions& options, const fs::path& file) {
    Session session(game);
    writePng(file, contactSheet(dev::look(session, options)));
    std::cout << file.string() << '\n';
}

void shots(const SessionOptions& game, const fs::path& folder) {
    ShotFolder shots(folder);
    const auto writeSheet = [&] {
        const fs::path sheet = shots.writeSheet();
        std::cout << shots.pictures().size() << " pictures, and all on " << sheet.string() << '\n';
    };

    {
        // The block ends this session before `play` makes the next one, which must start from an
        // unposed level.
        Session session(game);
        for (LabelledPicture& side : dev::look(session, {})) shots.keep(std::move(side));
    }
    try {
        play(game,
             {.pictureFolder = folder, .onShot = [&](LabelledPicture shot) { shots.keep(std::move(shot)); }});
    } catch (const std::exception&) {
        // The sheet gets whatever was kept before the failure, and the bare `throw` then passes on
        // the original exception, so the command still fails.
        writeSheet();
        throw;
    }
    writeSheet();
}

void open(SessionOptions game, std::optional<Vec2i> size, bool uncapped) {
    Log::setEcho(Log::Echo::Problems);
    game.window = {
        .title = "Tambrel: level " + std::to_string(game.levelId), .size = size, .uncapped = uncapped};
    Session session(game);
    session.start();
    Level::showFrameRate = uncapped;
    session.runtime().run();
}

void recordPipelines(const SessionOptions& game, const fs::path& file) {
    Session session(game);
    session.start();
    Graphics::recordPipelines();
    // Each round draws before it steps, so the first recorded picture shows the scene as `start`
    // left it.
    for (int frame = 0; frame < RECORDED_FRAMES; ++frame) {
        session.runtime().draw();
        session.step();
    }
    const std::string recorded = Graphics::stopRecordingPipelines();
    Files::replace(file, asBytes(recorded), Files::Sync::No);
    std::cout << "Wrote " << file.filename().string() << '\n';
}

}  // namespace tambrel::dev::Commands
