#pragma once

#include "engine/math/vector.h"

namespace tambrel {

class Element;

/// The kind of frame that `processEvent` sees. The frame in which a finger touches down is an `Update`.
enum class InteractionEvent { Drag, Up, Update };

enum class FingerState { Down, Up, Moving, None };

/// The nearest usable, visible element under a screen point, and the world point where it was met.
struct Pick {
    Element* element = nullptr;
    Vec3 point{};
};

/// What the finger is doing, rewritten in every frame. Pixels count from the screen's bottom left corner.
struct TouchState {
    /// A touch whose `totalDragOnUp` is below this is a tap.
    static constexpr float TAP_DRAG_LIMIT = 0.007f;

    InteractionEvent currentEvent = InteractionEvent::Update;
    bool eventDown = false;
    /// The finger is down, moving or resting, and did not touch down in this frame.
    bool eventPressed = false;
    bool eventUp = false;
    /// Nothing sets it.
    bool eventBack = false;
    bool eventPinchOut = false;
    bool isOverUI = false;

    /// Chosen at touch-down and kept until the end of the release frame. A script may clear it to end a drag.
    Element* focused = nullptr;
    Element* focusedPrevFrame = nullptr;
    /// Under the finger as of the last `Drag`.
    Element* hit = nullptr;

    /// In pixels.
    Vec2 pointerPosition{};
    Vec2 pointerPositionLast{};
    Vec2 changeInPixels{};
    /// In screen widths and heights. The change is also turned by the camera's roll and divided by the
    /// level's scale.
    Vec2 pointerPositionRelative{};
    Vec2 pointerStartPositionRelative{};
    Vec2 changeRelative{};
    /// In screen heights on both axes.
    Vec2 scaledPointerRelative{};
    Vec2 scaledPointerStartRelative{};
    Vec3 pointerDownPositionWorldSpace{};

    /// The axis along which the finger has clearly left its touch-down point; zero but in `Drag` frames.
    Vec2 dirSwipe4{};
    /// The length of the finger's path in screen units; `totalDragOnUp` still holds it on release.
    float totalDrag = 0;
    float totalDragOnUp = 0;

    /// Two fingers have been down since the screen was last free.
    bool wasMultiTouched = false;
    float pinchDistanceLast = 0;
};

/// What one frame knows of its touch beyond `TouchState`.
struct FrameTouch {
    FingerState fingerState = FingerState::None;
    /// In screen widths and heights; zero unless the finger acts on the scene.
    Vec2 fingerScreenSpace{};
    bool guiConsumesEvents = true;
    Pick pick;
};

}  // namespace tambrel
