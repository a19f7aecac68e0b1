/*
 * Edits the field's text at its end while the field is selected, and copies the state into the
 * label and placeholder. `applyTyping` works on a plain string and counts characters, not bytes.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input.h"
#include "engine/ui/event_system.h"

namespace tambrel {
namespace {

bool startsCharacter(char byte) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character. "é" is C3 A9, so erasing it drops A9,
    // then C3, and stops there.
    return (byte & 0xC0) != 0x80;
}

void eraseLastCharacter(std::string& text) {
    while (!text.empty()) {
        const char last = text.back();
        text.pop_back();
        if (startsCharacter(last)) return;
    }
}

}  // namespace

bool InputField::isFocused() const {
    return EventSystem::selected() == this;
}

void InputField::refreshLook() {
    if (placeholder) placeholder->enabled = text.empty();
    if (!textLabel) return;
    textLabel->text = text;
    // Typed tags must appear as typed, not style the text.
    textLabel->style.richText = false;
    textLabel->showCaret = isFocused();
}

bool InputField::updateSelected() {
    applyTyping(text, multiline, characterLimit);
    return true;
}

void applyTyping(std::string& text, bool multiline, int characterLimit) {
    if (Input::wasTyped(Key::Backspace)) eraseLastCharacter(text);
    text += Input::typedText();
    if (multiline && Input::wasTyped(Key::Return)) text += '\n';
    if (characterLimit <= 0) return;
    // Counts the whole text, so a longer one set by code is also cut from its end.
    for (auto excess = std::ranges::count_if(text, startsCharacter) - characterLimit; excess > 0; --excess) {
        eraseLastCharacter(text);
    }
}

}  // namespace tambrel
