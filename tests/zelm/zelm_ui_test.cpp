/*
 * Checks how ZelmUI passes the events of buttons, toggles, sliders and dropdowns on to registered
 * delegates. The hub is reached through static calls, so what one test registers would outlive it;
 * the fixture attaches one button when built and resets the hub when destroyed. Each test
 * registers its handlers after init(), drives the controls and compares what arrives.
 */
#include "zelm/zelm_ui.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace tambrel {
namespace {

class UiHub : public testing::Test {
protected:
    // Member initialisers run before this body, so the button exists by now. The destructor's body
    // likewise resets the hub before `scene` and `heard` go.
    UiHub() { ZelmUI::addButtonListeners(button); }
    ~UiHub() override { ZelmUI::reset(); }

    void listen() {
        ZelmUI::init();
        ZelmUI::addButtonClickDelegate(
            [this](Button* clicked) { heard += clicked == button ? "click " : "? "; });
        ZelmUI::addButtonDownDelegate([this](Button*) { heard += "down "; });
        ZelmUI::addButtonInteractionDelegate([this](Button*, PointerEventType type, const PointerEventData&) {
            heard += std::to_string(static_cast<int>(type)) + " ";
        });
    }

    // Sends one whole press through the button's EventTrigger, then hands over the log and empties
    // it, so that each tap is compared alone.
    std::string tap() {
        using enum PointerEventType;
        for (PointerEventType type : {Enter, Down, Up, Click, Exit})
            button->object()->get<EventTrigger>()->onPointer(type, {});
        return std::exchange(heard, {});
    }

    // Stays first: the initialisers below create their objects in it.
    Scene scene;
    Object* screen = scene.create("screen");
    Button* button = scene.create("button", scene.create("panel", screen))->add<Button>();
    std::string heard;
};

TEST_F(UiHub, ButtonEventsReachTheHandlersSinceTheLastInitInOrder) {
    EXPECT_EQ(tap(), "");
    listen();
    ZelmUI::addButtonClickDelegate([this](Button*) { heard += "again "; });
    // The numbers are enum values: Enter 0, Down 2, Up 3, Click 4, Exit 1. The interaction
    // delegate is heard before the down or click one.
    EXPECT_EQ(tap(), "0 2 down 3 4 click again 1 ");

    listen();
    ZelmUI::addButtonListeners(button);
    // The second init() dropped the earlier handlers, `again` among them, while a button attached
    // twice reports twice.
    EXPECT_EQ(tap(), "0 0 2 down 2 down 3 3 4 click 4 click 1 1 ");
}

TEST_F(UiHub, OnlyTheButtonsFlagAndTheGroupsAboveItSilenceIt) {
    listen();
    // A group on the button's own object does not count; the one on `screen`, two levels up, does.
    button->object()->add<CanvasGroup>()->interactable = false;
    EXPECT_NE(tap(), "");

    button->interactable = false;
    EXPECT_EQ(tap(), "");

    button->interactable = true;
    screen->add<CanvasGroup>()->interactable = false;
    EXPECT_EQ(tap(), "");
}

TEST_F(UiHub, ValueChangesArriveOnceHoweverOftenAControlIsAttached) {
    auto* toggle = scene.create("toggle")->add<Toggle>();
    auto* slider = scene.create("slider")->add<Slider>();
    auto* dropdown = scene.create("dropdown")->add<Dropdown>();
    dropdown->options = {"a", "b", "c"};
    for (int time = 0; time < 2; ++time) {
        ZelmUI::addToggleListeners(toggle);
        ZelmUI::addSliderListeners(slider);
        ZelmUI::addDropdownListeners(dropdown);
    }
    // No delegate listens yet. This makes the later setOn(false) a real change.
    toggle->setOn(true);

    testing::MockFunction<void(Toggle*, bool)> onToggle;
    testing::MockFunction<void(Slider*, float)> onSlider;
    testing::MockFunction<void(Dropdown*, int)> onDropdown;
    ZelmUI::init();
    ZelmUI::addToggleDelegate(onToggle.AsStdFunction());
    ZelmUI::addSliderDelegate(onSlider.AsStdFunction());
    ZelmUI::addDropdownDelegate(onDropdown.AsStdFunction());

    // An expectation without a count allows exactly one call, so a second report from the double
    // attachment would fail.
    EXPECT_CALL(onToggle, Call(toggle, false));
    EXPECT_CALL(onSlider, Call(slider, 0.5f));
    EXPECT_CALL(onDropdown, Call(dropdown, 2));
    toggle->setOn(false);
    slider->setValue(0.5f);
    dropdown->setValue(2);
}

}  // namespace
}  // namespace tambrel
