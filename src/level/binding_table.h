#pragma once

#include <span>

#include "level/level.h"

namespace tambrel {

/// A row of a generated binding's table: the path of a scene object and the field for its element.
struct BoundField {
    template <class Binding>
    constexpr BoundField(const char* path, Element* Binding::*field)
        : path(path), plain(static_cast<Element * Level::*>(field)) {}
    template <class Binding>
    constexpr BoundField(const char* path, AnimatedElement* Binding::*field)
        : path(path), animated(static_cast<AnimatedElement * Level::*>(field)) {}

    const char* path;
    /// Exactly one of these is set.
    Element* Level::*plain = nullptr;
    AnimatedElement* Level::*animated = nullptr;
};

/// An array of a generated binding, and the rows of the fields that fill it, in its order.
struct BoundArray {
    template <class Binding>
    constexpr BoundArray(std::vector<Element*> Binding::*array, std::span<const int> members)
        : members(members), plain(static_cast<std::vector<Element*> Level::*>(array)) {}
    template <class Binding>
    constexpr BoundArray(std::vector<AnimatedElement*> Binding::*array, std::span<const int> members)
        : members(members), animated(static_cast<std::vector<AnimatedElement*> Level::*>(array)) {}

    std::span<const int> members;
    /// Exactly one of these is set.
    std::vector<Element*> Level::*plain = nullptr;
    std::vector<AnimatedElement*> Level::*animated = nullptr;
};

/// Registers the fields in order and then fills the arrays. `level` must be of the class that the tables
/// name.
///
/// A path without an object leaves its field and its place in an array empty. An animated field whose object
/// registers as a plain element throws, and nothing after it is bound.
void bindElements(Level& level, std::span<const BoundField> fields, std::span<const BoundArray> arrays);

}  // namespace tambrel
