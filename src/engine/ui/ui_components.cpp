/*
 * Ties each canvas component class to the string by which a scene file asks for it. The string is
 * written out by hand and does not follow a renamed class, so changing one here means changing the
 * scenes that use it.
 */
#include "engine/ui/ui_components.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/column_layout.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace tambrel {

void addUiComponents(ComponentTypes& types) {
    types.add<Button>("Button");
    types.add<Canvas>("Canvas");
    types.add<CanvasGroup>("CanvasGroup");
    types.add<ColumnLayout>("ColumnLayout");
    types.add<Dropdown>("Dropdown");
    types.add<EventTrigger>("EventTrigger");
    types.add<Image>("Image");
    types.add<InputField>("InputField");
    types.add<Label>("Label");
    types.add<Mask>("Mask");
    types.add<RawImage>("RawImage");
    types.add<RectTransform>("RectTransform");
    types.add<Slider>("Slider");
    types.add<Toggle>("Toggle");
}

}  // namespace tambrel
