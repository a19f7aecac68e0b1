/*
 * Joins the separate parts of the game for start-up and for a reset. Preparing registers the
 * component classes with the scenes before the analytics hook runs; resetting calls on each part
 * to clear its own state. A part that gains components or lasting state has to be added to the
 * matching function here.
 */
#include "app/game.h"

#include "engine/scene/scenes.h"
#include "environments/environments.h"
#include "hub/hub.h"
#include "level/level_floor.h"
#include "levels/levels.h"
#include "services/analytics.h"
#include "services/services.h"
#include "state/player_save.h"
#include "state/player_save_temp.h"
#include "zelm/look_at_camera.h"
#include "zelm/zelm_debug_ui.h"
#include "zelm/zelm_ui.h"

namespace tambrel {

void addGameComponents(ComponentTypes& types) {
    types.add<LookAtCamera>("LookAtCamera");
    addServiceComponents(types);
    addLevelComponents(types);
    addEnvironments(types);
    addLevelScripts(types);
    addHubComponents(types);
}

void resetGame() {
    PlayerSave::reset();
    PlayerSaveTemp::reset();
    resetServices();
    resetLevelStatics();
    resetHubStatics();
    ZelmUI::reset();
    ZelmDebugUI::active = nullptr;
}

void prepareGame() {
    addGameComponents(Scenes::componentTypes());
    Analytics::onLoad();
}

}  // namespace tambrel
