/*
 * Draws the menu as one column per open category, starting with the root, and turns clicks into
 * changes of the menu. Each column reports which of its children is open, and that child becomes
 * the next column. Clicks on buttons and categories are remembered and carried out after the last
 * column, while toggles and text fields write to their entries during drawing. A `MenuFrame` lives
 * for a single call, so what has to last is kept in the menu.
 */
#include "engine/core/log.h"
#include "engine/platform/screen.h"
#include "engine/ui/gui.h"
#include "engine/ui/image.h"
#include "zelm/zelm_debug_ui.h"

namespace tambrel {
namespace {

using Entry = ZelmDebugUI::Entry;
using EntryType = ZelmDebugUI::EntryType;

constexpr Color OPEN_TINT{1, 0.92156863f, 0.015686275f, 1};
constexpr int ENTRY_GAP = 5;
constexpr float COLUMN_GAP = 10;
/// Of the button that hides the menu, and of the space above it.
constexpr float FOOTER_HEIGHT = 40;
constexpr float FIELD_LABEL_SHARE = 0.25f;

/// One frame of a shown menu. Clicks on buttons and categories take effect once all columns are drawn.
class MenuFrame {
public:
    MenuFrame(ZelmDebugUI& menu, Vec2 limits) : menu_(menu), limits_(limits * Vec2(Screen::size())) {}

    void run() {
        std::size_t level = 0;
        for (Entry* category = menu_.root.get(); category; ++level) category = drawColumn(*category, level);

        // Waits until here because a press may change `clickedPath`, which sets the width and
        // choice of the columns. It also comes before the test of `hide_`, which it may set.
        if (clicked_) press(*clicked_);
        if (hide_) {
            menu_.clickedPath.clear();
            menu_.show = false;
        }
    }

private:
    // Shares the screen among the open categories and the root. With one open on a screen 1000
    // wide, each column gets at most 1000 / 2 - 5 = 495, which leaves 10 for the gap between them.
    float columnWidth() const {
        const int open = menu_.clickedPath.size();
        return std::min<float>(limits_.x, Screen::width() / (open + 1) - ENTRY_GAP * open);
    }

    float entryHeight(const Entry& category) const {
        const float room = Screen::height() - 2 * FOOTER_HEIGHT;
        // Ten children on a screen 1000 high get at most (1000 - 80) / 10 - 5 = 87 each. The lower
        // bound of 1 avoids dividing by zero for an empty category.
        return std::min(limits_.y, room / std::max<std::size_t>(category.children.size(), 1) - ENTRY_GAP);
    }

    /// Returns the child that is open, if any.
    Entry* drawColumn(Entry& category, std::size_t level) {
        const float height = entryHeight(category);
        Entry* open = nullptr;

        Gui::beginColumn(columnWidth());
        // By index, because a toggle's action may add entries.
        for (std::size_t i = 0; i < category.children.size(); ++i) {
            Entry& child = *category.children[i];
            if (level < menu_.clickedPath.size() && menu_.clickedPath[level] == &child) open = &child;
            drawEntry(child, level, height, open == &child ? OPEN_TINT : WHITE);
        }
        if (level == 0) {
            Gui::space(FOOTER_HEIGHT);
            hide_ |= Gui::button("<<", FOOTER_HEIGHT);
        }
        Gui::endColumn();
        Gui::space(COLUMN_GAP);
        return open;
    }

    void drawEntry(Entry& entry, std::size_t level, float height, Color tint) {
        switch (entry.type) {
            case EntryType::Category:
            case EntryType::Button:
                if (Gui::button(entry.name + " " + entry.keybindingsStr, height, tint)) {
                    clicked_ = &entry;
                    clickedLevel_ = level;
                }
                break;
            case EntryType::TextField:
                Gui::label(entry.name, FIELD_LABEL_SHARE * height, tint);
                entry.textValue = Gui::textField(entry.textValue, (1 - FIELD_LABEL_SHARE) * height, tint);
                break;
            case EntryType::Toggle: drawToggle(entry, height, tint); break;
            case EntryType::Label: Gui::label(entry.name, height, tint); break;
            default:
                Log::error("Unkown debug menu entry type " + std::to_string(static_cast<int>(entry.type)));
        }
    }

    void drawToggle(Entry& entry, float height, Color tint) {
        const bool value = Gui::toggle(entry.toggleValue, entry.name + entry.keybindingsStr, height, tint);
        // The control returns the value after any click, so a difference means that it was
        // clicked. The new value is stored before the action runs.
        if (value == entry.toggleValue) return;
        entry.toggleValue = value;
        if (entry.toggleAction) entry.toggleAction(value);
        hide_ |= entry.hideOnClick;
    }

    void press(Entry& entry) {
        auto& path = menu_.clickedPath;
        if (entry.type == EntryType::Button) {
            if (entry.buttonAction) entry.buttonAction();
            hide_ |= entry.hideOnClick;
        } else if (!path.empty() && path.back() == &entry) {
            path.pop_back();
        } else {
            // Cuts the path back to the clicked column before adding the entry: with {A, B} open,
            // a click on C in the first column gives {C}, and one on D in the second gives {A, D}.
            // The minimum keeps `resize` from growing the path with null entries.
            path.resize(std::min(path.size(), clickedLevel_));
            path.push_back(&entry);
        }
    }

    ZelmDebugUI& menu_;
    Vec2 limits_;
    Entry* clicked_ = nullptr;
    std::size_t clickedLevel_ = 0;
    bool hide_ = false;
};

}  // namespace

void ZelmDebugUI::drawDebugUI(ZelmDebugUI& instance, Image* blocker, float maxEntryWidth,
                              float maxEntryHeight) {
    // Set on hidden frames too, or the blocker would stay enabled after the menu closes.
    if (blocker) blocker->enabled = instance.show;
    if (instance.show) MenuFrame(instance, {maxEntryWidth, maxEntryHeight}).run();
}

}  // namespace tambrel
