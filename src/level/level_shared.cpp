/*
 * Binds the parts that level scenes share to their names, so that the scene can fill them in. It
 * runs no game logic; the Level code reads the members later, during awake(), start() and the
 * frames after them.
 */
#include "level/level_shared.h"

#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "level/menus/game_ui.h"
#include "level/menus/top_ui.h"

namespace tambrel {

// Parts bound with fields.optional are those that a scene may go without.
void LevelShared::describe(Fields& fields) {
    // Level::awake() keeps a pointer to this member, not a copy, so the component has to live as
    // long as the level uses it.
    fields("levelOrder", levelOrder);
    fields("gameVersion", gameVersion);
    fields("sceneCamera", sceneCamera);
    fields("rawImage", rawImage);
    fields("blurMat", blurMat);
    fields("gameUI", gameUI);
    fields("topUI", topUI);
    fields("catSlots", catSlots);
    // Steps::prepareInterface hides all of the fills and flashes when the scene starts.
    fields("catSlotsFill", catSlotsFill);
    fields("catSlotsEffect", catSlotsEffect);
    fields("greyButtonSliced", greyButtonSliced);
    fields("cursorNormal", cursorNormal);
    fields("cursorHand", cursorHand);

    fields("poofEffect", poofEffect);
    fields.optional("postPickupEffect", postPickupEffect);
    fields.optional("potBreakEffect", potBreakEffect);
    fields("confetti", confetti);
    fields("clickEffectNames", clickEffectNames);
    fields("clickEffects", clickEffects);
    fields("clickEffectSounds", clickEffectSounds);
    fields.optional("arRawImage", arRawImage);
    fields.optional("arBase", arBase);
    fields("drawBackgroundMaterial", drawBackgroundMaterial);

    // At the start of a scene, this emitter is given the level's backgroundMusic, if it has one.
    fields("audioSource", audioSource);
    fields.optional("clickEffect", clickEffect);
    fields("pickupPostSound", pickupPostSound);
    fields("potBreakSound", potBreakSound);
    fields("pickupCatSound", pickupCatSound);
    fields("useItemSound", useItemSound);
    fields("pickUpItemSound", pickUpItemSound);
    fields("finishPuzzleSound", finishPuzzleSound);
    fields("cheeringSound", cheeringSound);
    fields("playButtonSound", playButtonSound);
    fields("zoomSound", zoomSound);
    fields("popSound", popSound);
    fields("catsAppear", catsAppear);
    fields("menuSwipeLeft", menuSwipeLeft);
    fields("menuSwipeRight", menuSwipeRight);
    fields("bakljaZvuk", bakljaZvuk);
}

}  // namespace tambrel
