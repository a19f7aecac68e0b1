#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/button.h"

namespace tambrel {

class Dropdown;
class Slider;
class Toggle;

using ButtonDelegate = std::function<void(Button*)>;
using ButtonInteractionDelegate = std::function<void(Button*, PointerEventType, const PointerEventData&)>;
using ToggleDelegate = std::function<void(Toggle*, bool isOn)>;
using SliderDelegate = std::function<void(Slider*, float value)>;
using DropdownDelegate = std::function<void(Dropdown*, int value)>;

/// The handlers, each list in the order of registration.
struct ZelmUIState {
    std::vector<ButtonDelegate> buttonClickDelegates;
    std::vector<ButtonDelegate> buttonDownDelegates;
    std::vector<ButtonInteractionDelegate> buttonInteractionDelegates;
    std::vector<ToggleDelegate> toggleDelegates;
    std::vector<SliderDelegate> sliderDelegates;
    std::vector<DropdownDelegate> dropdownDelegates;
};

/// The base of the components that bind an interface's controls to fields.
class ZelmUIComponent : public Behaviour {};

/// Passes the events of the controls that it listens to on to every handler of their kind. A handler tells
/// the controls apart by comparing them with the fields of its binding.
namespace ZelmUI {

/// Absent until `init`; until then events are ignored.
extern std::optional<ZelmUIState> state;

/// Drops every handler. The listeners stay on their controls.
void init();
/// Back to before `init`: at the start of a run, or when the handlers' owner goes.
void reset();

// These need `init` first. A handler added twice is called twice.

void addButtonClickDelegate(ButtonDelegate call);
void addButtonDownDelegate(ButtonDelegate call);
/// Hears every kind of event, and before the down and click handlers do.
void addButtonInteractionDelegate(ButtonInteractionDelegate call);
void addToggleDelegate(ToggleDelegate callback);
void addSliderDelegate(SliderDelegate callback);
void addDropdownDelegate(DropdownDelegate callback);

/// The control's own flag and those of the groups above its object; a group on the object does not count.
bool checkIsInteractable(const Selectable* obj);

/// Events of a button that is not interactable are dropped. Listening twice delivers every event twice.
void addButtonListeners(Button* button);

// These replace the control's earlier listeners.

void addToggleListeners(Toggle* toggle);
void addSliderListeners(Slider* slider);
void addDropdownListeners(Dropdown* dropdown);

}  // namespace ZelmUI
}  // namespace tambrel
