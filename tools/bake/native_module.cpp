/*
 * Gives Lua scripts the geometry tools as a module of plain functions. Shapes and ray trees live
 * in userdata that Lua owns and collects; the functions check their arguments from the stack, call
 * the C++ code and push a new object, so a script's shape is not changed in place. Points and
 * colours cross over as lists of numbers, bulk data as byte strings. Functions wrapped in
 * explained() turn C++ exceptions into Lua errors with their text.
 */
#include "bake/native_module.h"

#include <lua.hpp>

#include "bake/carving.h"
#include "bake/icon.h"
#include "bake/shading.h"
#include "bindgen/binding.h"
#include "engine/core/files.h"
#include "engine/math/rotation.h"

namespace tambrel::bake {
namespace {

// The name is both the key of the type's metatable in Lua's registry and its field in the module.
// A type needs a specialization here and a defineType() call before pushObject() can serve it.
template <class T>
constexpr const char* TYPE_NAME = nullptr;
template <>
constexpr const char* TYPE_NAME<Shape> = "Shape";
template <>
constexpr const char* TYPE_NAME<RayTree> = "RayTree";

// Moves the value into memory that Lua owns. The metatable comes after the construction, so the
// collector never destroys an object that was not built. The returned 1 is the count of results,
// which lets a Lua function return this call directly.
template <class T>
int pushObject(lua_State* lua, T value) {
    new (lua_newuserdatauv(lua, sizeof(T), 0)) T(std::move(value));
    luaL_setmetatable(lua, TYPE_NAME<T>);
    return 1;
}

// Raises a Lua error for a value of another type. The reference holds only as long as Lua keeps
// the userdata, which it does while that is an argument on the stack.
template <class T>
T& objectAt(lua_State* lua, int index) {
    return *static_cast<T*>(luaL_checkudata(lua, index, TYPE_NAME<T>));
}

// Expects the module's table on top of the stack and leaves it there. Lua frees only the
// userdata's own block, so without __gc whatever the object holds elsewhere would leak. Lua also
// marks an object for finalizing only if __gc is there when the metatable is set, so this must run
// before the first pushObject().
template <class T>
void defineType(lua_State* lua) {
    luaL_newmetatable(lua, TYPE_NAME<T>);
    lua_pushcfunction(lua, [](lua_State* state) {
        objectAt<T>(state, 1).~T();
        return 0;
    });
    lua_setfield(lua, -2, "__gc");
    lua_setfield(lua, -2, TYPE_NAME<T>);
}

float numberAt(lua_State* lua, int index) {
    const auto number = static_cast<float>(luaL_checknumber(lua, index));
    // Tested after the conversion to float. Infinity still passes.
    if (std::isnan(number)) luaL_error(lua, "a number is not a number");
    return number;
}

// From a list of numbers.
template <glm::length_t N>
glm::vec<N, float> vectorAt(lua_State* lua, int index) {
    luaL_checktype(lua, index, LUA_TTABLE);
    glm::vec<N, float> vector;
    for (int i = 0; i < N; ++i) {
        // A list that is too short yields nil here, which numberAt() refuses; items beyond N are
        // ignored.
        lua_rawgeti(lua, index, i + 1);
        vector[i] = numberAt(lua, -1);
        lua_pop(lua, 1);
    }
    return vector;
}

void pushVector(lua_State* lua, Vec3 vector) {
    lua_createtable(lua, 3, 0);
    for (int i = 0; i < 3; ++i) {
        lua_pushnumber(lua, vector[i]);
        lua_rawseti(lua, -2, i + 1);
    }
}

// Calls `visit(i)` for each item of the list at `list`, with the item pushed on top of the stack.
template <class Visit>
void forEachItem(lua_State* lua, int list, Visit visit) {
    luaL_checktype(lua, list, LUA_TTABLE);
    const auto count = static_cast<int>(lua_rawlen(lua, list));
    for (int i = 0; i < count; ++i) {
        lua_rawgeti(lua, list, i + 1);
        // The visitor must leave the stack as it found it, for the pop below takes whatever is on
        // top.
        visit(i);
        lua_pop(lua, 1);
    }
}

// Calls the Lua function at `index` with a position and normal, for a vector.
Vec3 ask(lua_State* lua, int index, const Vertex& vertex) {
    // A copy of the function goes below its two arguments, as lua_call takes all three off and
    // leaves the one answer. An error in the function is not caught here but passes on to the
    // caller of the native function.
    lua_pushvalue(lua, index);
    pushVector(lua, vertex.position);
    pushVector(lua, vertex.normal);
    lua_call(lua, 2, 1);
    const Vec3 answer = vectorAt<3>(lua, lua_gettop(lua));
    lua_pop(lua, 1);
    return answer;
}

// solid(points, faces, creaseDegrees, uvs?)
int solid(lua_State* lua) {
    std::vector<Vertex> points;
    forEachItem(lua, 1, [&](int) { points.push_back({vectorAt<3>(lua, lua_gettop(lua))}); });
    if (lua_istable(lua, 4)) {
        // More uvs than points make at() throw, which explained() reports to the script. Fewer
        // leave the remaining points with their default uv.
        forEachItem(lua, 4, [&](int i) { points.at(i).uv = vectorAt<2>(lua, lua_gettop(lua)); });
    }
    std::vector<Face> faces;
    forEachItem(lua, 2, [&](int) {
        Face& face = faces.emplace_back();
        // Lua counts points from 1, so a face {1, 2, 3} becomes 0, 1, 2.
        forEachItem(lua, lua_gettop(lua), [&](int) { face.push_back(luaL_checkinteger(lua, -1) - 1); });
    });

    Shape shape;
    shape.add(makeSolid(points, faces, numberAt(lua, 3)));
    return pushObject(lua, std::move(shape));
}

// join(shapes)
int join(lua_State* lua) {
    Shape joined;
    forEachItem(lua, 1, [&](int) {
        const auto& solids = objectAt<Shape>(lua, -1).solids;
        // Copies the pointers to the solids, not their polygons. The solids stay separate, even
        // where they overlap.
        joined.solids.insert(joined.solids.end(), solids.begin(), solids.end());
    });
    return pushObject(lua, std::move(joined));
}

// transform(shape, position, rotation, scale)
int transform(lua_State* lua) {
    // The list has the rotation as x, y, z, w, while the braces below take w first: {0, 0, 0, 1},
    // no rotation, is passed on as 1, 0, 0, 0.
    const Vec4 q = vectorAt<4>(lua, 3);
    const Mat4 matrix = composeTransform(vectorAt<3>(lua, 2), {q.w, q.x, q.y, q.z}, vectorAt<3>(lua, 4));
    return pushObject(lua, objectAt<Shape>(lua, 1).transformed(matrix));
}

// paint(shape, sRGB colour or function, material, overPaint)
int paint(lua_State* lua) {
    const bool varies = lua_isfunction(lua, 2);
    // A plain colour is converted once; a function is asked at each corner, with its position and
    // normal. Blending and lighting need linear colours.
    const Vec4 plain = varies ? Vec4{} : toLinear({vectorAt<3>(lua, 2), 1});
    const auto material = static_cast<int>(luaL_checkinteger(lua, 3));
    const bool overPaint = lua_toboolean(lua, 4);
    return pushObject(lua, objectAt<Shape>(lua, 1).mapped([&](Polygon& polygon) {
        // Paint that is already there stays unless overPaint is set, so details can be painted
        // first and the rest of the shape after them.
        if (polygon.material != UNPAINTED && !overPaint) return;
        polygon.material = material;
        for (Vertex& corner : polygon.corners)
            corner.color = varies ? toLinear({ask(lua, 2, corner), 1}) : plain;
    }));
}

// warp(shape, function): moves every point, and bends its normal as the surface about it bends.
int warp(lua_State* lua) {
    constexpr float STEP = 0.001f;
    return pushObject(lua, objectAt<Shape>(lua, 1).mapped([&](Polygon& polygon) {
        for (Vertex& corner : polygon.corners) {
            // Turns RIGHT and UP into two directions within the surface at this corner. Moving a
            // small step along each shows how the function tilts the surface there, at the price
            // of three calls a corner.
            const Quat surface = lookRotation(corner.normal);
            const auto moved = [&](Vec3 step) {
                return ask(lua, 2, {corner.position + step, corner.normal});
            };
            const Vec3 position = moved({});
            const Vec3 across = moved(surface * RIGHT * STEP) - position;
            const Vec3 along = moved(surface * UP * STEP) - position;
            // Dividing by STEP first brings both edges back to about unit length; undivided, their
            // cross product would be near 0.000001 and could pass for zero. A function that
            // returns its point unchanged gives the old normal back.
            const Vec3 normal = normalized(glm::cross(across / STEP, along / STEP));
            corner.position = position;
            // Where the function squeezes the surface to a line or a point there is no new normal,
            // and the old one stays.
            if (!isZero(normal)) corner.normal = normal;
        }
    }));
}

// The operation is a template argument because a lua_CFunction is a bare pointer and cannot carry
// one along.
template <Shape (*carve)(const Shape&, const Shape&)>
int carving(lua_State* lua) {
    return pushObject(lua, carve(objectAt<Shape>(lua, 1), objectAt<Shape>(lua, 2)));
}

// withoutBuried(shape, opaque): `opaque` lists the materials that hide what lies behind them.
int withoutBuriedFaces(lua_State* lua) {
    std::vector<bool> opaque;
    forEachItem(lua, 2, [&](int) {
        const lua_Integer id = luaL_checkinteger(lua, -1);
        // The limit also bounds the table below, which grows to the largest number: a list of just
        // 5 makes six entries, of which only the last is true.
        luaL_argcheck(lua, id >= 0 && id < 1 << 16, 2, "a material's number is out of range");
        const auto material = static_cast<std::size_t>(id);
        if (opaque.size() <= material) opaque.resize(material + 1);
        opaque[material] = true;
    });
    const auto isOpaque = [&](int material) {
        // A material outside the table counts as see-through, so a solid with even one such face
        // buries nothing.
        return material >= 0 && static_cast<std::size_t>(material) < opaque.size() && opaque[material];
    };
    return pushObject(lua, withoutBuried(objectAt<Shape>(lua, 1), isOpaque));
}

// withoutUndersides(shape, height, radius)
int withoutUndersideFaces(lua_State* lua) {
    return pushObject(lua, withoutUndersides(objectAt<Shape>(lua, 1), numberAt(lua, 2), numberAt(lua, 3)));
}

// Returns two lists, the least corner and then the greatest.
int bounds(lua_State* lua) {
    const Bounds box = objectAt<Shape>(lua, 1).bounds();
    pushVector(lua, box.min);
    pushVector(lua, box.max);
    return 2;
}

int triangleCount(lua_State* lua) {
    lua_pushinteger(lua, objectAt<Shape>(lua, 1).triangleCount());
    return 1;
}

int rayTree(lua_State* lua) {
    return pushObject(lua, RayTree(objectAt<Shape>(lua, 1)));
}

// Sets a field of the table on top of the stack to the items' raw memory, which Lua copies. It
// suits only plain data without pointers, and the reader must know the layout of T.
template <class T>
void setBytes(lua_State* lua, const char* field, const std::vector<T>& items) {
    lua_pushlstring(lua, reinterpret_cast<const char*>(items.data()), items.size() * sizeof(T));
    lua_setfield(lua, -2, field);
}

void setInteger(lua_State* lua, const char* field, lua_Integer value) {
    lua_pushinteger(lua, value);
    lua_setfield(lua, -2, field);
}

// Scene files are right-handed, so x is mirrored and the winding reversed; their pictures start at the top.
void pushPatch(lua_State* lua, Patch patch) {
    Bounds box;
    for (Vertex& vertex : patch.vertices) {
        vertex.position.x = -vertex.position.x;
        vertex.normal.x = -vertex.normal.x;
        vertex.uv.y = 1 - vertex.uv.y;
        vertex.color = glm::clamp(vertex.color, 0.0f, 1.0f);
        // Included after the mirroring, so that the box is in the file's coordinates: x from 1 to
        // 3 becomes -3 to -1, and a box taken earlier would have its ends swapped.
        box.include(vertex.position);
    }
    // Mirroring alone would turn the triangles inside out. Swapping two corners turns them back:
    // 0, 1, 2 becomes 1, 0, 2.
    for (std::size_t i = 0; i < patch.indices.size(); i += 3)
        std::swap(patch.indices[i], patch.indices[i + 1]);

    lua_newtable(lua);
    // Chunks are counted from 1 in Lua; material numbers go over unchanged.
    setInteger(lua, "chunk", patch.chunk + 1);
    setInteger(lua, "material", patch.material);
    setBytes(lua, "vertices", patch.vertices);
    setBytes(lua, "indices", patch.indices);
    pushVector(lua, box.min);
    lua_setfield(lua, -2, "min");
    pushVector(lua, box.max);
    lua_setfield(lua, -2, "max");
}

// shade(shape, rayTree, reach, finestEdge, chunkSize): a list of patches, ready for a scene file.
int shadeShape(lua_State* lua) {
    // The vertices leave as raw bytes, so a change in size stops the build here. Fields that only
    // trade places keep the size and are not noticed, yet they break the reader all the same.
    static_assert(sizeof(Vertex) == 48, "kit/export.lua describes this layout");
    auto patches = shade(objectAt<Shape>(lua, 1), objectAt<RayTree>(lua, 2),
                         {numberAt(lua, 3), numberAt(lua, 4), numberAt(lua, 5)});
    lua_newtable(lua);
    for (std::size_t i = 0; i < patches.size(); ++i) {
        pushPatch(lua, std::move(patches[i]));
        lua_rawseti(lua, -2, static_cast<lua_Integer>(i) + 1);
    }
    return 1;
}

// icon(shape, side): PNG bytes.
int icon(lua_State* lua) {
    const Bytes png =
        encodePng(drawIcon(objectAt<Shape>(lua, 1), static_cast<int>(luaL_checkinteger(lua, 2))));
    lua_pushlstring(lua, asText(png).data(), png.size());
    return 1;
}

// write(path, bytes)
int write(lua_State* lua) {
    std::size_t size = 0;
    // Taken with its length, since binary data such as a PNG contains zero bytes that would end a
    // C string early.
    const char* bytes = luaL_checklstring(lua, 2, &size);
    Files::replace(luaL_checkstring(lua, 1), asBytes({bytes, size}), Files::Sync::No);
    return 0;
}

// bindings(path): a list of { path, animated, line }, and for a member of an array also { array, place }: the
// array's name in the binding and the member's place in it from 1.
int bindings(lua_State* lua) {
    const std::string file = luaL_checkstring(lua, 1);
    const Binding binding = deriveBinding(readBindingList(file), file);
    // For each field, by its index, the array that it belongs to; a null name means none. The
    // pointers reach into `binding`, which must stay unchanged while they are in use.
    std::vector<std::pair<const std::string*, int>> arrayOf(binding.fields.size());
    for (const Binding::Array& array : binding.arrays) {
        for (std::size_t place = 0; place < array.members.size(); ++place)
            arrayOf[array.members[place]] = {&array.name, static_cast<int>(place) + 1};
    }

    lua_newtable(lua);
    for (std::size_t i = 0; i < binding.fields.size(); ++i) {
        const Binding::Field& field = binding.fields[i];
        lua_newtable(lua);
        lua_pushstring(lua, field.path.c_str());
        lua_setfield(lua, -2, "path");
        lua_pushboolean(lua, field.animated);
        lua_setfield(lua, -2, "animated");
        setInteger(lua, "line", field.line);
        // Other fields get neither entry, so a script reads nil for both.
        if (const auto [array, place] = arrayOf[i]; array) {
            lua_pushstring(lua, array->c_str());
            lua_setfield(lua, -2, "array");
            setInteger(lua, "place", place);
        }
        lua_rawseti(lua, -2, static_cast<lua_Integer>(i) + 1);
    }
    return 1;
}

// Lua would report a C++ exception without its text.
template <lua_CFunction function>
int explained(lua_State* lua) try {
    return function(lua);
} catch (const std::exception& failure) {
    // Passed through %s, so that a percent sign in the text is not taken for a format.
    return luaL_error(lua, "%s", failure.what());
}

// The pair of nulls at the end is what stops Lua's walk over the list.
constexpr luaL_Reg FUNCTIONS[]{
    {"solid", explained<solid>},
    {"join", join},
    {"transform", transform},
    {"paint", paint},
    {"warp", warp},
    {"cut", carving<cut>},
    {"clip", carving<clip>},
    {"withoutBuried", explained<withoutBuriedFaces>},
    {"withoutUndersides", explained<withoutUndersideFaces>},
    {"bounds", bounds},
    {"triangleCount", triangleCount},
    {"rayTree", rayTree},
    {"shade", explained<shadeShape>},
    {"icon", explained<icon>},
    {"write", explained<write>},
    {"bindings", explained<bindings>},
    {nullptr, nullptr},
};

}  // namespace

int openNativeModule(lua_State* lua) {
    // Leaves the module's table on top, where defineType() expects it. Both types are ready before
    // a script can call any function that makes one.
    luaL_newlib(lua, FUNCTIONS);
    defineType<Shape>(lua);
    defineType<RayTree>(lua);
    return 1;
}

}  // namespace tambrel::bake
