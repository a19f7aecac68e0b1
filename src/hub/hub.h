#pragma once

namespace tambrel {

class ComponentTypes;

/// Adds the components of the hub and of the scenes that are no playable level, each under its class name.
void addHubComponents(ComponentTypes& types);

}  // namespace tambrel
