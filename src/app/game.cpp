#include "app/game.h"

#include "engine/scene/scenes.h"
#include "services/analytics.h"
#include "services/settings.h"
#include "state/player_save.h"
#include "state/player_save_temp.h"
#include "zelm/zelm_ui.h"

namespace tambrel {

void addGameComponents([[maybe_unused]] ComponentTypes& types) {}

void resetGame() {
    PlayerSave::reset();
    PlayerSaveTemp::reset();
    Settings::reset();
    Analytics::reset();
    ZelmUI::reset();
}

void prepareGame() {
    addGameComponents(Scenes::componentTypes());
    Analytics::onLoad();
}

}  // namespace tambrel
