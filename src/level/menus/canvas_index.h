#pragma once

#include <map>

#include "engine/scene/object.h"

// For a binding's list of fields: the first declares a member, the second fills it from `index`.
#define DECLARE_CANVAS_FIELD(Type, name) Type name{};
#define BIND_CANVAS_FIELD(Type, name) index.bind(#name, name);

namespace tambrel {

/// The objects below a canvas by field name: the names on an object's path joined by "_", without spaces.
/// The safe-area frame "SA" is left out of the names of what it holds.
/// "Holder_Slot_List" stands for "Holder_Slot1", "Holder_Slot2" and so on, in the order of their numbers.
///
/// A field whose object or component is missing is logged as an error and stays unset.
class CanvasIndex {
public:
    explicit CanvasIndex(const Object& canvas);

    template <class T>
    void bind(const std::string& name, T*& field) const {
        const auto found = objects_.find(name);
        field = found == objects_.end() ? nullptr : found->second->get<T>();
        if (!field) reportMissing(name);
    }

    template <class T>
    void bind(const std::string& name, std::vector<T*>& list) const {
        list.clear();
        for (const std::string& member : membersOf(name)) bind(member, list.emplace_back());
        if (list.empty()) reportMissing(name);
    }

private:
    void addChildren(const Object& parent, const std::string& prefix);
    std::vector<std::string> membersOf(std::string_view listName) const;
    void reportMissing(const std::string& name) const;

    std::string canvasName_;
    std::map<std::string, Object*> objects_;
};

}  // namespace tambrel
