/*
 * Registers the component classes of the level code and resets the static state of Level. The two
 * functions are independent of each other.
 */
#include "level/level_floor.h"

#include "level/ar/ar_base.h"
#include "level/level.h"
#include "level/level_button.h"
#include "level/menus/blur.h"
#include "level/menus/game_ui.h"
#include "level/menus/top_ui.h"

namespace tambrel {

// The string is the name by which a scene file asks for the class, so changing one breaks the
// scenes that use it.
void addLevelComponents(ComponentTypes& types) {
    types.add<Level>("Level");
    types.add<LevelShared>("LevelShared");
    types.add<LevelButton>("LevelButton");
    types.add<GameUI>("GameUI");
    types.add<TopUI>("TopUI");
    types.add<BlurCamera>("BlurCamera");
    types.add<ARBase>("ARBase");
    types.add<AudioEvent>("AudioEvent");
    types.add<CameraZoom>("CameraZoom");
    types.add<CatController>("CatController");
    types.add<CatId>("CatId");
    types.add<PostId>("PostId");
    types.add<PreferCam>("PreferCam");
}

// Statics outlive the Level object of a scene, so nothing else here would clear them between runs.
void resetLevelStatics() {
    Level::levelParams = {};
    Level::screenPercentage = Level::defaultScreenPercentage;
    Level::frameCount = 0;
    Level::showFrameRate = false;
    Level::steamVersion = false;
    Level::resetArStatics();
}

}  // namespace tambrel
