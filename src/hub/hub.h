#pragma once

namespace tambrel {

class ComponentTypes;

/// Adds the components of the hub and of the scenes that are no playable level, each under its class name.
void addHubComponents(ComponentTypes& types);

/// Puts what the hub keeps from scene to scene back to the start of a run.
void resetHubStatics();

}  // namespace tambrel
