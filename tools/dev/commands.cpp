#include "dev/commands.h"

#include <iostream>

#include "dev/monkey.h"
#include "engine/core/files.h"
#include "engine/render/graphics.h"

namespace tambrel::dev::Commands {
namespace {

namespace fs = std::filesystem;

/// The pictures during which a scene fades in, and in which most of what it draws is first drawn.
constexpr int RECORDED_FRAMES = 3;

std::string numberedName(std::size_t number, std::string label) {
    std::ranges::replace_if(
        label, [](unsigned char letter) { return !std::isalnum(letter) && letter != '_'; }, '-');
    return (number < 10 ? "0" : "") + std::to_string(number) + "-" + label + ".png";
}

}  // namespace

void play(const SessionOptions& game, PlayOptions options) {
    if (options.pictureFolder.empty())
        options.pictureFolder = Folders::current().content.parent_path() / "pictures";
    Session session(game);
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
    std::vector<LabelledPicture> pictures;
    // A picture the same as the one before it, as when a view is reached and solved in one frame, shows
    // nothing new and is left out.
    const auto keep = [&](LabelledPicture shot) {
        if (!pictures.empty() && pictures.back().picture.width == shot.picture.width &&
            pictures.back().picture.pixels == shot.picture.pixels)
            return;
        writePng(folder / numberedName(pictures.size() + 1, shot.label), shot.picture);
        pictures.push_back(std::move(shot));
    };
    const auto writeSheet = [&] {
        writePng(folder / "sheet.png", contactSheet(pictures));
        std::cout << pictures.size() << " pictures, and all on " << (folder / "sheet.png").string() << '\n';
    };

    {
        Session session(game);
        for (LabelledPicture& side : dev::look(session, {})) keep(std::move(side));
    }
    try {
        play(game, {.pictureFolder = folder, .onShot = keep});
    } catch (const std::exception&) {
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
    for (int frame = 0; frame < RECORDED_FRAMES; ++frame) {
        session.runtime().draw();
        session.step();
    }
    const std::string recorded = Graphics::stopRecordingPipelines();
    Files::replace(file, asBytes(recorded), Files::Sync::No);
    std::cout << "Wrote " << file.filename().string() << '\n';
}

}  // namespace tambrel::dev::Commands
