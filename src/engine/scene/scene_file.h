#pragma once

#include <memory>

#include "engine/core/bytes.h"
#include "engine/scene/component_types.h"

namespace tambrel {

/// A scene as binary glTF 2.0, mirrored in x because that format is right-handed.
///
/// A node's `extras` hold "active", "layer", "source", "renderer" (the fields of the renderer that a node
/// with a mesh gets) and "components": a list of the components' fields, each with its "type" and the
/// "source" line that made it. A material's `extras` hold its fields. References are indexes: of a node for
/// an object or for the first fitting component on it, and of a mesh or a material; -1 is none.
///
/// Both steps throw `std::runtime_error` with a line that says what is wrong and where.
class SceneFile {
public:
    /// Touches nothing shared, so it may run on any thread.
    explicit SceneFile(ByteSpan glb);
    /// Lets go of the bytes as soon as it can, since a scene's file is large.
    explicit SceneFile(Bytes&& glb);
    SceneFile(SceneFile&&) noexcept;
    ~SceneFile();

    /// Adds the file's objects to a scene that has not begun.
    void build(Scene& scene, const ComponentTypes& types) const;

    /// The line that made the first object of that name, as "file:line"; empty if the file does not say.
    std::string sourceOf(std::string_view objectName) const;

private:
    void parse(ByteSpan glb);
    void readMeshes();

    struct Contents;
    std::unique_ptr<Contents> contents_;
};

}  // namespace tambrel
