/*
 * Follows each finger from touch to lift and tells the objects under it. A touch finds the
 * frontmost graphic, then the nearest object at or above it with a live handler, which gets the
 * events. The state lasts between frames, so a press can be matched with its release.
 * Immediate-mode controls come before the canvases. One control may be selected, and it decides
 * with those controls whether text input is on.
 */
#include "engine/ui/event_system.h"

#include <map>
#include <ranges>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/gui.h"

namespace tambrel::EventSystem {
namespace {

struct Finger {
    PointerEventData data;
    bool overUi = false;
    bool lifted = false;
    // Objects with pointer handlers.
    Handle<Object> entered;
    // Where the finger went down, kept while it slides elsewhere. Handles, because handlers may
    // destroy objects between two events.
    Handle<Object> pressed;
};

struct State {
    std::map<int, Finger> fingers;
    Handle<Selectable> selected;
    bool typing = false;
} state;

// Searches in the reverse of the drawing order: last child first, and the object itself after its
// children, which are drawn over it. A mask here cuts by its rectangle and ignores the sprite's
// shape.
Graphic* graphicWithin(Object& object, Vec2 point) {
    if (!object.activeSelf()) return nullptr;
    const auto* group = object.get<CanvasGroup>();
    if (group && group->enabled && !group->blocksRaycasts) return nullptr;
    const auto* mask = object.get<Mask>();
    if (mask && mask->enabled && !rectTransformOf(object)->containsScreenPoint(point)) return nullptr;

    for (Object* child : std::views::reverse(object.children())) {
        if (Graphic* found = graphicWithin(*child, point)) return found;
    }
    auto* graphic = object.get<Graphic>();
    const bool takesTouches = graphic && graphic->enabled && graphic->raycastTarget;
    return takesTouches && graphic->rectTransform()->containsScreenPoint(point) ? graphic : nullptr;
}

// Lets a touch on a button's label reach the button. Gives null when nothing up to the root
// handles pointers.
Object* handlerAbove(Object* object) {
    const auto isLive = [](const PointerHandler* handler) { return handler->isLive(); };
    while (object && std::ranges::none_of(object->getAll<PointerHandler>(), isLive))
        object = object->parent();
    return object;
}

template <class Call>
void callHandlers(Object* target, Call call) {
    if (!target) return;
    for (PointerHandler* handler : target->getAll<PointerHandler>()) {
        // Inside the loop, so one handler's error does not keep the event from the others.
        // Liveness is asked just before each call, as an earlier handler may have changed it.
        try {
            if (handler->isLive()) call(*handler);
        } catch (const std::exception& failure) {
            Log::exception(failure.what(), "in a pointer event of " + target->path());
        }
    }
}

void send(Object* target, PointerEventType type, const Finger& finger) {
    callHandlers(target, [&](PointerHandler& handler) { handler.onPointer(type, finger.data); });
}

void enter(Finger& finger, Object* target) {
    if (target == finger.entered.get()) return;
    // `entered` already holds the new target when Exit goes out, so a handler that asks
    // `isPressing` gets the new answer.
    send(std::exchange(finger.entered, target).get(), PointerEventType::Exit, finger);
    send(target, PointerEventType::Enter, finger);
}

void follow(Scene& scene, const Touch& touch, bool coveredByGui) {
    Finger& finger = state.fingers[touch.id];
    // Under an immediate-mode control the finger counts as over the interface, but no canvas
    // object is hovered or pressed.
    const Graphic* graphic = coveredByGui ? nullptr : graphicAt(scene, touch.position);
    finger.overUi = graphic || coveredByGui;
    finger.data.fingerId = touch.id;
    finger.data.position = touch.position;
    finger.data.hovered = graphic ? graphic->object() : nullptr;

    Object* target = handlerAbove(finger.data.hovered);
    enter(finger, target);

    Object* pressed = finger.pressed.get();
    switch (touch.phase) {
        case TouchPhase::Began:
            finger.data.pressPosition = touch.position;
            finger.pressed = target;
            // Before Down, so a press anywhere drops the old selection and a handler of Down can
            // still make a new one.
            setSelected(nullptr);
            send(target, PointerEventType::Down, finger);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            // Goes to the pressed object even when the finger has slid off it.
            callHandlers(pressed, [&](PointerHandler& handler) { handler.onPointerHeld(finger.data); });
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            finger.lifted = true;
            send(pressed, PointerEventType::Up, finger);
            // Pressed on A and lifted on B, A gets Up but neither gets Click. A cancelled touch
            // never clicks. If both are null, nothing is sent.
            if (touch.phase == TouchPhase::Ended && target == pressed) {
                send(pressed, PointerEventType::Click, finger);
            }
            // Exit comes last, after Up and Click.
            enter(finger, nullptr);
            break;
    }
}

void updateKeyboard() {
    Selectable* control = selected();
    // A control that was disabled or hidden while selected loses the keyboard here, before it is
    // asked for typing.
    if (control && !(control->isLive() && control->isInteractable())) setSelected(control = nullptr);
    // The control stands first because `||` would skip its `updateSelected` whenever an
    // immediate-mode field is typing.
    const bool typing = (control && control->updateSelected()) || Gui::isTyping();
    if (std::exchange(state.typing, typing) != typing) Input::setTextInput(typing);
}

}  // namespace

void update(Scene& scene) {
    for (Canvas* canvas : scene.all<Canvas>()) canvas->fitToScreen();
    // Lifted fingers stay for the rest of their last frame, so `isPointerOverUI` can still answer
    // then.
    std::erase_if(state.fingers, [](const auto& entry) { return entry.second.lifted; });
    // Must come before `Gui::beginFrame`, which clears the controls that `Gui::covers` looks at:
    // those of the last frame.
    for (const Touch& touch : Input::touches()) follow(scene, touch, Gui::covers(touch.position));
    Gui::beginFrame();
    updateKeyboard();
}

bool isPointerOverUI(int fingerId) {
    const auto finger = state.fingers.find(fingerId);
    return finger != state.fingers.end() && finger->second.overUi;
}

Graphic* graphicAt(Scene& scene, Vec2 point) {
    const std::vector<Canvas*> canvases = liveCanvases(scene);
    for (const Canvas* canvas : std::views::reverse(canvases)) {
        if (Graphic* found = graphicWithin(*canvas->object(), point)) return found;
    }
    return nullptr;
}

bool isPressing(const Object* object) {
    return std::ranges::any_of(std::views::values(state.fingers), [&](const Finger& finger) {
        // Both are needed: sliding off clears the second, and sliding back restores it.
        return finger.pressed.get() == object && finger.entered.get() == object;
    });
}

Selectable* selected() {
    return state.selected.get();
}

void setSelected(Selectable* control) {
    state.selected = control;
}

void reset() {
    // Forgets fingers without sending them Up or Exit.
    state = {};
    Gui::reset();
}

}  // namespace tambrel::EventSystem
