#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/rect_transform.h"

namespace tambrel {

/// The top of a tree of interface objects, which lies over the whole screen. It is scaled so that its
/// reference size just fits, and so is larger than that along one axis. Canvases do not nest.
class Canvas : public Behaviour {
public:
    /// Higher orders are drawn later and touched first.
    int sortOrder = 0;
    Vec2 referenceSize{712, 1264};

    /// Pixels for each canvas unit.
    float scaleFactor() const { return object()->localScale().x; }
    /// The screen in canvas units.
    Vec2 size() const;

    /// Follows the screen's size. Happens on waking and at the start of every frame.
    void fitToScreen();

    void awake() override { fitToScreen(); }
    void describe(Fields& fields) override {
        fields("sortOrder", sortOrder);          // 0 unless given
        fields("referenceSize", referenceSize);  // {width, height} in canvas units
    }

private:
    Vec2 fittedScreen_{};
};

/// The scene's live canvases, from back to front.
std::vector<Canvas*> liveCanvases(Scene& scene);

/// Draws the scene's canvases, and over them this frame's immediate-mode controls, onto the screen.
void drawCanvases(Scene& scene);

}  // namespace tambrel
