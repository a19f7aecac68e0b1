#pragma once

#include "dev/lua_bridge.h"
#include "dev/session.h"

namespace tambrel::dev {

/// What a play-through may know of the game. None of these changes anything.
NativeModule readers(Session& session);

/// A part of the interface, by the end of its path with "_" or "/" between the names. Of several, the first
/// that is shown, and of those with `text` only one that has a label containing it. Throws if there is none.
Object& controlNamed(std::string name, const std::string& text = {});

}  // namespace tambrel::dev
