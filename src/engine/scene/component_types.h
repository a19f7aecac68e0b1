#pragma once

#include <functional>
#include <map>

#include "engine/scene/object.h"

namespace tambrel {

/// The component classes that scene files may name.
class ComponentTypes {
public:
    template <std::derived_from<Component> T>
    void add(std::string name) {
        makers_[std::move(name)] = [](Object& object) -> Component* { return object.add<T>(); };
    }

    /// Adds a component of the named class to the object; none for an unknown name.
    Component* make(std::string_view name, Object& object) const {
        const auto maker = makers_.find(name);
        return maker == makers_.end() ? nullptr : maker->second(object);
    }

private:
    std::map<std::string, Component* (*)(Object&), std::less<>> makers_;
};

}  // namespace tambrel
