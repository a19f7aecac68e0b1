#pragma once

#include <functional>

namespace tambrel {

/// Runs `attempt` with errors of the X server passed over, where they would otherwise end the program, so
/// that the attempt can fail in its own way.
void ignoringXErrors(const std::function<void()>& attempt);

}  // namespace tambrel
