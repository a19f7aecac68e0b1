#include "hub/menu_ui.h"

namespace tambrel {

void MenuUI::init() {
    if (isInitialized) return;

    root = object()->get<Canvas>();
    const CanvasIndex index(*object());
    MENU_UI_FIELDS(BIND_CANVAS_FIELD)
    isInitialized = true;

    for (Button* button : object()->getAllInChildren<Button>()) ZelmUI::addButtonListeners(button);
}

}  // namespace tambrel
