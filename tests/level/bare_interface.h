#pragma once

#include "engine/scene/scene.h"
#include "level/level_shared.h"
#include "level/menus/game_ui.h"
#include "level/menus/top_ui.h"

namespace tambrel {

/// Builds a level's canvases without art and gives them to `shared`: `gameUI` and `topUI`, already bound,
/// `rawImage`, and the three lists of cat slots.
///
/// Only controls take touches. Each has a place of its own within 180 units of the top of the screen.
void addBareInterface(Scene& scene, LevelShared& shared);

/// The screen point at which to tap an interface object.
inline Vec2 centreOf(const Component* part) {
    return rectTransformOf(*part->object())->worldCorners()[0] / 2.f +
           rectTransformOf(*part->object())->worldCorners()[2] / 2.f;
}

}  // namespace tambrel
