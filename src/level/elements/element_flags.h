#pragma once

#include "level/element.h"

// The same change to a row of elements.

namespace tambrel {

void makeUsable(Elements elements);
void makeUnusable(Elements elements);
void makeVisible(Elements elements);
void makeInvisible(Elements elements);
void setCurrents(AnimatedElements elements, float current);

}  // namespace tambrel
