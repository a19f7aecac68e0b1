#pragma once

#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace tambrel {

/// A choice among texts. A click opens the list below the control, in the control's own look; a click on a
/// row chooses it, and a click elsewhere only closes the list.
class Dropdown : public Selectable {
public:
    UiEvent<int> onValueChanged;
    std::vector<std::string> options;
    /// Shows the chosen option.
    Label* caption = nullptr;

    /// The index of the chosen option.
    int value() const { return value_; }
    /// Clamps the index, and tells the listeners when it changes.
    void setValue(int value);
    bool isOpen() const { return static_cast<bool>(list_); }

    void refreshLook() override;
    void describe(Fields& fields) override {
        Selectable::describe(fields);
        fields("options", options);           // a list of texts
        fields("value", value_);              // counted from 0
        fields.optional("caption", caption);  // a label
    }

private:
    void clicked(const PointerEventData&) override;
    void addRow(int index, const Rect& place);
    void close();

    int value_ = 0;
    Handle<Object> list_;
};

}  // namespace tambrel
