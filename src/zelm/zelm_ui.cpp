/*
 * Connects the controls' events to lists of handlers held in one global `state`. The listener
 * functions hook a control up once, and each event then goes through `dispatch`, which looks up
 * the list for its kind at that moment. Controls may therefore be hooked up before `init`, and
 * handlers added later still hear them.
 */
#include "zelm/zelm_ui.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace tambrel::ZelmUI {
namespace {

// Names a list within the state rather than pointing at it, so a listener outlives `init` and
// `reset`.
template <class Delegate>
using Handlers = std::vector<Delegate> ZelmUIState::*;

template <class Delegate>
void dispatch(Handlers<Delegate> handlers, const auto&... arguments) {
    if (!state) return;
    // A copy, so that a handler outlives its call even if that leads to `init`.
    for (const Delegate& handler : std::vector(*state.*handlers)) handler(arguments...);
}

void onButtonEvent(Button* button, PointerEventType type, const PointerEventData& data) {
    if (!checkIsInteractable(button)) return;
    // Each dispatch checks `state` anew, so if a handler here calls `reset`, the down and click
    // handlers do not hear this event. Whether the button is interactable is asked only once,
    // before all of them.
    dispatch(&ZelmUIState::buttonInteractionDelegates, button, type, data);
    if (type == PointerEventType::Down) dispatch(&ZelmUIState::buttonDownDelegates, button);
    if (type == PointerEventType::Click) dispatch(&ZelmUIState::buttonClickDelegates, button);
}

template <class Delegate>
void listenToValue(auto* control, Handlers<Delegate> handlers) {
    control->onValueChanged.removeAllListeners();
    control->onValueChanged.addListener([=](auto value) { dispatch(handlers, control, value); });
}

}  // namespace

std::optional<ZelmUIState> state;

void init() {
    state.emplace();
}

void reset() {
    state.reset();
}

void addButtonClickDelegate(ButtonDelegate call) {
    // `value()` throws `std::bad_optional_access` if `init` has not been called.
    state.value().buttonClickDelegates.push_back(std::move(call));
}

void addButtonDownDelegate(ButtonDelegate call) {
    state.value().buttonDownDelegates.push_back(std::move(call));
}

void addButtonInteractionDelegate(ButtonInteractionDelegate call) {
    state.value().buttonInteractionDelegates.push_back(std::move(call));
}

void addToggleDelegate(ToggleDelegate callback) {
    state.value().toggleDelegates.push_back(std::move(callback));
}

void addSliderDelegate(SliderDelegate callback) {
    state.value().sliderDelegates.push_back(std::move(callback));
}

void addDropdownDelegate(DropdownDelegate callback) {
    state.value().dropdownDelegates.push_back(std::move(callback));
}

bool checkIsInteractable(const Selectable* obj) {
    // One group that is not interactable is enough, however far up it is; an interactable group
    // nearer by does not override it.
    for (const Object* above = obj->object()->parent(); above; above = above->parent()) {
        const auto* group = above->get<CanvasGroup>();
        if (group && !group->interactable) return false;
    }
    return obj->interactable;
}

void addButtonListeners(Button* button) {
    // Reuses a trigger already on the object and appends to its entries, so those made by others
    // stay.
    auto* trigger = button->object()->get<EventTrigger>();
    if (!trigger) trigger = button->object()->add<EventTrigger>();

    using enum PointerEventType;
    for (PointerEventType type : {Enter, Exit, Down, Up, Click}) {
        trigger->entries.push_back(
            {type, [=](const PointerEventData& data) { onButtonEvent(button, type, data); }});
    }
}

void addToggleListeners(Toggle* toggle) {
    listenToValue(toggle, &ZelmUIState::toggleDelegates);
}

void addSliderListeners(Slider* slider) {
    listenToValue(slider, &ZelmUIState::sliderDelegates);
}

void addDropdownListeners(Dropdown* dropdown) {
    listenToValue(dropdown, &ZelmUIState::dropdownDelegates);
}

}  // namespace tambrel::ZelmUI
