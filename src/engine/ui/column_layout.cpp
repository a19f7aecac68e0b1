/*
 * Stacks the active children by their heights, and remembers those rows to notice at the end of a
 * frame that a child has come, gone, moved in the order or changed its height.
 */
#include "engine/ui/column_layout.h"

#include "engine/ui/rect_transform.h"

namespace tambrel {

void ColumnLayout::rebuild() {
    built_ = rows();
    // Starts one spacing short, as there is none after the last row: heights 30 and 50 with
    // spacing 10 make 90.
    float total = -spacing;
    for (const Row& row : built_) total += row.height + spacing;

    // Anchored where the stack is aligned, the rows follow the layout's rectangle without another rebuild.
    const float fromTop = 0.5f * static_cast<float>(align);
    const Vec2 anchor{0.5f, 1 - fromTop};
    float top = total * fromTop;
    for (const Row& row : built_) {
        auto* frame = row.object->get<RectTransform>();
        // Read before the anchors change, since the rectangle depends on them.
        const Vec2 size = frame->rect().size;
        frame->setAnchors(anchor, anchor);
        frame->setSizeDelta(size);
        // Goes from the row's top centre to its pivot: with `top` 45, height 30 and a central
        // pivot, y is 45 - 15 = 30.
        frame->setAnchoredPosition(Vec2{0, top} + size * (frame->pivot() - Vec2{0.5f, 1}));
        top -= row.height + spacing;
    }
}

void ColumnLayout::lateUpdate() {
    if (rows() != built_) rebuild();
}

std::vector<ColumnLayout::Row> ColumnLayout::rows() const {
    std::vector<Row> rows;
    rows.reserve(object()->children().size());
    for (const Object* child : object()->children()) {
        const auto* frame = child->activeSelf() ? child->get<RectTransform>() : nullptr;
        if (frame) rows.push_back({child, frame->rect().size.y});
    }
    return rows;
}

}  // namespace tambrel
