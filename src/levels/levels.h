#pragma once

namespace tambrel {

class ComponentTypes;

/// Adds every level script under its class name. The build writes this function: it expects the class
/// `Level<id>` in each header `<theme>/level<id>.h`.
void addLevelScripts(ComponentTypes& types);

}  // namespace tambrel
