#pragma once

#include "level/level.h"

/// The achievements and analytics events that follow from what a player does in any level.
namespace tambrel::Reports {

/// On entering a scene: how much of the world the player has seen.
void exploration(const Level& level);
/// On entering a scene: whether every cat of the game is saved.
void catCollector(const Level& level);
/// Also restarts the play time in the level's record.
void levelStart(Level& level);

/// Every frame: whether the player has been just looking for a while.
void idling(Level& level);

/// At the tenth cat, before it is saved.
void allCatsOfLevel(const Level& level);
/// After the cat is saved.
void catTaken(const Level& level);
void itemTaken(const Level& level, std::string_view pickupName);

/// After the last save of a visit.
void leaving(const Level& level, OnFadeComplete destination);

}  // namespace tambrel::Reports
