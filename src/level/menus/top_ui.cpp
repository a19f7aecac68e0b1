/*
 * Binds the overlay's canvas and fields once; later calls, awake() included, return early.
 */
#include "level/menus/top_ui.h"

namespace tambrel {

void TopUI::init() {
    if (isInitialized) return;

    root = object()->get<Canvas>();
    const CanvasIndex index(*object());
    TOP_UI_FIELDS(BIND_CANVAS_FIELD)
    isInitialized = true;
}

}  // namespace tambrel
