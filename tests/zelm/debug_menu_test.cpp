/*
 * Drives the debug menu through queued input events and simulated frames, and checks it by its
 * callbacks, its open path and the controls it draws. The fixture fills one small menu and makes
 * it the active one, on which the static functions work. Its helpers turn a key press or a click
 * into events followed by several frames, and find controls by the text they show.
 */
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/event_system.h"
#include "engine/ui/gui.h"
#include "engine/ui/image.h"
#include "zelm/zelm_debug_ui.h"

namespace tambrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DebugMenu : public testing::Test {
protected:
    DebugMenu() {
        ZelmDebugUI::active = &menu;
        ZelmDebugUI::addButton([this] { ++resets; }, {"Cheats %c", "Reset %#r"});
        ZelmDebugUI::addToggle(false, [this](bool on) { flying = on; }, false,
                               {"Cheats &x", "Cats _F5", "Fly _g"});
        name = ZelmDebugUI::addTextField("Tom", {"Cheats", "Cats", "Name _n"});
        ZelmDebugUI::addLabel({"About", "Version 1"});
    }

    ~DebugMenu() override {
        // The active pointer, the input and the event system outlive the fixture, so they are
        // cleared for the next test.
        ZelmDebugUI::active = nullptr;
        Input::reset();
        EventSystem::reset();
    }

    void frame() {
        Input::beginFrame();
        EventSystem::update(scene);
        ZelmDebugUI::updateDebugUI();
        ZelmDebugUI::drawDebugUI(blocker, 0.4f, 0.1f);
    }

    void settle() {
        for (int i = 0; i < 3; ++i) frame();
    }

    void press(std::initializer_list<Key> keys) {
        // All keys go down before one frame, so that a modifier and its key are seen together; the
        // releases follow a frame later.
        for (Key key : keys) Input::queue(InputEvents::KeyDown{key});
        frame();
        for (Key key : keys) Input::queue(InputEvents::KeyUp{key});
        settle();
    }

    static Gui::Control control(const std::string& text) {
        const auto found = std::ranges::find(Gui::controls(), text, &Gui::Control::text);
        if (found == Gui::controls().end()) throw std::runtime_error("no control \"" + text + "\"");
        return *found;
    }

    void click(const std::string& text) {
        const Vec2 place = control(text).rect.center();
        Input::queue(InputEvents::FingerDown{place});
        Input::queue(InputEvents::FingerUp{place});
        settle();
    }

    std::vector<std::string> openPath() const {
        std::vector<std::string> names;
        for (const auto* entry : menu.clickedPath) names.push_back(entry->name);
        return names;
    }

    Scene scene;
    Image* blocker = scene.create("blocker")->add<Image>();
    ZelmDebugUI menu;
    ZelmDebugUI::Entry* name = nullptr;
    int resets = 0;
    bool flying = false;
};

TEST_F(DebugMenu, NamesEndInShortcuts) {
    // A suffix after a space is a shortcut: % is Control, # Shift, & Alt, and _ stands for no
    // modifier. Without a space, as in "%c", the text is all name. Modifiers without a key are cut
    // from the name and give no shortcut.
    const struct {
        std::string item, name, shown;
    } cases[] = {
        {"Go on &#%X", "Go on", "[A-S-C-x]"}, {"Skip _F12", "Skip", "[f12]"}, {"%c", "%c", ""},
        {"Two words", "Two words", ""},       {"Blank ", "Blank ", ""},       {"No key %#", "No key", ""},
    };
    for (const auto& expected : cases) {
        const auto* entry = ZelmDebugUI::addButton({}, {expected.item});
        EXPECT_EQ(entry->name, expected.name);
        EXPECT_EQ(entry->keybindingsStr, expected.shown);
    }
    EXPECT_EQ(ZelmDebugUI::addLabel({}), nullptr);
    EXPECT_THROW(ZelmDebugUI::addLabel({"Cheats", "Reset", "Below a button"}), std::invalid_argument);
}

TEST_F(DebugMenu, ShortcutsWorkWhileHiddenAndKeepTheOpenPath) {
    press({Key::G});
    EXPECT_TRUE(flying);
    // Reset needs Shift too, and Alt+X was given to a category that already had a shortcut, so
    // neither press is to have an effect.
    press({Key::LeftControl, Key::R});
    press({Key::LeftAlt, Key::X});
    EXPECT_EQ(resets, 0);
    EXPECT_FALSE(blocker->enabled);
    EXPECT_THAT(Gui::controls(), IsEmpty());

    press({Key::F5});
    EXPECT_TRUE(blocker->enabled);
    EXPECT_THAT(openPath(), ElementsAre("Cheats", "Cats"));
    // The second F5 closes Cats and leaves Cheats open; the Reset shortcut then hides the menu but
    // keeps that path.
    press({Key::F5});
    press({Key::RightControl, Key::LeftShift, Key::R});
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(menu.show);
    EXPECT_THAT(openPath(), ElementsAre("Cheats"));
}

TEST_F(DebugMenu, OpenCategoriesShareTheScreen) {
    press({Key::F5});
    for (const Gui::Control& column : Gui::controls()) {
        if (column.kind != Gui::Control::Kind::Column) continue;
        // Three columns are open, the top level, Cheats and Cats, so each gets a third of the
        // width less 10.
        EXPECT_EQ(column.rect.size.x, Screen::width() / 3 - 10);
    }
    EXPECT_NE(control("Cheats [C-c]").tint, WHITE);
    EXPECT_EQ(control("About ").tint, WHITE);
    EXPECT_FLOAT_EQ(control("Fly[g]").rect.size.y, 128);
    EXPECT_FLOAT_EQ(control("Name _n").rect.size.y, 32);
    EXPECT_GT(control("Tom").rect.min.x, control("Cats [f5]").rect.max().x);
}

TEST_F(DebugMenu, ClicksOpenCloseEditAndHide) {
    press({Key::F5});
    click("Fly[g]");
    EXPECT_TRUE(flying);
    click("Tom");
    Input::queue(InputEvents::Text{"my"});
    settle();
    EXPECT_EQ(name->textValue, "Tommy");

    // Clicking an open category closes what is open below it; clicking the last one in the path
    // closes that one itself.
    click("Cheats [C-c]");
    EXPECT_THAT(openPath(), ElementsAre("Cheats"));
    click("About ");
    EXPECT_THAT(openPath(), ElementsAre("About"));
    click("About ");
    EXPECT_THAT(openPath(), IsEmpty());
    click("<<");
    EXPECT_FALSE(menu.show);

    press({Key::LeftControl, Key::C});
    // Unlike the shortcut, a click on the button also clears the open path.
    click("Reset [C-S-r]");
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(menu.show);
    EXPECT_THAT(openPath(), IsEmpty());
}

}  // namespace
}  // namespace tambrel
