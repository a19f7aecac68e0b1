#pragma once

#include "dev/pictures.h"
#include "dev/session.h"

namespace tambrel::dev {

struct PlayOptions {
    /// The level's own play-through unless given.
    std::filesystem::path script;
    bool resume = false;
    /// Plays on in the game that is running, from whatever has been achieved there.
    bool continues = false;
    /// Watches the hint before each quest.
    bool hints = false;
    /// Records each quest's hint.
    bool record = false;
    /// Runs the script's cases in place of its main run: those whose names contain this text.
    std::optional<std::string> cases;
    /// For the journey: how many of the catalogue's levels it plays before it stops, all of them if none.
    std::optional<int> levels;
    /// Prints each step.
    bool verbose = false;
    /// Prints the heap and what is in RAM as each level starts.
    bool watchesMemory = false;
    /// Where screenshots go, such as the marked one of a failure; nowhere if empty.
    std::filesystem::path pictureFolder;
    /// Gets every close-up as it is reached, solved and left.
    std::function<void(LabelledPicture)> onShot;
};

/// Plays a level by touches alone, as its play-through says, and gives a line about the outcome. Throws
/// `std::runtime_error` that names the step which failed.
std::string play(Session& session, const PlayOptions& options);

/// Leaves the game running after the first frame in which `isFarEnough` holds, or at the play-through's end.
void playUntil(Session& session, const std::function<bool()>& isFarEnough);

struct Checkpoints {
    /// As a player would have them who left at the start and after each take. The hub has those of a new
    /// player and of players who have got on.
    std::vector<SavedFiles> saves;
    /// Of the whole play-through.
    int frameCount = 0;
};

Checkpoints findCheckpoints(Session& session);

/// The script that leads from the hub through every level: freeing every cat, or `skipping` some.
std::filesystem::path journeyScript(bool skipping = false);

/// The ids of the levels that have a play-through, in order.
std::vector<int> playableLevels();

/// Every scene that the catalogue lists, in the order in which a player meets them: the hub, the levels of
/// each pack and the secret level. Placeholders are left out.
std::vector<int> catalogueScenes();

}  // namespace tambrel::dev
