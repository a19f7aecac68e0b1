#pragma once

namespace tambrel {

class ComponentTypes;

/// Lets scene files name the components of this floor.
void addServiceComponents(ComponentTypes& types);
/// Takes every service back to the start of a run, and ends the requests under way.
void resetServices();

}  // namespace tambrel
