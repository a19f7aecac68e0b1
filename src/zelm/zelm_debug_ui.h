#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/key.h"

namespace tambrel {

class Image;

/// A development menu of side-by-side columns, with shortcuts that work whether or not it is shown.
///
/// Every element of a path but the last names a category. The name of a category, button or toggle may end in
/// a shortcut: "Reset %#r" is Ctrl+Shift+R, and "Skip _F5" is F5 alone. A shortcut without a key is ignored.
class ZelmDebugUI {
public:
    static constexpr char16_t MOD_CTRL = '%';
    static constexpr char16_t MOD_SHIFT = '#';
    static constexpr char16_t MOD_ALT = '&';
    static constexpr char16_t MOD_REGULAR = '_';

    enum class EntryType { Category, Button, TextField, Toggle, Label };

    struct Entry {
        std::string name;
        EntryType type = EntryType::Category;
        Entry* parent = nullptr;
        std::vector<std::unique_ptr<Entry>> children;
        std::string textValue;
        bool toggleValue = false;
        std::function<void(bool)> toggleAction;
        std::function<void()> buttonAction;
        bool hideOnClick = false;
        Key keybinding = Key::None;
        /// The left keys; their right twins count as well.
        std::vector<Key> keyMods;
        /// As shown: "[C-S-r]".
        std::string keybindingsStr;
    };

    using Path = std::vector<std::string>;
    using ButtonAction = std::function<void()>;
    using ToggleAction = std::function<void(bool)>;

    /// None until the first entry is added.
    std::unique_ptr<Entry> root;
    /// The open categories, from the top level down.
    std::vector<Entry*> clickedPath;
    bool show = false;

    /// The menu of the forms that take none. The application sets it before using them.
    static inline ZelmDebugUI* active = nullptr;

    /// Returns the entry, which lives as long as the menu, or none for an empty path. Throws
    /// `std::invalid_argument` for a path through an entry that is no category.
    static Entry* add(ZelmDebugUI& instance, Entry newEntry, const Path& path);

    static Entry* addButton(ZelmDebugUI& instance, ButtonAction action, bool hideOnClick, const Path& path);
    static Entry* addButton(ZelmDebugUI& instance, ButtonAction action, const Path& path) {
        return addButton(instance, std::move(action), true, path);
    }
    static Entry* addToggle(ZelmDebugUI& instance, bool defaultValue, ToggleAction action, bool hideOnClick,
                            const Path& path);
    static Entry* addToggle(ZelmDebugUI& instance, bool defaultValue, ToggleAction action, const Path& path) {
        return addToggle(instance, defaultValue, std::move(action), true, path);
    }
    static Entry* addTextField(ZelmDebugUI& instance, std::string defaultValue, const Path& path);
    static Entry* addLabel(ZelmDebugUI& instance, const Path& path);

    /// Once a frame: fires the shortcuts.
    static void updateDebugUI(ZelmDebugUI& instance);
    /// From `onGui`. `blocker`, if any, is enabled while the menu shows. The limits are fractions of the
    /// screen.
    static void drawDebugUI(ZelmDebugUI& instance, Image* blocker, float maxEntryWidth, float maxEntryHeight);

    // The same for the `active` menu

    static Entry* addButton(ButtonAction action, bool hideOnClick, const Path& path) {
        return addButton(*active, std::move(action), hideOnClick, path);
    }
    static Entry* addButton(ButtonAction action, const Path& path) {
        return addButton(*active, std::move(action), path);
    }
    static Entry* addToggle(bool defaultValue, ToggleAction action, bool hideOnClick, const Path& path) {
        return addToggle(*active, defaultValue, std::move(action), hideOnClick, path);
    }
    static Entry* addToggle(bool defaultValue, ToggleAction action, const Path& path) {
        return addToggle(*active, defaultValue, std::move(action), path);
    }
    static Entry* addTextField(std::string defaultValue, const Path& path) {
        return addTextField(*active, std::move(defaultValue), path);
    }
    static Entry* addLabel(const Path& path) { return addLabel(*active, path); }
    static void updateDebugUI() { updateDebugUI(*active); }
    static void drawDebugUI(Image* blocker, float maxEntryWidth, float maxEntryHeight) {
        drawDebugUI(*active, blocker, maxEntryWidth, maxEntryHeight);
    }

    /// The name, and the shortcut text or an empty one.
    static std::pair<std::string, std::string> getNameAndKeybindings(const std::string& itemName);
    static void applyEntryKeybindings(Entry& entry, std::string_view keybindings);
};

}  // namespace tambrel
