/*
 * Keeps a debug menu as a tree of entries and fires their shortcuts. The add functions split a
 * shortcut off the item's name, fill an entry and hand it to `add`, which walks the path from the
 * root and creates the categories it lacks. `updateDebugUI` walks the whole tree, where a pressed
 * shortcut runs an action, flips a toggle or opens a category. The drawing code works on the same
 * tree, `clickedPath` and `show`.
 */
#include "zelm/zelm_debug_ui.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/input/input.h"

namespace tambrel {
namespace {

using Entry = ZelmDebugUI::Entry;
using EntryType = ZelmDebugUI::EntryType;

// Ties a sign in the shortcut text to its shown prefix and its two keys. Entries store only
// `left`, which also serves to look up `right`.
struct Modifier {
    char16_t sign;
    const char* shown;
    Key left;
    Key right;
};

constexpr std::array<Modifier, 3> MODIFIERS{{
    {ZelmDebugUI::MOD_CTRL, "C-", Key::LeftControl, Key::RightControl},
    {ZelmDebugUI::MOD_SHIFT, "S-", Key::LeftShift, Key::RightShift},
    {ZelmDebugUI::MOD_ALT, "A-", Key::LeftAlt, Key::RightAlt},
}};

const Modifier* modifierAtStartOf(std::string_view text) {
    if (text.empty()) return nullptr;
    const auto found = std::ranges::find(MODIFIERS, static_cast<char16_t>(text.front()), &Modifier::sign);
    return found == MODIFIERS.end() ? nullptr : &*found;
}

Key parseKey(std::string_view text) {
    if (text.empty()) return Key::None;
    if (text.size() == 1) return keyOf(text.front());

    std::uint8_t number = 0;
    const char* end = text.data() + text.size();
    // The number must reach the end of the text, which rules out "F5x". One too big for eight bits
    // leaves `number` at 0 and so counts as no key, like "F0".
    if (std::from_chars(text.data() + 1, end, number).ptr != end || number == 0) return Key::None;
    return static_cast<Key>(static_cast<int>(Key::F1) - 1 + number);
}

std::string lowerCase(std::string text) {
    for (char& letter : text) letter = std::tolower(static_cast<unsigned char>(letter));
    return text;
}

Entry entryWithShortcut(EntryType type, const std::string& itemName) {
    const auto [name, keybindings] = ZelmDebugUI::getNameAndKeybindings(itemName);
    Entry entry{.name = name, .type = type};
    ZelmDebugUI::applyEntryKeybindings(entry, keybindings);
    return entry;
}

std::string lastOf(const ZelmDebugUI::Path& path) {
    return path.empty() ? std::string() : path.back();
}

// Each entry has its own heap allocation, so the pointers to it in `parent` and `clickedPath` stay
// valid while `children` grows.
Entry* append(Entry& category, Entry child) {
    child.parent = &category;
    return category.children.emplace_back(std::make_unique<Entry>(std::move(child))).get();
}

Entry* findOrAddCategory(Entry& parent, const std::string& itemName) {
    Entry category = entryWithShortcut(EntryType::Category, itemName);
    // Names are compared without their shortcuts, so "Tools %t" finds an existing "Tools", which
    // then keeps the shortcut it had.
    const auto found = std::ranges::find(parent.children, category.name, &Entry::name);
    if (found == parent.children.end()) return append(parent, std::move(category));
    if ((*found)->type != EntryType::Category) throw std::invalid_argument(category.name + " is no category");
    return found->get();
}

bool isModifierHeld(Key left) {
    const auto modifier = std::ranges::find(MODIFIERS, left, &Modifier::left);
    return Input::isKeyHeld(left) || (modifier != MODIFIERS.end() && Input::isKeyHeld(modifier->right));
}

bool isShortcutPressed(const Entry& entry) {
    return entry.keybinding != Key::None && Input::wentDown(entry.keybinding) &&
           std::ranges::all_of(entry.keyMods, isModifierHeld);
}

void openOrClose(ZelmDebugUI& menu, Entry& category) {
    menu.show = true;
    auto& path = menu.clickedPath;
    if (!path.empty() && path.back() == &category) return path.pop_back();

    path.clear();
    // Climbs from the category and puts each step in front, so B within A gives {A, B}. The root
    // has no parent and is left out, because `clickedPath` starts at the top level.
    for (Entry* step = &category; step->parent; step = step->parent) path.insert(path.begin(), step);
}

// True when the menu should hide.
bool fire(ZelmDebugUI& menu, Entry& entry) {
    switch (entry.type) {
        case EntryType::Button:
            if (entry.buttonAction) entry.buttonAction();
            return entry.hideOnClick;
        case EntryType::Toggle:
            entry.toggleValue = !entry.toggleValue;
            if (entry.toggleAction) entry.toggleAction(entry.toggleValue);
            return entry.hideOnClick;
        case EntryType::Category: openOrClose(menu, entry); return false;
        default: return false;
    }
}

// Walks the entry and all below it. `|=` does not short-circuit, so the walk goes on after one
// entry has asked to hide the menu.
bool fireShortcuts(ZelmDebugUI& menu, Entry& entry) {
    bool hide = isShortcutPressed(entry) && fire(menu, entry);
    // By index, because an action may add entries.
    for (std::size_t i = 0; i < entry.children.size(); ++i) hide |= fireShortcuts(menu, *entry.children[i]);
    return hide;
}

}  // namespace

std::pair<std::string, std::string> ZelmDebugUI::getNameAndKeybindings(const std::string& itemName) {
    const std::size_t blank = itemName.rfind(' ');
    if (blank == std::string::npos) return {itemName, {}};
    const std::string lastWord = itemName.substr(blank + 1);
    // Only a last word that begins with a sign is a shortcut: "Reset %#r" splits into "Reset" and
    // "%#r", while "Skip F5" stays whole.
    if (!modifierAtStartOf(lastWord) && !lastWord.starts_with(MOD_REGULAR)) return {itemName, {}};
    return {itemName.substr(0, blank), lastWord};
}

void ZelmDebugUI::applyEntryKeybindings(Entry& entry, std::string_view keybindings) {
    std::vector<Key> mods;
    std::string shown;
    if (keybindings.starts_with(MOD_REGULAR)) {
        keybindings.remove_prefix(1);
    } else {
        // Takes the signs off the front one by one: "%#r" collects Ctrl and Shift, shows "C-S-"
        // and leaves "r" as the key.
        for (; const Modifier* modifier = modifierAtStartOf(keybindings); keybindings.remove_prefix(1)) {
            mods.push_back(modifier->left);
            shown += modifier->shown;
        }
    }

    const Key key = parseKey(keybindings);
    // Nothing has been written yet, so a text without a key leaves the entry as it was.
    if (key == Key::None) return;
    entry.keybinding = key;
    entry.keyMods = std::move(mods);
    entry.keybindingsStr = "[" + shown + lowerCase(nameOf(key)) + "]";
}

Entry* ZelmDebugUI::add(ZelmDebugUI& instance, Entry newEntry, const Path& path) {
    if (!instance.root) instance.root = std::make_unique<Entry>();
    if (path.empty()) return nullptr;

    Entry* category = instance.root.get();
    // Stops one short of the end, as the last element stands for the new entry itself. A clash
    // with an entry that is no category throws before anything is created, since a fresh category
    // has no children to clash with.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) category = findOrAddCategory(*category, path[i]);
    return append(*category, std::move(newEntry));
}

Entry* ZelmDebugUI::addButton(ZelmDebugUI& instance, ButtonAction action, bool hideOnClick,
                              const Path& path) {
    Entry entry = entryWithShortcut(EntryType::Button, lastOf(path));
    entry.buttonAction = std::move(action);
    entry.hideOnClick = hideOnClick;
    return add(instance, std::move(entry), path);
}

Entry* ZelmDebugUI::addToggle(ZelmDebugUI& instance, bool defaultValue, ToggleAction action, bool hideOnClick,
                              const Path& path) {
    Entry entry = entryWithShortcut(EntryType::Toggle, lastOf(path));
    entry.toggleValue = defaultValue;
    entry.toggleAction = std::move(action);
    entry.hideOnClick = hideOnClick;
    return add(instance, std::move(entry), path);
}

// The name is taken as it stands, so a shortcut in it is not parsed.
Entry* ZelmDebugUI::addTextField(ZelmDebugUI& instance, std::string defaultValue, const Path& path) {
    return add(instance,
               {.name = lastOf(path), .type = EntryType::TextField, .textValue = std::move(defaultValue)},
               path);
}

Entry* ZelmDebugUI::addLabel(ZelmDebugUI& instance, const Path& path) {
    return add(instance, {.name = lastOf(path), .type = EntryType::Label}, path);
}

void ZelmDebugUI::updateDebugUI(ZelmDebugUI& instance) {
    // Hiding wins over a category that a shortcut opened in the same pass.
    if (instance.root && fireShortcuts(instance, *instance.root)) instance.show = false;
}

}  // namespace tambrel
