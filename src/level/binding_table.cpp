/*
 * Fills a level's element pointers from tables, writing through pointers to members. Each row's
 * path is looked up among the root's children and otherwise passed to the level as a path; the
 * resulting element goes into the row's field and into a list in row order. The arrays are filled
 * last, because they pick from that list by row number.
 */
#include "level/binding_table.h"

#include <stdexcept>
#include <unordered_map>

namespace tambrel {
namespace {

AnimatedElement* asAnimated(Element* element, std::string_view path) {
    auto* animated = dynamic_cast<AnimatedElement*>(element);
    // Null passes through as null; only an element of another type throws.
    if (element && !animated) {
        throw std::runtime_error(
            "Invalid cast: \"" + std::string(path) +
            "\" is bound as an AnimatedElement, but has no timeline and no skinned mesh");
    }
    return animated;
}

template <class T>
std::vector<T*> gather(const std::vector<Element*>& elements, std::span<const int> members) {
    std::vector<T*> array;
    array.reserve(members.size());
    // Nothing is checked here: an index must be a valid row, and an animated array may name only
    // rows of animated fields, which `asAnimated` has vetted. Members {2, 0} give the third row's
    // element, then the first's.
    for (int member : members) array.push_back(static_cast<T*>(elements[member]));
    return array;
}

}  // namespace

void bindElements(Level& level, std::span<const BoundField> fields, std::span<const BoundArray> arrays) {
    // Scenery lies thousands wide below the root, where a search for each name would take quadratic time.
    std::unordered_map<std::string_view, Object*> belowRoot;
    // Of children that share a name, the first is kept.
    for (Object* child : level.levelGO->children()) belowRoot.emplace(child->name, child);

    std::vector<Element*> elements;
    elements.reserve(fields.size());
    for (const BoundField& field : fields) {
        const auto known = belowRoot.find(field.path);
        Element* element = known != belowRoot.end() ? level.registerObject(*known->second)
                                                    : level.registerElement(field.path);
        if (field.animated) {
            level.*field.animated = asAnimated(element, field.path);
        } else {
            level.*field.plain = element;
        }
        // Null is pushed too, so that positions here stay equal to row numbers.
        elements.push_back(element);
    }

    for (const BoundArray& array : arrays) {
        if (array.animated) {
            level.*array.animated = gather<AnimatedElement>(elements, array.members);
        } else {
            level.*array.plain = gather<Element>(elements, array.members);
        }
    }
}

}  // namespace tambrel
