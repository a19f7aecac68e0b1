/*
 * Runs a scene script in a fresh Lua state that can load the native functions, and turns the
 * outcome into a returned line or a std::runtime_error with a traceback.
 */
#include "bake/baker.h"

#include <lua.hpp>

#include "bake/native_module.h"

namespace tambrel::bake {
namespace {

constexpr const char* LAUNCHER = R"(
    local script, sources, output = ...
    package.path = sources .. "/?.lua"
    return require("kit.bake")(script, sources, output)
)";

int addTraceback(lua_State* lua) {
    luaL_traceback(lua, lua, luaL_tolstring(lua, 1, nullptr), 2);
    return 1;
}

}  // namespace

std::string bakeScene(const BakeJob& job) {
    const std::unique_ptr<lua_State, decltype(&lua_close)> state(luaL_newstate(), lua_close);
    lua_State* lua = state.get();
    luaL_openlibs(lua);
    // Lets `require("native")` find the module without making a global. A copy stays on the stack,
    // so the handler below sits at 2, not 1.
    luaL_requiref(lua, "native", openNativeModule, false);

    lua_pushcfunction(lua, addTraceback);
    const int handler = lua_gettop(lua);
    luaL_loadstring(lua, LAUNCHER);
    for (const auto& path : {job.script, job.sources, job.output}) lua_pushstring(lua, path.c_str());
    const bool failed = lua_pcall(lua, 3, 1, handler) != LUA_OK;

    // Success and failure both leave one value on top. The copy outlives the state.
    std::string message = luaL_tolstring(lua, -1, nullptr);
    if (failed) throw std::runtime_error(message);
    return message;
}

}  // namespace tambrel::bake
