#pragma once

#include "engine/scene/component_types.h"

namespace tambrel {

/// Lets scene files name the component classes of this floor.
void addLevelComponents(ComponentTypes& types);

/// Puts what the level controller keeps from scene to scene back to the start of a run.
void resetLevelStatics();

}  // namespace tambrel
