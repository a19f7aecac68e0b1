#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/typesetter.h"

namespace tambrel {

/// Stacks the rectangles of its active children from top to bottom, centred across its own rectangle.
///
/// It rebuilds by itself only at the end of a frame in which the active children or their sizes changed, so
/// that the children can be moved about in between.
class ColumnLayout : public Behaviour {
public:
    float spacing = 0;
    /// Where the stack lies in the layout's rectangle.
    VerticalAlign align = VerticalAlign::Top;

    /// Places the children now, active or not as the layout itself may be.
    void rebuild();

    void awake() override { rebuild(); }
    void lateUpdate() override;
    void describe(Fields& fields) override {
        fields("spacing", spacing);                                  // between two children, in canvas units
        fields.choice("align", align, {"Top", "Middle", "Bottom"});  // top unless given
    }

private:
    struct Row {
        const Object* object;
        float height;
        bool operator==(const Row&) const = default;
    };

    std::vector<Row> rows() const;

    std::vector<Row> built_;
};

}  // namespace tambrel
