#pragma once

#include "bindgen/binding_list.h"

namespace tambrel {

/// The fields of the class that a binding list stands for.
struct Binding {
    /// Named like its object, cut at the first "#" and trimmed. Objects that would share a name are each
    /// named by their whole path instead, with "_" for every "/" and ".".
    struct Field : BindingEntry {
        std::string name;
    };

    /// The fields whose names differ only in the digits that end them; named by the rest and "List".
    struct Array {
        std::string name;
        /// Whether every member is.
        bool animated = true;
        /// Indexes into `fields`, by rising number; equal numbers stay in the order of the list.
        std::vector<std::size_t> members;
    };

    /// In id order.
    std::vector<Field> fields;
    /// In the order in which the list first names a member of each.
    std::vector<Array> arrays;
};

/// Throws `BindingListError`, naming `file`, for an empty list and for a name that a class cannot declare.
Binding deriveBinding(const std::vector<BindingEntry>& entries, const std::string& file);

}  // namespace tambrel
