/*
 * Walks a canvas once, depth first, and keeps its objects in a sorted map for lookups by field
 * name.
 */
#include "level/menus/canvas_index.h"

#include <algorithm>

#include "engine/core/log.h"

namespace tambrel {
namespace {
constexpr std::string_view SAFE_AREA = "SA";
}

CanvasIndex::CanvasIndex(const Object& canvas) : canvasName_(canvas.name) {
    addChildren(canvas, "");
}

void CanvasIndex::addChildren(const Object& parent, const std::string& prefix) {
    for (Object* child : parent.children()) {
        std::string name = prefix + child->name;
        std::erase(name, ' ');
        // Of two objects with the same name, the first one met is kept.
        objects_.emplace(name, child);
        // Only an "SA" directly below the canvas is skipped; deeper down, the name reads
        // "Holder_SA".
        addChildren(*child, name == SAFE_AREA ? prefix : name + "_");
    }
}

std::vector<std::string> CanvasIndex::membersOf(std::string_view listName) const {
    const std::string stem(listName.substr(0, listName.rfind("_List")));
    std::vector<std::string> members;
    // Names with one stem lie together in the map, so the search ends at the first other. "Slot1"
    // is taken, "Slot1_Icon" is not.
    for (auto entry = objects_.upper_bound(stem); entry != objects_.end(); ++entry) {
        const std::string& name = entry->first;
        if (!name.starts_with(stem)) break;
        if (name.find_first_not_of("0123456789", stem.size()) == std::string::npos) members.push_back(name);
    }
    // They are in alphabetical order, which is the order of the numbers among those of one length.
    std::ranges::stable_sort(members, {}, &std::string::size);
    return members;
}

void CanvasIndex::reportMissing(const std::string& name) const {
    Log::error("The canvas " + canvasName_ + " has nothing that fits the field " + name);
}

}  // namespace tambrel
