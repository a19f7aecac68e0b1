/*
 * Keeps a list of controls that is built anew every frame. `beginFrame` clears it and takes the
 * first touch; each call then places a control, tests it against that touch and returns the result
 * at once; `draw` paints the list in the order of the calls. Between frames, `covers` answers from
 * the finished list. Only the touch, the press position, the focus and the text pictures carry
 * over.
 */
#include "engine/ui/gui.h"

#include <utility>

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/brush.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text_picture.h"

namespace tambrel::Gui {
namespace {

using Kind = Control::Kind;

constexpr float GAP = 4;
constexpr Color COLUMN_COLOR{0.08f, 0.08f, 0.1f, 0.8f};
constexpr Color FACE_COLOR{0.3f, 0.3f, 0.34f, 1};
constexpr Color LIT_COLOR{0.25f, 0.5f, 0.6f, 1};

struct State {
    std::vector<Control> controls;
    std::vector<TextPicture> texts;
    std::optional<std::size_t> openColumn;
    // From the top left of the screen.
    Vec2 cursor{};

    std::optional<Touch> touch;
    Vec2 pressPosition{};
    // The text field that has the keyboard is the one that lies here.
    std::optional<Vec2> focus;
    bool typing = false;
} state;

// Rectangles have y upwards, while the cursor counts down from the top. On a screen 1000 high, the
// first control of height 30 spans 966 to 996 and the next 932 to 962. The returned reference
// holds only until another control is added.
Control& place(Kind kind, std::string text, float height, Color tint) {
    const float width = state.openColumn ? state.controls[*state.openColumn].rect.size.x
                                         : static_cast<float>(Screen::width()) - state.cursor.x;
    state.cursor.y += GAP + height;
    const Rect rect{{state.cursor.x + GAP, static_cast<float>(Screen::height()) - state.cursor.y},
                    {width - 2 * GAP, height}};
    return state.controls.emplace_back(Control{kind, rect, std::move(text), tint});
}

// The touch must have begun in the control as well as be there now, so sliding in from outside
// does not count.
bool isHeld(const Control& control) {
    return state.touch && control.rect.contains(state.pressPosition) &&
           control.rect.contains(state.touch->position);
}

bool isClicked(const Control& control) {
    return isHeld(control) && state.touch->phase == TouchPhase::Ended;
}

void drawControl(Brush& brush, const Control& control, TextPicture& picture) {
    if (control.kind == Kind::Column) return brush.fill(control.rect, COLUMN_COLOR);
    if (control.kind != Kind::Label) brush.fill(control.rect, control.lit ? LIT_COLOR : FACE_COLOR);

    const bool isField = control.kind == Kind::TextField;
    // Six tenths of the height within limits: 30 gives 18, and 100 gives 24.
    const TextStyle style{.fontSize = std::floor(std::clamp(control.rect.size.y * 0.6f, 8.0f, 24.0f)),
                          .minFontSize = 8,
                          .richText = false,
                          .align = isField || control.kind == Kind::Label ? Align::Left : Align::Center};
    const std::string mark = control.kind != Kind::Toggle ? "" : control.lit ? "[x] " : "[  ] ";
    picture.draw(brush, control.rect, mark + control.text, style, WHITE, isField && control.lit);
}

}  // namespace

void beginColumn(float width) {
    if (state.openColumn) endColumn();
    state.cursor.y = 0;
    state.openColumn = state.controls.size();
    // Added before its controls, so it is painted behind them. Its height is unknown until
    // `endColumn`, and the controls need just its width.
    state.controls.push_back({Kind::Column, {{state.cursor.x, Screen::height()}, {width, 0}}});
}

void endColumn() {
    if (!state.openColumn) return;
    Rect& box = state.controls[*std::exchange(state.openColumn, std::nullopt)].rect;
    // Grows down from the top of the screen: after two controls of height 30 the cursor is at 68
    // and the box is 72 high.
    box.size.y = state.cursor.y + GAP;
    box.min.y -= box.size.y;
    // The next column starts at this one's right edge.
    state.cursor = {box.max().x, 0};
}

// Down inside a column, to the right outside one.
void space(float pixels) {
    (state.openColumn ? state.cursor.y : state.cursor.x) += pixels;
}

void label(std::string text, float height, Color tint) {
    place(Kind::Label, std::move(text), height, tint);
}

bool button(std::string text, float height, Color tint) {
    Control& control = place(Kind::Button, std::move(text), height, tint);
    control.lit = isHeld(control);
    return isClicked(control);
}

bool toggle(bool value, std::string text, float height, Color tint) {
    Control& control = place(Kind::Toggle, std::move(text), height, tint);
    // Differs from `value` only in the frame of the click. The caller must keep the result and
    // pass it in again.
    control.lit = value != isClicked(control);
    return control.lit;
}

std::string textField(std::string text, float height, Color tint) {
    Control& control = place(Kind::TextField, std::move(text), height, tint);
    // Controls have no identity from frame to frame, so the field is remembered by its place. If
    // it moves off that point, it loses the keyboard.
    if (isClicked(control)) state.focus = control.rect.center();
    control.lit = state.focus && control.rect.contains(*state.focus);
    // Edits the control's own text, so what is drawn and what is returned agree.
    if (control.lit) applyTyping(control.text);
    return control.text;
}

const std::vector<Control>& controls() {
    return state.controls;
}

bool covers(Vec2 point) {
    return std::ranges::any_of(state.controls,
                               [&](const Control& each) { return each.rect.contains(point); });
}

bool isTyping() {
    return state.typing;
}

void draw(Brush brush) {
    // Pictures go with controls by index and outlive the frame, while the controls do not.
    state.texts.resize(state.controls.size());
    for (std::size_t i = 0; i < state.controls.size(); ++i) {
        brush.tint = state.controls[i].tint;
        drawControl(brush, state.controls[i], state.texts[i]);
    }
}

void beginFrame() {
    // Must come before the list is cleared, since it asks last frame's fields. If the focused
    // field was not shown, the focus is dropped.
    state.typing = std::ranges::any_of(
        state.controls, [](const Control& each) { return each.kind == Kind::TextField && each.lit; });
    if (!state.typing) state.focus.reset();
    state.controls.clear();
    state.openColumn.reset();
    state.cursor = {};

    const auto touches = Input::touches();
    // Further fingers do not work these controls.
    state.touch = touches.empty() ? std::nullopt : std::optional(touches.front());
    if (state.touch && state.touch->phase == TouchPhase::Began) {
        state.pressPosition = state.touch->position;
        // Any new press takes the keyboard away. A text field gets it when that touch ends inside
        // it.
        state.focus.reset();
    }
}

void reset() {
    state = {};
}

}  // namespace tambrel::Gui
