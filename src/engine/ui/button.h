#pragma once

#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace tambrel {

class Button : public Selectable {
public:
    UiEvent<> onClick;

    /// The image on the button's own object, or none.
    Image* image() const { return object()->get<Image>(); }

private:
    void clicked(const PointerEventData&) override { onClick.invoke(); }
};

}  // namespace tambrel
