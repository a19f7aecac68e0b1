/*
 * Gives a key a readable name: first from a table, then by rule for function keys and printable
 * characters, and at last as its bare number, so the result is never empty.
 */
#include "engine/input/key.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace tambrel {
namespace {

constexpr std::pair<Key, std::string_view> NAMES[] = {
    {Key::None, "None"},
    {Key::Backspace, "Backspace"},
    {Key::Tab, "Tab"},
    {Key::Return, "Return"},
    {Key::Escape, "Escape"},
    {Key::Space, "Space"},
    {Key::Delete, "Delete"},
    {Key::UpArrow, "UpArrow"},
    {Key::DownArrow, "DownArrow"},
    {Key::RightArrow, "RightArrow"},
    {Key::LeftArrow, "LeftArrow"},
    {Key::Home, "Home"},
    {Key::End, "End"},
    {Key::LeftShift, "LeftShift"},
    {Key::RightShift, "RightShift"},
    {Key::LeftControl, "LeftControl"},
    {Key::RightControl, "RightControl"},
    {Key::LeftAlt, "LeftAlt"},
    {Key::RightAlt, "RightAlt"},
};

}  // namespace

std::string nameOf(Key key) {
    for (const auto& [named, name] : NAMES) {
        if (named == key) return std::string(name);
    }
    const int code = static_cast<int>(key);
    // Needs F1 to F15 to be consecutive: two places after F1 gives 2 + 1, so "F3".
    if (key >= Key::F1 && key <= Key::F15) return "F" + std::to_string(code - static_cast<int>(Key::F1) + 1);
    // Here the key's value is taken as a character code, so 97 gives "A".
    if (key > Key::Space && key < Key::Delete) return {static_cast<char>(std::toupper(code))};
    return std::to_string(code);
}

}  // namespace tambrel
