/*
 * Runs one Lua module in a fresh interpreter and carries plain values across in both directions.
 * `runLua` wraps the native functions in closures over `callNative`, calls the launcher and reads
 * its result; `push` converts towards Lua, and `valueAt` with `tableAt` converts back. The
 * interpreter lasts for a single call, so no Lua state survives to the next one.
 */
#include "dev/lua_bridge.h"

#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

namespace tambrel::dev {
namespace {

// Setting `package.path` makes `require` look for Lua files in the folder, and an entry in
// `package.loaded` lets scripts require "native" although it has no file.
constexpr const char* LAUNCHER = R"(
    local folder, entry, native, argument = ...
    package.path = folder .. "/?.lua"
    package.loaded.native = native
    return require(entry)(argument)
)";

void push(lua_State* lua, const Value& value) {
    if (value.is_boolean()) {
        lua_pushboolean(lua, value.get<bool>());
    } else if (value.is_number_integer()) {
        // The JSON library also counts integers as numbers, so they are tested first; otherwise 3
        // would arrive in Lua as 3.0.
        lua_pushinteger(lua, value.get<lua_Integer>());
    } else if (value.is_number()) {
        lua_pushnumber(lua, value.get<lua_Number>());
    } else if (value.is_string()) {
        lua_pushstring(lua, value.get_ref<const std::string&>().c_str());
    } else if (value.is_structured()) {
        lua_newtable(lua);
        lua_Integer index = 0;
        for (auto entry = value.begin(); entry != value.end(); ++entry) {
            // List entries are keyed from 1, as Lua expects. `lua_rawset` pops the key and the
            // value, leaving the table on top for the next entry. A null value sets nil, which
            // leaves the key absent.
            push(lua, value.is_array() ? Value(++index) : Value(entry.key()));
            push(lua, *entry);
            lua_rawset(lua, -3);
        }
    } else {
        lua_pushnil(lua);
    }
}

Value valueAt(lua_State* lua, int index);

// A list if it has a first entry; otherwise its named fields.
Value tableAt(lua_State* lua, int index) {
    luaL_checkstack(lua, 3, "tables nested too deeply");
    Value table;
    for (lua_Unsigned i = 1; i <= lua_rawlen(lua, index); ++i) {
        lua_rawgeti(lua, index, static_cast<lua_Integer>(i));
        // The nested value is addressed by its absolute position, because an index counted from
        // the top would shift as the recursion pushes more.
        table.push_back(valueAt(lua, lua_gettop(lua)));
        lua_pop(lua, 1);
    }
    // The first `push_back` turns the null value into a list. An empty Lua table never gets there
    // and comes back as an empty object.
    if (table.is_array()) return table;

    table = Value::object();
    for (lua_pushnil(lua); lua_next(lua, index); lua_pop(lua, 1)) {
        // Checks the type first, because `lua_tostring` changes a number key in place and
        // `lua_next` would then lose its way.
        if (lua_type(lua, -2) == LUA_TSTRING) table[lua_tostring(lua, -2)] = valueAt(lua, lua_gettop(lua));
    }
    return table;
}

Value valueAt(lua_State* lua, int index) {
    switch (lua_type(lua, index)) {
        case LUA_TBOOLEAN: return lua_toboolean(lua, index) != 0;
        // Whole numbers come back as floating point too.
        case LUA_TNUMBER: return lua_tonumber(lua, index);
        case LUA_TSTRING: return lua_tostring(lua, index);
        case LUA_TTABLE: return tableAt(lua, index);
        default: return nullptr;
    }
}

int callNative(lua_State* lua) {
    const auto& function = *static_cast<const NativeFunction*>(lua_touserdata(lua, lua_upvalueindex(1)));
    Value arguments = Value::array();
    for (int i = 1; i <= lua_gettop(lua); ++i) arguments.push_back(valueAt(lua, i));
    // C++ exceptions must not unwind through the interpreter's C code, so they end here as a
    // message on the stack. `lua_error` is raised after the handlers, once the exception object is
    // gone, and does not return.
    try {
        push(lua, function(arguments));
        return 1;
    } catch (const Value::exception& error) {
        // JSON errors are caught ahead of the general case to show which arguments the function
        // was given.
        lua_pushfstring(lua, "bad arguments %s: %s", arguments.dump().c_str(), error.what());
    } catch (const std::exception& error) {
        lua_pushstring(lua, error.what());
    }
    return lua_error(lua);
}

}  // namespace

Value runLua(const std::filesystem::path& folder, const std::string& entry, const NativeModule& native,
             const Value& argument) {
    const std::unique_ptr<lua_State, decltype(&lua_close)> state(luaL_newstate(), lua_close);
    lua_State* lua = state.get();
    luaL_openlibs(lua);

    // Leaves the compiled launcher on the stack. The four values pushed after it are its
    // arguments, in the order in which it unpacks them.
    luaL_loadstring(lua, LAUNCHER);
    lua_pushstring(lua, folder.c_str());
    lua_pushstring(lua, entry.c_str());
    lua_newtable(lua);
    for (const auto& [name, function] : native) {
        // Lua gets only a pointer into the caller's map, which outlives the interpreter closed at
        // the end of this call.
        lua_pushlightuserdata(lua, const_cast<NativeFunction*>(&function));
        lua_pushcclosure(lua, callNative, 1);
        lua_setfield(lua, -2, name.c_str());
    }
    push(lua, argument);

    // `luaL_tolstring` also gives a text for errors that are not strings, and the exception copies
    // it before the state closes.
    if (lua_pcall(lua, 4, 1, 0) != LUA_OK) throw std::runtime_error(luaL_tolstring(lua, -1, nullptr));
    return valueAt(lua, lua_gettop(lua));
}

}  // namespace tambrel::dev
