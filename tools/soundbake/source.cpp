/*
 * Runs a Lua script that describes a sound and returns the finished track. The functions
 * registered here synthesise clips and store them in a Studio, handing the script only an index;
 * `play` takes that index back and mixes the clip into the current track. `renderSound` puts the
 * Studio's address into the Lua state before the script runs, since the functions reach it no
 * other way. Once the script has returned, the track is mastered with the reverb level it gave.
 */
#include "soundbake/source.h"

#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include <memory>
#include <optional>
#include <stdexcept>

// Lua is linked in its C++ build, whose errors unwind the stack, so these functions may hold containers.
namespace tambrel::synth {
namespace {

constexpr float DEFAULT_REVERB = 0.05f;
constexpr int ARGUMENT = 1;

/// What a source has made so far. It knows its clips by their indices.
struct Studio {
    std::vector<Clip> clips;
    Track track{1, 0};
};

// Lua's extra space holds one pointer by default, so it keeps the Studio's address and not the
// Studio itself.
Studio& studio(lua_State* lua) {
    return **static_cast<Studio**>(lua_getextraspace(lua));
}

/// Takes the value on top of the stack.
float popNumber(lua_State* lua, const char* name, std::optional<float> fallback = {}) {
    if (!lua_isnumber(lua, -1) && !(fallback && lua_isnil(lua, -1))) {
        luaL_error(lua, "'%s' needs a number", name);
    }
    const float value = lua_isnil(lua, -1) ? *fallback : float(lua_tonumber(lua, -1));
    lua_pop(lua, 1);
    return value;
}

float number(lua_State* lua, const char* name, std::optional<float> fallback = {}) {
    luaL_checktype(lua, ARGUMENT, LUA_TTABLE);
    lua_getfield(lua, ARGUMENT, name);
    const float value = popNumber(lua, name, fallback);
    if (value < 0) luaL_error(lua, "'%s' is negative", name);
    return value;
}

/// Takes a number or a list of numbers.
Curve popCurve(lua_State* lua, const char* name, std::optional<float> fallback = {}) {
    if (!lua_istable(lua, -1)) return {{popNumber(lua, name, fallback)}};
    Curve curve;
    // An empty list still reads its first item, and the nil found there raises an error, so a
    // curve has at least one value, as `Curve::at` needs.
    for (lua_Integer i = 1; i == 1 || i <= luaL_len(lua, -1); ++i) {
        lua_geti(lua, -1, i);
        curve.values.push_back(popNumber(lua, name));
    }
    lua_pop(lua, 1);
    return curve;
}

Curve curve(lua_State* lua, const char* name, std::optional<float> fallback = {}) {
    lua_getfield(lua, ARGUMENT, name);
    return popCurve(lua, name, fallback);
}

/// Reads a list of rows `{ curve, number, number }`. The last number is 1 if left out.
template <class Make>
auto rows(lua_State* lua, const char* name, Make make) {
    std::vector<decltype(make(Curve{}, 0.0f, 0.0f))> result;
    if (lua_getfield(lua, ARGUMENT, name) != LUA_TNIL) {
        for (int i = 1; lua_geti(lua, -1, i) != LUA_TNIL; ++i) {
            // Pushes column 3 first so that column 1 ends on top and is popped first. Each push
            // moves the row one deeper: column 3 reads it at -1, column 2 at -2 and column 1 at
            // -3.
            for (int column : {3, 2, 1}) lua_geti(lua, column - 4, column);
            Curve first = popCurve(lua, name);
            const float second = popNumber(lua, name);
            result.push_back(make(std::move(first), second, popNumber(lua, name, 1)));
            lua_pop(lua, 1);
        }
    }
    // Drops the list and the nil that ended it, or just the nil of a missing field.
    lua_settop(lua, ARGUMENT);
    return result;
}

std::vector<Band> bands(lua_State* lua) {
    return rows(lua, "bands", [](Curve centre, float q, float gain) { return Band{centre, q, gain}; });
}

Envelope envelope(lua_State* lua) {
    // A braced list is evaluated left to right, so `number` checks that the argument is a table
    // before `curve` reads from it.
    return {number(lua, "length"), number(lua, "attack", 0.005f), number(lua, "release", 0.02f),
            curve(lua, "level", 1)};
}

int keep(lua_State* lua, Clip clip) {
    lua_pushinteger(lua, std::ssize(studio(lua).clips));
    studio(lua).clips.push_back(std::move(clip));
    return 1;
}

int makeStrike(lua_State* lua) {
    const float pitch = number(lua, "pitch"), length = number(lua, "length");
    const auto modes = rows(lua, "modes", [](Curve ratio, float gain, float life) {
        return Mode{ratio.at(0), gain, life};
    });
    return keep(lua, strike(pitch, length, number(lua, "attack", 0.0015f), modes));
}

int makePluck(lua_State* lua) {
    return keep(lua, pluck(number(lua, "pitch"), number(lua, "length"), number(lua, "brightness", 0.5f)));
}

int makeTone(lua_State* lua) {
    const Envelope shape = envelope(lua);
    return keep(lua, tone(shape, {curve(lua, "pitch"), curve(lua, "harmonics", 1).values,
                                  number(lua, "vibrato", 0), bands(lua)}));
}

int makeNoise(lua_State* lua) {
    const Envelope shape = envelope(lua);
    // The seed is the count of clips made before, so noises in one script get different seeds but
    // repeat on each run. Adding a voice earlier in the script changes the noises after it.
    return keep(lua, noise(shape, bands(lua), unsigned(studio(lua).clips.size())));
}

int beginLoop(lua_State* lua) {
    const float length = number(lua, "length");
    // This replaces the track, so whatever was played before it is lost, while the clips stay
    // usable.
    studio(lua).track = Track(number(lua, "channels", 1) > 1 ? 2 : 1, length);
    return 0;
}

int play(lua_State* lua) {
    // A negative index turns into a huge one, so the single comparison below rejects it too.
    const auto clip = size_t(luaL_checkinteger(lua, 1));
    const auto pan = float(luaL_optnumber(lua, 4, 0));
    luaL_argcheck(lua, clip < studio(lua).clips.size(), 1, "not a clip");
    luaL_argcheck(lua, std::abs(pan) <= 1, 4, "pan goes from -1 to 1");
    try {
        studio(lua).track.add(studio(lua).clips[clip], float(luaL_optnumber(lua, 2, 0)),
                              float(luaL_optnumber(lua, 3, 1)), pan);
    } catch (const std::runtime_error& fault) {
        // Raised as a Lua error so that the message gets the script's file and line.
        luaL_error(lua, "%s", fault.what());
    }
    return 0;
}

constexpr luaL_Reg FUNCTIONS[] = {{"strike", makeStrike}, {"pluck", makePluck}, {"tone", makeTone},
                                  {"noise", makeNoise},   {"loop", beginLoop},  {"play", play}};

constexpr std::string_view RUN_SOUND = R"(
    local library, source, name = ...
    package.path = library .. "/?.lua"
    math.randomseed(1)
    local sound = dofile(source)[name] or error(source .. " has no sound '" .. name .. "'", 0)
    return (sound() or {}).reverb
)";

}  // namespace

Track renderSound(const std::filesystem::path& library, const std::filesystem::path& source,
                  const std::string& name) {
    // Declared before the Lua state, so it is destroyed after it: the state holds its address
    // until closed.
    Studio made;
    const std::unique_ptr<lua_State, decltype(&lua_close)> state(luaL_newstate(), lua_close);
    lua_State* lua = state.get();
    *static_cast<Studio**>(lua_getextraspace(lua)) = &made;
    luaL_openlibs(lua);
    for (const luaL_Reg& function : FUNCTIONS) lua_register(lua, function.name, function.func);

    luaL_loadbuffer(lua, RUN_SOUND.data(), RUN_SOUND.size(), "=soundbake");
    for (const char* argument : {library.c_str(), source.c_str(), name.c_str()})
        lua_pushstring(lua, argument);
    if (lua_pcall(lua, 3, 1, 0) != LUA_OK) throw std::runtime_error(luaL_tolstring(lua, -1, nullptr));

    made.track.master(lua_isnumber(lua, -1) ? float(lua_tonumber(lua, -1)) : DEFAULT_REVERB);
    return std::move(made.track);
}

}  // namespace tambrel::synth
