#pragma once

namespace tambrel {

class ComponentTypes;

/// Adds the bindings of the themes' scenery, each under its class name. Every one is a whole level
/// controller that writes progress, so none belongs in a scene that has a level script.
///
/// The build writes this function from the list of classes in CMakeLists.txt.
void addEnvironments(ComponentTypes& types);

}  // namespace tambrel
