/*
 * Turns a queue of device events into a state that changes only in `beginFrame`. Each frame first
 * drops what belonged to the last one, then applies waiting events in order until one refuses,
 * which stays at the front and holds back all behind it. The queries read the one shared `state`,
 * so they give the same answers all frame, save for what `spend`, `setTextInput` and `reset`
 * change at once.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <set>
#include <vector>

namespace tambrel::Input {
namespace {

using namespace InputEvents;

/// Keys or buttons. `press` and `release` refuse a second change within one frame.
template <class Id>
struct Switches {
    std::set<Id> held;
    std::set<Id> down;
    std::set<Id> up;

    bool press(Id id) {
        if (up.contains(id)) return false;
        // A key that is already held is accepted but does not go down again.
        if (held.insert(id).second) down.insert(id);
        return true;
    }

    bool release(Id id) {
        if (down.contains(id)) return false;
        // Letting go of something not held, as after a `Cancel`, is accepted and changes nothing.
        if (held.erase(id)) up.insert(id);
        return true;
    }

    void beginFrame() {
        down.clear();
        up.clear();
    }
};

bool isOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

bool isEditing(Key key) {
    // The range relies on the order of the `Key` enumerators.
    return key == Key::Backspace || key == Key::Return || (key >= Key::Delete && key <= Key::End);
}

/// Each `apply` returns false, having changed nothing, for an event that has to wait for the next frame.
struct State {
    std::deque<Any> waiting;
    std::vector<Touch> touches;
    Switches<Key> keys;
    // Pressed or repeated in this frame; unlike `keys.down` it includes repeats.
    std::set<Key> typedKeys;
    // Outlasts the frame: a key leaves only by a new press or by `reset`.
    std::set<Key> spentKeys;
    Switches<MouseButton> buttons;
    Vec2 mousePosition{};
    float wheel = 0;
    bool textInput = false;
    std::string text;

    // The pointer goes stale when `touches` grows or shrinks.
    Touch* finger(int id) {
        const auto found = std::ranges::find(touches, id, &Touch::id);
        return found == touches.end() ? nullptr : &*found;
    }

    void place(Touch& touch, Vec2 position) {
        touch.position = position;
        // Only the oldest touch steers the mouse position; a second finger leaves it alone.
        if (&touch == &touches.front()) mousePosition = position;
    }

    bool apply(const FingerDown& event) {
        // A finger that is already down makes the event a duplicate, which is dropped. One that
        // has just ended makes it wait.
        if (const Touch* touch = finger(event.id)) return !isOver(*touch);
        // A touch that follows another closely must not look like the second finger of a pinch.
        if (std::ranges::any_of(touches, isOver)) return false;
        place(touches.emplace_back(Touch{event.id}), event.position);
        return true;
    }

    bool apply(const FingerMove& event) {
        Touch* touch = finger(event.id);
        if (!touch || isOver(*touch) || touch->position == event.position) return true;
        // The down frame shows where the finger landed.
        if (touch->phase == TouchPhase::Began) return false;
        // Several moves may share a frame; the last position stands.
        touch->phase = TouchPhase::Moved;
        place(*touch, event.position);
        return true;
    }

    bool apply(const FingerUp& event) {
        Touch* touch = finger(event.id);
        // Down, move and up queued together take three frames: Began, Moved, Ended.
        if (!touch || isOver(*touch)) return true;
        // Drags are measured in the frames between down and up, so a last move gets a frame of its own.
        if (touch->phase != TouchPhase::Stationary) return false;
        touch->phase = TouchPhase::Ended;
        place(*touch, event.position);
        return true;
    }

    bool apply(const KeyDown& event) {
        // Repeats that come faster than frames must not pile up.
        if (keys.held.contains(event.key) && typedKeys.contains(event.key)) return true;
        // Editing keys and text keep their order by never sharing a frame.
        if (isEditing(event.key) && (!text.empty() || std::ranges::any_of(typedKeys, isEditing)))
            return false;
        if (!keys.press(event.key)) return false;
        // Only a real press revives a spent key. A repeat of a held key is not in `down`, so the
        // key stays spent.
        if (keys.down.contains(event.key)) spentKeys.erase(event.key);
        typedKeys.insert(event.key);
        return true;
    }

    bool apply(const KeyUp& event) { return keys.release(event.key); }

    bool apply(const MouseMove& event) {
        // Without a pressed left button there is no such finger and the move is accepted, so the
        // position below follows a hovering mouse too.
        if (!apply(FingerMove{event.position, MOUSE_FINGER})) return false;
        mousePosition = event.position;
        return true;
    }

    bool apply(const MouseDown& event) {
        // Asked before the finger is touched, because `press` refusing afterwards would leave the
        // finger down and the event still waiting.
        if (buttons.up.contains(event.button)) return false;
        if (event.button == MouseButton::Left && !apply(FingerDown{mousePosition, MOUSE_FINGER}))
            return false;
        return buttons.press(event.button);
    }

    bool apply(const MouseUp& event) {
        // Asked first for the same reason as in `MouseDown`.
        if (buttons.down.contains(event.button)) return false;
        if (event.button == MouseButton::Left && !apply(FingerUp{mousePosition, MOUSE_FINGER})) return false;
        return buttons.release(event.button);
    }

    bool apply(const Wheel& event) {
        wheel += event.notches;
        return true;
    }

    bool apply(const Text& event) {
        // Text that comes while input is off is dropped, not kept for later.
        if (!textInput) return true;
        if (std::ranges::any_of(typedKeys, isEditing)) return false;
        text += event.utf8;
        return true;
    }

    bool apply(const Cancel&) {
        // Waits so that a press made in this frame is still seen as one.
        const auto justBegan = [](const Touch& touch) { return touch.phase == TouchPhase::Began; };
        if (std::ranges::any_of(touches, justBegan) || !keys.down.empty() || !buttons.down.empty())
            return false;
        for (Touch& touch : touches) {
            if (!isOver(touch)) touch.phase = TouchPhase::Canceled;
        }
        // Nothing is added to `up`, so `wentUp` does not report a cancelled button.
        keys.held.clear();
        buttons.held.clear();
        return true;
    }
} state;

}  // namespace

// The view holds only until the next `beginFrame` or `reset`.
std::span<const Touch> touches() {
    return state.touches;
}

bool isKeyHeld(Key key) {
    return state.keys.held.contains(key) && !state.spentKeys.contains(key);
}

bool wentDown(Key key) {
    return state.keys.down.contains(key) && !state.spentKeys.contains(key);
}

void spend(Key key) {
    state.spentKeys.insert(key);
}

bool anyKeyWentDown() {
    // Counts spent keys too, unlike `wentDown`.
    return !state.keys.down.empty();
}

bool wasTyped(Key key) {
    return state.typedKeys.contains(key);
}

Vec2 mousePosition() {
    return state.mousePosition;
}

bool isMouseHeld(MouseButton button) {
    return state.buttons.held.contains(button);
}

bool wentDown(MouseButton button) {
    return state.buttons.down.contains(button);
}

bool wentUp(MouseButton button) {
    return state.buttons.up.contains(button);
}

float wheelDelta() {
    return state.wheel;
}

void setTextInput(bool on) {
    state.textInput = on;
}

bool isTextInputOn() {
    return state.textInput;
}

const std::string& typedText() {
    return state.text;
}

void queue(Any event) {
    state.waiting.push_back(std::move(event));
}

void beginFrame() {
    // Must come before the phases are reset, or ended touches would turn stationary and never
    // leave.
    std::erase_if(state.touches, isOver);
    for (Touch& touch : state.touches) touch.phase = TouchPhase::Stationary;
    state.keys.beginFrame();
    state.typedKeys.clear();
    state.buttons.beginFrame();
    state.wheel = 0;
    state.text.clear();

    // Every refusal rests on something cleared above, so the front event always gets through in
    // the next frame and the queue cannot stall.
    const auto apply = [](const auto& event) { return state.apply(event); };
    while (!state.waiting.empty() && std::visit(apply, state.waiting.front())) state.waiting.pop_front();
}

void reset() {
    // Drops waiting events as well, and turns text input off.
    state = {};
}

}  // namespace tambrel::Input
