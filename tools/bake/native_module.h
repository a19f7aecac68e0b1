#pragma once

struct lua_State;

namespace tambrel::bake {

/// Opens the Lua module "native": the geometry that would be too slow in Lua, and the files that it cannot
/// reach. content/kit wraps it; scenes do not call it.
int openNativeModule(lua_State* lua);

}  // namespace tambrel::bake
