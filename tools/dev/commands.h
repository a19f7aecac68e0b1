#pragma once

#include "dev/look.h"
#include "dev/play.h"

/// The commands of tambrel-dev. Each prints its outcome, and throws when it fails.
namespace tambrel::dev::Commands {

void play(const SessionOptions& game, PlayOptions options);
void monkey(const SessionOptions& game, int frames);
/// Plays the level and records its hints into the content folder.
void bake(const SessionOptions& game);
void look(const SessionOptions& game, const LookOptions& options, const std::filesystem::path& file);
/// Writes what it has even when the play-through fails.
void shots(const SessionOptions& game, const std::filesystem::path& folder);
void open(SessionOptions game, std::optional<Vec2i> size, bool uncapped);
/// Writes what the first pictures of a new player's visit to the scene draw with, for the boot to prepare.
void recordPipelines(const SessionOptions& game, const std::filesystem::path& file);

}  // namespace tambrel::dev::Commands
