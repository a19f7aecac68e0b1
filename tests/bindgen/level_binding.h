#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "bindgen/binding.h"

namespace tambrel {

/// A fixture for a level's shipped binding list, read as the build reads it, with lookups by name: the ids
/// and array orders that its saved games and script rely on.
class LevelBindingTest : public testing::Test {
protected:
    explicit LevelBindingTest(const std::string& list)
        : binding(deriveBinding(readBindingList(std::filesystem::path(BINDING_LISTS) / list), list)) {}

    /// -1 for a name that the list does not have.
    std::ptrdiff_t idOf(std::string_view name) const {
        const auto found = std::ranges::find(binding.fields, name, &Binding::Field::name);
        return found == binding.fields.end() ? -1 : found - binding.fields.begin();
    }

    const std::string& pathOf(std::string_view name) const {
        return binding.fields[static_cast<std::size_t>(idOf(name))].path;
    }

    /// Whether the object `child` hangs anywhere below the object `parent`.
    bool isUnder(std::string_view child, std::string_view parent) const {
        return pathOf(child).starts_with(pathOf(parent) + "/");
    }

    /// The members' names in array order; none for an array that the list does not have.
    std::vector<std::string> membersOf(std::string_view array) const {
        const auto found = std::ranges::find(binding.arrays, array, &Binding::Array::name);
        if (found == binding.arrays.end()) return {};
        std::vector<std::string> names;
        for (std::size_t member : found->members) names.push_back(binding.fields[member].name);
        return names;
    }

    /// How many objects hang below the object with this path.
    long pathsUnder(std::string_view prefix) const {
        return std::ranges::count_if(binding.fields, [&](const Binding::Field& field) {
            return field.path.starts_with(std::string(prefix) + "/");
        });
    }

    const Binding binding;
};

}  // namespace tambrel
