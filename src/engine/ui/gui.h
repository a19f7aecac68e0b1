#pragma once

#include <string>
#include <vector>

#include "engine/math/geometry.h"

namespace tambrel {
class Brush;
}

/// Immediate-mode controls for development menus, declared anew every frame in `Behaviour::onGui` and drawn
/// over all canvases. Lengths are screen pixels.
///
/// Columns stand side by side from the top left of the screen, and controls stack downwards in their column.
namespace tambrel::Gui {

/// Starts a boxed column to the right of the last one. Columns do not nest.
void beginColumn(float width);
void endColumn();
/// A gap: downwards inside a column, to the right outside one.
void space(float pixels);

void label(std::string text, float height, Color tint = WHITE);
/// True in the frame in which it is clicked.
bool button(std::string text, float height, Color tint = WHITE);
/// The value, flipped in the frame in which it is clicked.
bool toggle(bool value, std::string text, float height, Color tint = WHITE);
/// The text with this frame's typing, from a click on the field until a click elsewhere.
std::string textField(std::string text, float height, Color tint = WHITE);

struct Control {
    enum class Kind { Column, Label, Button, Toggle, TextField };

    Kind kind;
    /// On the screen, from the bottom left.
    Rect rect;
    std::string text;
    Color tint = WHITE;
    /// A toggle that is on, a button that is held, or a field that has the keyboard.
    bool lit = false;
};

/// What has been declared in this frame, in order.
const std::vector<Control>& controls();

/// Whether the controls last declared cover this screen point.
bool covers(Vec2 point);
/// Whether a text field has the keyboard.
bool isTyping();

void draw(Brush brush);

/// Forgets the last frame's controls and reads this frame's finger. `EventSystem::update` calls it.
void beginFrame();
/// Back to the start of a run. `EventSystem::reset` calls it.
void reset();

}  // namespace tambrel::Gui
