/*
 * Fills the fields from a fresh canvas index and hooks up the canvas's buttons and sliders,
 * including those that no field names.
 */
#include "level/menus/game_ui.h"

namespace tambrel {

void GameUI::init() {
    if (isInitialized) return;

    root = object()->get<Canvas>();
    const CanvasIndex index(*object());
    GAME_UI_FIELDS(BIND_CANVAS_FIELD)
    isInitialized = true;

    for (Button* button : object()->getAllInChildren<Button>()) ZelmUI::addButtonListeners(button);
    for (Slider* slider : object()->getAllInChildren<Slider>()) ZelmUI::addSliderListeners(slider);
}

}  // namespace tambrel
