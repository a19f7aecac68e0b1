#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

/// Turns the frame's touches into pointer events.
namespace tambrel::EventSystem {

/// Once a frame, after the input is read and before the scene's update. Also fits the canvases to the screen.
/// An error thrown by a handler is logged.
void update(Scene& scene);

/// Whether this finger is over a graphic that takes touches. Also answers in the frame in which it lifts.
bool isPointerOverUI(int fingerId);
/// The frontmost graphic that takes a touch at this screen point, or none.
Graphic* graphicAt(Scene& scene, Vec2 point);

/// Whether a finger that went down on this object is still over it.
bool isPressing(const Object* object);

/// The control last pressed, or none.
Selectable* selected();
void setSelected(Selectable* control);

/// Back to the start of a run.
void reset();

}  // namespace tambrel::EventSystem
