#pragma once

#include "level/level.h"

namespace tambrel {

/// An active copy of an effect's template, at a point of the world.
Object* spawnEffect(const Object* effect, Vec3 position);
/// The same, to be destroyed after `lifetime` seconds. None without a template.
Object* spawnEffect(Level& level, const Object* effect, Vec3 position, float lifetime);

/// Scales the particle systems at and below `root` that do not take their scale from their parents.
void scaleLocalParticles(Object* root, float scale);

}  // namespace tambrel
