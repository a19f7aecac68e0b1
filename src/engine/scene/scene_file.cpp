/*
 * Turns a binary glTF file into the objects of a scene, in two steps. Constructing a SceneFile
 * parses the bytes, converts every mesh and then drops the raw buffers, keeping the node and
 * material descriptions. build() hands these to a Builder, which makes the materials, then the
 * tree of objects with their components, and last fills in the components' fields through
 * FieldReader, since fields may refer to anything in the tree. Malformed input is reported by
 * throwing, mostly through require() and item().
 */
#include "engine/scene/scene_file.h"

#include <tiny_gltf.h>

#include <cstring>
#include <set>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace tambrel {
namespace {

using tinygltf::Value;

// Multiplying by this flips x, so (2, 3, 4) becomes (-2, 3, 4). Positions, normals and blend shape
// offsets all go through it, and place() does the same for nodes.
constexpr Vec3 MIRROR{-1, 1, 1};
// Bounds the recursion of addObject(), and with it the stack: depths 0 to 199 are allowed.
constexpr int MAX_DEPTH = 200;

void require(bool holds, const char* problem) {
    if (!holds) throw std::runtime_error(problem);
}

template <class T>
const T& item(const std::vector<T>& items, int index) {
    // The sign is tested before the cast, so the -1 that tinygltf uses for an absent index is
    // refused too.
    require(index >= 0 && static_cast<std::size_t>(index) < items.size(), "an index leads nowhere");
    return items[index];
}

const Value& member(const Value& object, const std::string& name) {
    // A lasting null value lets callers keep the address of the result and look up members of
    // something that is not an object.
    static const Value NOTHING;
    return object.IsObject() ? object.Get(name) : NOTHING;
}

// Meshes

template <class T>
std::vector<T> readAccessor(const tinygltf::Model& model, int index, int componentType) {
    const auto& accessor = item(model.accessors, index);
    const auto& view = item(model.bufferViews, accessor.bufferView);
    const auto& data = item(model.buffers, view.buffer).data;
    const int size =
        tinygltf::GetComponentSizeInBytes(componentType) * tinygltf::GetNumComponentsInType(accessor.type);
    // The size in the file must match T exactly, as the bytes are copied unconverted: three floats
    // of 4 bytes make 12, which fits a Vec3 of 12.
    require(accessor.componentType == componentType && size == sizeof(T), "an accessor has the wrong type");

    // A stride of zero means that the values lie back to back.
    const std::size_t stride = view.byteStride ? view.byteStride : sizeof(T);
    const std::size_t first = view.byteOffset + accessor.byteOffset;
    // Each number is held to the buffer's size before they are added, so a huge offset cannot wrap
    // round to a small sum. An empty accessor is refused, or count - 1 would wrap. The last value
    // needs no padding after it: 3 values of 12 bytes at stride 16 end at byte 2 * 16 + 12 = 44,
    // not 48.
    require(std::max({view.byteOffset, accessor.byteOffset, accessor.count}) <= data.size() &&
                accessor.count > 0 && first + (accessor.count - 1) * stride + sizeof(T) <= data.size(),
            "an accessor runs past its buffer");

    std::vector<T> values(accessor.count);
    for (std::size_t i = 0; i < values.size(); ++i)
        std::memcpy(&values[i], &data[first + i * stride], sizeof(T));
    return values;
}

// `count` values of a vertex attribute, or as many of `fallback` where there is no such attribute.
template <class T>
std::vector<T> readAttribute(const tinygltf::Model& model, const std::map<std::string, int>& attributes,
                             const char* name, std::size_t count, T fallback) {
    const auto found = attributes.find(name);
    if (found == attributes.end()) return std::vector(count, fallback);
    auto values = readAccessor<T>(model, found->second, TINYGLTF_COMPONENT_TYPE_FLOAT);
    // addPrimitive() reads all attributes with one index, so their lengths must agree.
    require(values.size() == count, "vertex attributes differ in length");
    require(std::ranges::all_of(values, [](T value) { return isFinite(value); }), "a vertex is not finite");
    return values;
}

void addPrimitive(const tinygltf::Model& model, const tinygltf::Primitive& primitive, Mesh& mesh) {
    const auto& attributes = primitive.attributes;
    require(attributes.contains("POSITION"), "a mesh has no positions");
    // The positions decide the count that every other attribute and blend shape of this primitive
    // must have.
    const std::size_t count = item(model.accessors, attributes.at("POSITION")).count;
    const auto positions = readAttribute(model, attributes, "POSITION", count, Vec3{});
    const auto normals = readAttribute(model, attributes, "NORMAL", count, UP);
    const auto colors = readAttribute(model, attributes, "COLOR_0", count, Vec4{1});
    const auto uvs = readAttribute(model, attributes, "TEXCOORD_0", count, Vec2{});

    // Indices in the file count from the primitive's own first vertex. If the mesh already holds
    // 24 vertices, index 5 becomes 29. The base must be taken before the new vertices go in.
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (std::size_t i = 0; i < count; ++i) {
        // The v coordinate is turned over, so 0.25 becomes 0.75.
        mesh.vertices.push_back(
            {positions[i] * MIRROR, normals[i] * MIRROR, colors[i], {uvs[i].x, 1 - uvs[i].y}});
    }

    // Indices are required, and only 32-bit unsigned ones are accepted.
    const auto indices =
        readAccessor<std::uint32_t>(model, primitive.indices, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
    // Taking the maximum needs at least one index, which readAccessor() has made sure of.
    require(indices.size() % 3 == 0 && std::ranges::max(indices) < count, "a triangle has no vertex");
    // A sub-mesh is its first index and its number of indices, so it is noted before the indices
    // are added.
    mesh.subMeshes.push_back(
        {static_cast<std::uint32_t>(mesh.indices.size()), static_cast<std::uint32_t>(indices.size())});
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        // Mirroring turns each triangle's winding round, and swapping its first two corners turns
        // it back: 7, 8, 9 is stored as 8, 7, 9.
        for (const int corner : {1, 0, 2}) mesh.indices.push_back(base + indices[i + corner]);
    }

    // readMesh() made as many blend shapes as the first primitive has targets, and the loop below
    // indexes them by target.
    require(primitive.targets.size() == mesh.blendShapes.size(),
            "a mesh's parts differ in their blend shapes");
    for (std::size_t i = 0; i < primitive.targets.size(); ++i) {
        // A target without positions or normals adds zero offsets, which keeps the shape's lists
        // in step with the mesh's vertices.
        for (const Vec3 offset : readAttribute(model, primitive.targets[i], "POSITION", count, Vec3{})) {
            mesh.blendShapes[i].positions.push_back(offset * MIRROR);
        }
        for (const Vec3 offset : readAttribute(model, primitive.targets[i], "NORMAL", count, Vec3{})) {
            mesh.blendShapes[i].normals.push_back(offset * MIRROR);
        }
    }
}

// Room for every primitive at once: grown a primitive at a time, a scene's meshes kept a quarter more than
// they held.
void reserve(const tinygltf::Model& model, const tinygltf::Mesh& source, Mesh& mesh) {
    // What is amiss is for the reading to tell.
    const auto countOf = [&](int accessor) {
        // A bad index counts as nothing here, and addPrimitive() throws for it later.
        return accessor >= 0 && static_cast<std::size_t>(accessor) < model.accessors.size()
                   ? model.accessors[accessor].count
                   : 0;
    };
    std::size_t vertices = 0;
    std::size_t indices = 0;
    for (const auto& primitive : source.primitives) {
        const auto position = primitive.attributes.find("POSITION");
        if (position != primitive.attributes.end()) vertices += countOf(position->second);
        indices += countOf(primitive.indices);
    }
    mesh.vertices.reserve(vertices);
    mesh.indices.reserve(indices);
    mesh.subMeshes.reserve(source.primitives.size());
    for (BlendShape& shape : mesh.blendShapes) {
        shape.positions.reserve(vertices);
        shape.normals.reserve(vertices);
    }
}

std::shared_ptr<Mesh> readMesh(const tinygltf::Model& model, const tinygltf::Mesh& source) {
    auto mesh = std::make_shared<Mesh>();
    // The blend shapes must exist before reserve(), which makes room in each. A mesh without
    // primitives is refused here.
    mesh->blendShapes.resize(item(source.primitives, 0).targets.size());
    reserve(model, source, *mesh);
    for (const auto& primitive : source.primitives) addPrimitive(model, primitive, *mesh);
    mesh->updateBounds();
    return mesh;
}

// Fields

struct Referents {
    // Each list is indexed as in the file. An object stays null until its node is built, and for
    // good if the first scene does not reach the node.
    std::vector<Object*> objects;
    std::vector<std::shared_ptr<Mesh>> meshes;
    std::vector<std::shared_ptr<Material>> materials;
};

// Fills an object from its JSON values, led by that object's own describe(). The stack steps_
// holds the way from the outermost value to the current one, and value() is its top. Each step
// also gathers the names that were asked for, so that leave() can find the fields nobody wanted.
// The values are only pointed at and must outlive the reader.
class FieldReader : public Fields {
public:
    // `owner` begins every complaint.
    template <class Described>
    static void read(Described& target, const Value& values, const Referents& referents,
                     const std::string& owner) {
        FieldReader reader(values, referents);
        try {
            target.describe(reader);
            // The outermost step gets its check for unknown fields here, as describe() only leaves
            // what it entered.
            reader.leave();
        } catch (const std::runtime_error& problem) {
            // A throw leaves the steps on the stack, so path() still tells where it happened. A
            // complaint may read "door.txt:7: 'Door' Hinge.stops[2]: not a number".
            throw std::runtime_error(owner + reader.path() + ": " + problem.what());
        }
    }

private:
    struct Step {
        std::string name;
        const Value* value;
        std::set<std::string> known;
    };

    // A component's "type" and "source" are read by addComponent(), so they count as known from
    // the start.
    FieldReader(const Value& values, const Referents& referents)
        : steps_{{"", &values, {"type", "source"}}}, referents_(referents) {}

    const Value& value() const { return *steps_.back().value; }

    std::string path() const {
        std::string path;
        for (const Step& step : steps_) path += step.name;
        return path;
    }

    bool enterField(std::string_view name, bool required) override {
        // The name is noted even if the field turns out to be absent.
        const Value& field = member(value(), *steps_.back().known.emplace(name).first);
        const bool isSet = field.Type() != tinygltf::NULL_TYPE;
        // No step is added for an absent optional field, so no leave() may follow a false.
        if (!isSet && !required) return false;
        // The step goes on before the check, so that the complaint names the missing field.
        steps_.push_back({"." + std::string(name), &field});
        require(isSet, "the reference is not set");
        return true;
    }

    std::size_t listSize(std::size_t size, bool resizable) override {
        // A list that cannot be resized must have exactly the expected length; otherwise the
        // file's length is the answer.
        require(value().IsArray() && (resizable || value().ArrayLen() == size),
                "not a list of the right length");
        return value().ArrayLen();
    }

    void enterItem(std::size_t index) override {
        steps_.push_back({"[" + std::to_string(index) + "]", &value().Get(static_cast<int>(index))});
    }

    // A field that nothing asked for is a slip of the pen, and would otherwise go unnoticed.
    void leave() override {
        // A number, text or list has no keys, so for those this loop does nothing.
        for (const std::string& name : value().Keys()) {
            if (!steps_.back().known.contains(name))
                throw std::runtime_error("there is no field '" + name + "'");
        }
        steps_.pop_back();
    }

    bool fillsOptionals() const override { return true; }

    void visit(bool& flag) override {
        require(value().IsBool(), "not true or false");
        flag = value().Get<bool>();
    }

    void visit(int& number) override {
        require(value().IsInt(), "not a whole number");
        number = value().GetNumberAsInt();
    }

    void visit(float& number) override {
        // Whole numbers are accepted as well.
        require(value().IsNumber(), "not a number");
        number = static_cast<float>(value().GetNumberAsDouble());
    }

    void visit(std::string& text) override {
        require(value().IsString(), "not a text");
        text = value().Get<std::string>();
    }

    void visit(Quat& rotation) override {
        // A rotation field is a list of three angles in degrees, unlike a node's rotation, which
        // is a quaternion. Each angle is entered as a list item, so that a complaint can point at
        // the second one with "[1]".
        Vec3 degrees{};
        listSize(3, false);
        for (int axis = 0; axis < 3; ++axis) {
            enterItem(axis);
            visit(degrees[axis]);
            leave();
        }
        rotation = euler(degrees);
    }

    void visit(std::shared_ptr<Texture>& texture) override {
        std::string path;
        visit(path);
        texture = Texture::load(path);
        // A missing picture is no reason to fail: the texture stays null and the load goes on.
        if (!texture) Log::warning("The picture '" + path + "' is missing");
    }

    template <class T>
    void lookUp(T& reference, const std::vector<T>& referents) {
        int index = -1;
        visit(index);
        // Only -1 stands for none; any other index outside the list throws.
        reference = index == -1 ? T{} : item(referents, index);
    }

    void visit(std::shared_ptr<Material>& material) override { lookUp(material, referents_.materials); }
    void visit(std::shared_ptr<Mesh>& mesh) override { lookUp(mesh, referents_.meshes); }
    void visit(Object*& object) override { lookUp(object, referents_.objects); }

    void visitComponent(Component*& reference, ComponentTest fits) override {
        Object* object = nullptr;
        visit(object);
        if (!object) return;
        const auto& components = object->components();
        // The file names just the object, so the first component that fits is taken, in the order
        // in which they were added.
        const auto found = std::ranges::find_if(components, [&](const auto& each) { return fits(*each); });
        if (found == components.end())
            throw std::runtime_error("'" + object->name + "' has no such component");
        reference = found->get();
    }

    void visitChoice(int& index, std::initializer_list<std::string_view> names) override {
        std::string name;
        visit(name);
        const auto found = std::ranges::find(names, name);
        if (found == names.end()) throw std::runtime_error("'" + name + "' is not one of the choices");
        // The value is the position of the name: the third of the choices gives 2.
        index = static_cast<int>(found - names.begin());
    }

    std::vector<Step> steps_;
    const Referents& referents_;
};

// Objects

void place(Object& object, const tinygltf::Node& node) {
    // A part that the file leaves out is empty in tinygltf, and the object then keeps its default.
    if (const auto& t = node.translation; t.size() == 3) object.setLocalPosition(Vec3(-t[0], t[1], t[2]));
    // The file's order is x, y, z, w, while Quat takes w first. Mirroring in x keeps the turn
    // about x and reverses those about y and z: 90 degrees about y, (0, 0.707, 0, 0.707), becomes
    // Quat(0.707, 0, -0.707, 0), which is -90.
    if (const auto& r = node.rotation; r.size() == 4) object.setLocalRotation(Quat(r[3], r[0], -r[1], -r[2]));
    // Scale has no handedness and is taken as it is.
    if (const auto& s = node.scale; s.size() == 3) object.setLocalScale(Vec3(s[0], s[1], s[2]));
    if (const Value& active = member(node.extras, "active"); active.IsBool())
        object.setActive(active.Get<bool>());
    // The mask keeps the layer within 0 to 31, so 33 becomes 1.
    if (const Value& layer = member(node.extras, "layer"); layer.IsInt())
        object.layer = layer.GetNumberAsInt() & 31;
}

std::string textOf(const Value& value) {
    return value.IsString() ? value.Get<std::string>() : std::string();
}

// Used for a single build: it gathers the referents as it goes and puts off the components' fields
// until the tree is complete. A throw midway leaves the objects made so far in the scene.
class Builder {
public:
    Builder(const tinygltf::Model& model, Scene& scene, const ComponentTypes& types)
        : model_(model), scene_(scene), types_(types) {}

    void build(const std::vector<std::shared_ptr<Mesh>>& meshes) {
        referents_.meshes = meshes;
        for (const auto& source : model_.materials) {
            auto material = std::make_shared<Material>(Material{source.name});
            // A material is read before any object exists, so among its fields only meshes and
            // earlier materials can be referred to by index.
            FieldReader::read(*material, source.extras, referents_, "material '" + source.name + "'");
            referents_.materials.push_back(std::move(material));
        }

        // addObject() writes into this list by node index, so it needs its full size first. Only
        // the file's first scene is built, and a file without one is refused.
        referents_.objects.resize(model_.nodes.size());
        for (const int root : item(model_.scenes, 0).nodes) addObject(root, nullptr, 0);
        // Only now does everything exist that a field may refer to.
        for (const Unread& each : unread_)
            FieldReader::read(*each.component, *each.values, referents_, each.owner);
    }

private:
    // A component whose fields are still to be read. The values lie in the model, or are a lasting
    // null value, and stay put until then.
    struct Unread {
        Component* component;
        const Value* values;
        std::string owner;
    };

    void addObject(int index, Object* parent, int depth) {
        const tinygltf::Node& node = item(model_.nodes, index);
        // A node that already has its object was reached a second time, through two parents or
        // through a loop.
        require(!referents_.objects[index] && depth < MAX_DEPTH, "the nodes do not form a tree");
        Object* object = referents_.objects[index] = scene_.create(node.name, parent);
        place(*object, node);

        if (node.mesh >= 0) addRenderer(*object, node);
        const Value& components = member(node.extras, "components");
        // A value that is not a list has length 0, so a node without components passes through.
        for (std::size_t i = 0; i < components.ArrayLen(); ++i)
            addComponent(*object, components.Get(static_cast<int>(i)));
        for (const int child : node.children) addObject(child, object, depth + 1);
    }

    void addRenderer(Object& object, const tinygltf::Node& node) {
        const auto& mesh = item(referents_.meshes, node.mesh);
        MeshRenderer* renderer =
            mesh->blendShapes.empty() ? object.add<MeshRenderer>() : object.add<SkinnedMeshRenderer>();
        renderer->mesh = mesh;
        // One material for each primitive, in order, matches the mesh's sub-meshes. The mesh index
        // was checked above against a list with one entry for each of the model's meshes.
        for (const auto& primitive : model_.meshes[node.mesh].primitives) {
            renderer->sharedMaterials.push_back(primitive.material < 0
                                                    ? std::make_shared<Material>()
                                                    : item(referents_.materials, primitive.material));
        }
        // Without a "renderer" entry this is a null value, in which every field counts as absent.
        unread_.push_back({renderer, &member(node.extras, "renderer"), "'" + object.name + "' MeshRenderer"});
    }

    void addComponent(Object& object, const Value& values) {
        const std::string type = textOf(member(values, "type"));
        // Begins every complaint about this component, with the line that made it first.
        const std::string owner = textOf(member(values, "source")) + ": '" + object.name + "' " + type;
        Component* component = types_.make(type, object);
        if (!component) throw std::runtime_error(owner + ": there is no such component class");
        unread_.push_back({component, &values, owner});
    }

    const tinygltf::Model& model_;
    Scene& scene_;
    const ComponentTypes& types_;
    Referents referents_;
    std::vector<Unread> unread_;
};

}  // namespace

struct SceneFile::Contents {
    // Still needed after the meshes are read: build() uses its nodes and materials, and sourceOf()
    // its extras.
    tinygltf::Model model;
    std::vector<std::shared_ptr<Mesh>> meshes;
};

SceneFile::SceneFile(ByteSpan glb) : contents_(std::make_unique<Contents>()) {
    parse(glb);
    readMeshes();
}

SceneFile::SceneFile(Bytes&& glb) : contents_(std::make_unique<Contents>()) {
    parse(glb);
    // The model has copied what it needs, and the meshes are about to take as much again.
    Bytes().swap(glb);
    readMeshes();
}

void SceneFile::parse(ByteSpan glb) {
    std::string error;
    std::string warning;
    if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&contents_->model, &error, &warning, glb.data(),
                                                   glb.size())) {
        // Only the first line of the error is kept; without a line break that is the whole text.
        throw std::runtime_error(error.substr(0, error.find('\n')));
    }
}

void SceneFile::readMeshes() {
    tinygltf::Model& model = contents_->model;
    contents_->meshes.reserve(model.meshes.size());
    for (const auto& mesh : model.meshes) contents_->meshes.push_back(readMesh(model, mesh));
    // From here on the accessors lead to no data, so every mesh must have been converted by now.
    model.buffers.clear();
    model.buffers.shrink_to_fit();
}

// These are defined here because the unique_ptr needs the complete Contents to destroy it. A
// SceneFile that was moved from has no contents and can only be destroyed.
SceneFile::SceneFile(SceneFile&&) noexcept = default;
SceneFile::~SceneFile() = default;

void SceneFile::build(Scene& scene, const ComponentTypes& types) const {
    // Scenes built from the same file share its meshes, but each gets its own materials and
    // objects.
    Builder(contents_->model, scene, types).build(contents_->meshes);
}

std::string SceneFile::sourceOf(std::string_view objectName) const {
    const auto& nodes = contents_->model.nodes;
    // First means first in the file's list of nodes, which need not be the order of the tree.
    const auto node = std::ranges::find(nodes, objectName, &tinygltf::Node::name);
    return node == nodes.end() ? "" : textOf(member(node->extras, "source"));
}

}  // namespace tambrel
