#pragma once

#include <span>
#include <string>
#include <variant>

#include "engine/input/key.h"
#include "engine/math/vector.h"

namespace tambrel {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen, from the frame in which it comes down to the one in which it lifts.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    /// In pixels from the bottom left, like every position here.
    Vec2 position{};
};

enum class MouseButton { Left, Right, Middle };

/// What a device, or a play-through in its place, reports. See `Input::queue`.
namespace InputEvents {

// clang-format off
struct FingerDown { Vec2 position{}; int id = 0; };
struct FingerMove { Vec2 position{}; int id = 0; };
struct FingerUp { Vec2 position{}; int id = 0; };
struct KeyDown { Key key = Key::None; };
struct KeyUp { Key key = Key::None; };
struct MouseMove { Vec2 position{}; };
/// The left button is also a finger, `Input::MOUSE_FINGER`.
struct MouseDown { MouseButton button = MouseButton::Left; };
struct MouseUp { MouseButton button = MouseButton::Left; };
struct Wheel { float notches = 0; };
struct Text { std::string utf8; };
/// Every finger is cancelled and every key and button let go, as when the window loses focus.
struct Cancel {};
// clang-format on

using Any = std::variant<FingerDown, FingerMove, FingerUp, KeyDown, KeyUp, MouseMove, MouseDown, MouseUp,
                         Wheel, Text, Cancel>;

}  // namespace InputEvents

/// The state of fingers, keys and mouse, which stands still for the length of a frame.
namespace Input {

inline constexpr int MOUSE_FINGER = -1;

/// In the order in which the fingers came down.
std::span<const Touch> touches();

bool isKeyHeld(Key key);
/// Only in the frame in which it was pressed.
bool wentDown(Key key);
bool anyKeyWentDown();
/// Ends a press that has done its work: the key counts as up until it is let go and pressed again.
void spend(Key key);
/// Pressed in this frame, or repeated by the keyboard: for editing text.
bool wasTyped(Key key);

/// Where the mouse, or the first finger, was last.
Vec2 mousePosition();
bool isMouseHeld(MouseButton button);
bool wentDown(MouseButton button);
bool wentUp(MouseButton button);
/// This frame's notches, positive away from the player.
float wheelDelta();

/// While on, typed text arrives, through an input method or on-screen keyboard where the system has one.
void setTextInput(bool on);
bool isTextInputOn();
/// This frame's text in UTF-8.
const std::string& typedText();

/// The one door for all input. Events take effect in their order from the next frame on. A finger, key or
/// button goes down or up only once a frame, and what follows waits: so a press and release queued together
/// arrive as a down frame and then an up frame.
void queue(InputEvents::Any event);

// For the main loop

void beginFrame();
void reset();

}  // namespace Input
}  // namespace tambrel
