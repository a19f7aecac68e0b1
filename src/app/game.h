#pragma once

#include "engine/scene/component_types.h"

namespace tambrel {

inline constexpr const char* FIRST_SCENE = "Boot";

/// The one list of the game's component classes.
void addGameComponents(ComponentTypes& types);

/// Forgets all that the game keeps in memory from scene to scene, as if the program had just started. Files
/// stay. Not while a scene is running.
void resetGame();

/// All that comes before the first scene. Call it once the `Runtime` is there.
void prepareGame();

}  // namespace tambrel
