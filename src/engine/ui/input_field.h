#pragma once

#include "engine/ui/label.h"
#include "engine/ui/selectable.h"

namespace tambrel {

/// A text that the player types, from a press on the field until a press elsewhere.
class InputField : public Selectable {
public:
    /// UTF-8. Code may set it at any time.
    std::string text;
    /// Whether Return adds a line.
    bool multiline = false;
    /// The most characters that can be typed; 0 for no limit.
    int characterLimit = 0;
    Label* textLabel = nullptr;
    /// Shown while the text is empty.
    Graphic* placeholder = nullptr;

    bool isFocused() const;

    void refreshLook() override;
    bool updateSelected() override;
    void describe(Fields& fields) override {
        Selectable::describe(fields);
        fields("text", text);                         // empty unless given
        fields("multiline", multiline);               // false unless given
        fields("characterLimit", characterLimit);     // none unless given
        fields("textLabel", textLabel);               // the label that shows the text
        fields.optional("placeholder", placeholder);  // a graphic
    }
};

/// Applies this frame's typing and Backspace to the end of a UTF-8 text.
void applyTyping(std::string& text, bool multiline = false, int characterLimit = 0);

}  // namespace tambrel
