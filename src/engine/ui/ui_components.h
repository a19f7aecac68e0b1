#pragma once

#include "engine/scene/component_types.h"

namespace tambrel {

/// Lets scene files name the canvas's components by their class names.
void addUiComponents(ComponentTypes& types);

}  // namespace tambrel
