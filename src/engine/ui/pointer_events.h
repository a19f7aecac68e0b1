#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace tambrel {

/// A tap sends enter, down, up, click and exit, in that order. Up goes to what was pressed wherever the
/// finger lifts; click only when it lifts over what was pressed.
enum class PointerEventType { Enter, Exit, Down, Up, Click };

struct PointerEventData {
    int fingerId = 0;
    /// In screen pixels.
    Vec2 position{};
    Vec2 pressPosition{};
    /// The object of the graphic under the finger, or none.
    Object* hovered = nullptr;
};

/// A component that hears the fingers on its object's graphic and on the graphics below it, unless an object
/// nearer to the graphic has a handler of its own.
class PointerHandler : public Component {
public:
    virtual void onPointer(PointerEventType type, const PointerEventData& data) = 0;
    /// Every frame between down and up.
    virtual void onPointerHeld(const PointerEventData&) {}
};

/// Passes pointer events to callbacks, whether or not a control on the object is interactable.
class EventTrigger : public PointerHandler {
public:
    struct Entry {
        PointerEventType type;
        std::function<void(const PointerEventData&)> callback;
    };

    EventTrigger() = default;
    /// A copy has no entries, because their callbacks were made for the original.
    EventTrigger(const EventTrigger& other) : PointerHandler(other) {}

    std::vector<Entry> entries;

    void onPointer(PointerEventType type, const PointerEventData& data) override;
};

}  // namespace tambrel
