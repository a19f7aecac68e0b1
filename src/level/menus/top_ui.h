#pragma once

// As with `GameUI`, a scene only puts the component on its canvas.

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "level/menus/canvas_index.h"

#define TOP_UI_FIELDS(FIELD)        \
    FIELD(RectTransform*, SA)       \
    FIELD(Label*, FrameRateCounter) \
    FIELD(Image*, Fader)            \
    FIELD(Label*, Fader_LevelName)  \
    FIELD(CanvasGroup*, SaveNotice)

namespace tambrel {

/// The overlay above everything else: the fader with the level's title, the frame rate, and the notice that
/// progress cannot be saved.
class TopUI : public Behaviour {
public:
    Canvas* root = nullptr;
    TOP_UI_FIELDS(DECLARE_CANVAS_FIELD)
    bool isInitialized = false;

    /// Once: finds the fields.
    void init();
    void awake() override { init(); }
};

}  // namespace tambrel
