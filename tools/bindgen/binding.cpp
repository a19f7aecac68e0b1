/*
 * Turns the entries of a binding list into the fields and arrays of a class. deriveBinding names
 * the fields, then groups them by those names, and checks all names last, since each step reads
 * the result of the one before. Arrays refer to fields by index, and the helpers hold views of
 * their names, so the fields must stay in place and in list order meanwhile.
 */
#include "bindgen/binding.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <unordered_set>

namespace tambrel {
namespace {

// In a blank name both searches for a character find nothing; npos + 1 wraps to 0 and min caps the
// prefix, so the result is empty. "rocks_08#toggleGI" gives "rocks_08".
std::string cleanName(std::string_view name) {
    name = name.substr(0, name.find('#'));
    name = name.substr(0, name.find_last_not_of(' ') + 1);
    name.remove_prefix(std::min(name.find_first_not_of(' '), name.size()));
    return std::string(name);
}

std::string shortName(std::string_view path) {
    return cleanName(path.substr(path.rfind('/') + 1));
}

// Joins the cleaned names from the root down: "yard/door.left#box" gives "yard_door_left". A dot
// in a short name stays, and isIdentifier refuses it.
std::string longName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    std::string name = shortName(path);
    std::ranges::replace(name, '.', '_');
    return slash == path.npos ? name : longName(path.substr(0, slash)) + '_' + name;
}

std::string_view stemOf(std::string_view name) {
    return name.substr(0, name.find_last_not_of("0123456789") + 1);
}

/// Orders names by the number that ends them, however many digits it has.
std::pair<std::size_t, std::string_view> numberKey(std::string_view name) {
    // Without leading zeros the longer number is the larger, and equal lengths compare as text:
    // "rocks_9" gives {1, "9"} and sorts before "rocks_10" with {2, "10"}.
    name.remove_prefix(std::min(name.find_first_not_of('0', stemOf(name).size()), name.size()));
    return {name.size(), name};
}

std::vector<Binding::Field> nameFields(const std::vector<BindingEntry>& entries) {
    std::unordered_map<std::string, int> uses;
    // Counted up front, so that the first of several objects with one name gets its long name too.
    for (const auto& entry : entries) ++uses[shortName(entry.path)];

    std::vector<Binding::Field> fields;
    for (const auto& entry : entries) {
        const std::string name = shortName(entry.path);
        fields.push_back({entry, uses[name] == 1 ? name : longName(entry.path)});
    }
    return fields;
}

std::vector<Binding::Array> gatherArrays(const std::vector<Binding::Field>& fields) {
    std::vector<Binding::Array> arrays;
    std::unordered_map<std::string_view, std::size_t> arrayOfStem;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string_view stem = stemOf(fields[i].name);
        if (stem == fields[i].name) continue;

        // arrays.size() is the index that a new array is about to get; for a known stem the stored
        // index stays.
        const auto [place, isNew] = arrayOfStem.emplace(stem, arrays.size());
        if (isNew) arrays.push_back({.name = std::string(stem) + "List"});
        Binding::Array& array = arrays[place->second];
        array.animated &= fields[i].animated;
        array.members.push_back(i);
    }
    for (auto& array : arrays) {
        std::ranges::stable_sort(array.members, {}, [&](std::size_t i) { return numberKey(fields[i].name); });
    }
    return arrays;
}

// The blanks around each word, the first and last included, make a search match whole words, so
// "do" is not found within "double".
constexpr std::string_view KEYWORDS =
    " alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t char32_t"
    " class co_await co_return co_yield compl concept const const_cast consteval constexpr constinit continue"
    " decltype default delete do double dynamic_cast else enum explicit export extern false float for friend"
    " goto if inline int long mutable namespace new noexcept not not_eq nullptr operator or or_eq private"
    " protected public register reinterpret_cast requires return short signed sizeof static static_assert"
    " static_cast struct switch template this thread_local throw true try typedef typeid typename union"
    " unsigned using virtual void volatile wchar_t while xor xor_eq ";

bool isIdentifier(std::string_view name) {
    return !name.empty() && !std::isdigit(static_cast<unsigned char>(name.front())) &&
           std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_'; }) &&
           KEYWORDS.find(' ' + std::string(name) + ' ') == KEYWORDS.npos;
}

void checkNames(const Binding& binding, const std::string& file) {
    // The generated class uses these names itself, so a field of the same name would clash.
    std::unordered_set<std::string_view> taken{"Element", "AnimatedElement", "Level", "registerElements"};
    const auto claim = [&](const std::string& name, int line) {
        if (!isIdentifier(name)) throw BindingListError(file, line, '"' + name + "\" cannot name a field");
        if (!taken.insert(name).second) throw BindingListError(file, line, '"' + name + "\" is taken");
    };
    for (const auto& field : binding.fields) claim(field.name, field.line);
    for (const auto& array : binding.arrays) claim(array.name, binding.fields[array.members.front()].line);
}

}  // namespace

Binding deriveBinding(const std::vector<BindingEntry>& entries, const std::string& file) {
    // The generated FIELDS table takes its length from its rows, so it needs at least one.
    if (entries.empty()) throw BindingListError(file, 0, "the list names no element");

    Binding binding;
    binding.fields = nameFields(entries);
    binding.arrays = gatherArrays(binding.fields);
    checkNames(binding, file);
    return binding;
}

}  // namespace tambrel
