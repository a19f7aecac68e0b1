/*
 * Keeps a chosen index and opens a temporary list for choosing another. The list hangs below the
 * canvas and not below the control, so its listeners hold handles and check that the dropdown
 * still exists. `list_` doubles as the open state.
 */
#include "engine/ui/dropdown.h"

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace tambrel {

void Dropdown::setValue(int value) {
    // The outer max wins when there are no options: min(value, -1) is -1, and the result is 0.
    value = std::max(0, std::min(value, static_cast<int>(options.size()) - 1));
    if (value == value_) return;
    value_ = value;
    onValueChanged.invoke(value);
}

void Dropdown::refreshLook() {
    // The index may come unclamped from a scene file. A negative one becomes huge in the cast and
    // shows an empty caption too.
    if (caption) caption->text = static_cast<std::size_t>(value_) < options.size() ? options[value_] : "";
}

// The list is an unseen button over the whole canvas, with the rows as its children.
void Dropdown::clicked(const PointerEventData&) {
    const auto* canvas = object()->getInParents<Canvas>();
    if (isOpen() || !canvas) return;

    list_ = scene().create("Dropdown List", canvas->object());
    RectTransform* cover = rectTransformOf(*list_);
    cover->setAnchors(Vec2{0}, Vec2{1});
    cover->setSizeDelta({});
    // Invisible, yet it still takes touches, as those do not depend on colour.
    list_->add<Image>()->color = CLEAR;
    auto* outside = list_->add<Button>();
    outside->transition = Transition::None;
    // If the dropdown is gone, the list removes itself through its own scene.
    outside->onClick.addListener(
        [self = Handle(this), list = list_.get()] { self ? self->close() : list->scene().destroy(list); });

    const auto corners = rectTransformOf(*object())->worldCorners();
    // Measured in the cover's space, as the control may have another scale or parent.
    Rect row{cover->screenToLocal(corners[0])};
    row.size = cover->screenToLocal(corners[2]) - row.min;
    // Where there is no room below, the list moves up as far as it must.
    row.min.y = std::max(row.min.y, cover->rect().min.y + row.size.y * static_cast<float>(options.size()));
    // `row` starts at the control itself, and each step down comes first. With the cover's bottom
    // at -600 and five rows of 60, it starts no lower than -300, so the last row ends at the
    // bottom.
    for (int index = 0; index < std::ssize(options); ++index) {
        row.min.y -= row.size.y;
        addRow(index, row);
    }
}

void Dropdown::addRow(int index, const Rect& place) {
    Object* row = scene().create("Item " + std::to_string(index), list_.get());
    Object* text = scene().create("Text", row);
    rectTransformOf(*row)->setSizeDelta(place.size);
    rectTransformOf(*row)->setAnchoredPosition(place.center());
    rectTransformOf(*text)->setSizeDelta(place.size);

    const auto* look = object()->get<Image>();
    row->add<Image>(look ? *look : Image{});
    Label* label = text->add<Label>(caption ? *caption : Label{});
    label->text = options[index];
    if (!caption) label->color = BLACK;

    row->add<Button>()->onClick.addListener([self = Handle(this), index] {
        if (!self) return;
        // Closed first, so listeners of the new value find the list shut.
        self->close();
        self->setValue(index);
    });
}

void Dropdown::close() {
    // `list_` is emptied before the destroy call, so `isOpen` is false from here on.
    scene().destroy(std::exchange(list_, {}).get());
}

}  // namespace tambrel
