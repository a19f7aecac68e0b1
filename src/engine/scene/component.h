#pragma once

#include "engine/core/handle.h"
#include "engine/scene/fields.h"

namespace tambrel {

class Scene;

/// Data attached to a scene object, which owns it. Made by `Object::add`.
///
/// A deep copy of the object copies the component with its copy constructor, if it has one, and then
/// redirects the references that `describe` names.
class Component : public Watchable {
public:
    virtual ~Component() = default;

    /// Not yet set inside the constructor.
    Object* object() const { return object_; }
    Scene& scene() const;

    /// Names the fields that a scene file sets.
    virtual void describe(Fields&) {}

    /// Enabled, and on an object that is active in the hierarchy.
    bool isLive() const;

    bool enabled = true;

private:
    friend class Object;
    friend class Scene;

    Object* object_ = nullptr;
    std::unique_ptr<Component> (*copy_)(const Component&) = nullptr;
};

}  // namespace tambrel
