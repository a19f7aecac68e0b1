/*
 * Registers the hub's component classes by name and resets its static state. Without the reset, a
 * banner shown in one run would keep offerNewContent() silent in the next.
 */
#include "hub/hub.h"

#include "bindings/LevelBase101.h"
#include "engine/scene/component_types.h"
#include "hub/level100.h"
#include "hub/level6.h"
#include "hub/load_screen.h"

namespace tambrel {

void addHubComponents(ComponentTypes& types) {
    types.add<LoadScreen>("LoadScreen");
    types.add<Level6>("Level6");
    types.add<MenuUI>("MenuUI");
    types.add<Level100>("Level100");
    types.add<LevelBase101>("LevelBase101");
}

void resetHubStatics() {
    LoadScreen::loadScreenParams = {};
    Level6::newContentBannerShown = false;
}

}  // namespace tambrel
