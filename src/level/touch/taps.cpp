/*
 * Ends a touch and applies the level's built-in reactions to it. On release the Up event goes out
 * first, then zooming, taking things, click effects and pots follow, and last the selection is
 * cleared. Because the event comes first, a handler that clears the focus stops all of these but
 * the zoom. Frames with neither a press nor a release send an Update instead.
 */
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "level/effects.h"
#include "level/lifecycle/steps.h"
#include "level/menus/game_ui.h"
#include "level/visibility.h"
#include "services/social_platform.h"

namespace tambrel {
namespace {

// In screen units, from touch-down to release.
constexpr float ZOOM_TAP_SLACK = 0.032f;

constexpr std::size_t MOST_CLICK_EFFECTS = 10;
constexpr float EFFECT_LIFETIME = 3;
constexpr float SHARD_SPEED = 1.5f;
constexpr int DEMOLISHER_POTS = 5;

bool mayZoomInto(const Level& level, const Element* area) {
    const CameraRestrictions& restrictions = level.cameraRestrictions;
    if (restrictions.noZoom || (restrictions.zoomArea && restrictions.zoomArea != area)) return false;

    const float moved = glm::distance(level.pointerStartPositionRelative, level.pointerPositionRelative);
    // A selected item waives the limit on movement. Otherwise a finger that went from 0.50 to 0.52
    // may zoom, and one that reached 0.54 may not.
    return level.cameraInIntroModeTimer <= 0 && (level.selectedItem || moved < ZOOM_TAP_SLACK);
}

Element* zoomCameraOf(const Level& level, const Element* area) {
    for (std::size_t i = 0; i < level.zoomAreas.size(); ++i) {
        // Areas and cameras are paired by index. An entry without a camera is passed over, so a
        // later entry for the same area can still supply one.
        if (level.zoomAreas[i] == area && level.zoomCameras[i]) return level.zoomCameras[i];
    }
    return nullptr;
}

void tapZoomArea(Level& level, const Element* area) {
    Element* zoomCamera = zoomCameraOf(level, area);
    // The picture is drawn last, after the cheaper checks have passed.
    if (!zoomCamera || !mayZoomInto(level, area) || !level.showsZoomArea(area, level.pointerPosition)) return;

    // An area with a path camera goes there first, and its zoom camera is kept as the next one.
    if (Element* pathCamera = Level::pathCameraOf(area)) {
        level.switchZoomCamera(pathCamera);
        level.nextPathCamera = zoomCamera;
    } else {
        level.switchZoomCamera(zoomCamera, -1, -1, true);
    }
    if (!level.inKidsMode()) show(level.gameUI->NormalMode_Back);
}

void removeClickEffect(Level& level, std::vector<ClickEffect>::iterator effect) {
    // The object must be destroyed before the erase, which makes the iterator invalid.
    level.scene().destroy(effect->go);
    level.clickEffects.erase(effect);
}

void spawnClickEffects(Level& level, Vec3 point) {
    const LevelShared& shared = *level.shared;
    // Names and effects are paired up to the shorter list, and every matching prefix spawns its
    // effect. Sounds may be fewer; an effect beyond them is silent.
    for (std::size_t i = 0; i < std::min(shared.clickEffectNames.size(), shared.clickEffects.size()); ++i) {
        if (!level.focused->name().starts_with(shared.clickEffectNames[i]) || !shared.clickEffects[i])
            continue;

        if (i < shared.clickEffectSounds.size()) {
            Audio::playOneShot(shared.clickEffectSounds[i], level.focused->position());
        }
        Object* effect = spawnEffect(shared.clickEffects[i], point);
        effect->setLocalScale(effect->localScale() * level.levelGO->localScale().y);
        level.clickEffects.push_back({effect});
        // The newest is at the back, so an eleventh effect pushes out the oldest.
        if (level.clickEffects.size() > MOST_CLICK_EFFECTS)
            removeClickEffect(level, level.clickEffects.begin());
    }
}

void breakPot(Level& level) {
    for (const Object* child : level.focused->object()->children()) {
        if (auto* shard = child->get<AnimatedElement>()) level.play(shard, SHARD_SPEED);
    }
    Audio::playOneShot(level.shared->potBreakSound, level.hit->position());
    spawnEffect(level, level.shared->potBreakEffect, level.focused->position(), EFFECT_LIFETIME);
    level.vibrate();
    // An unusable pot is not touchable again, and clearing the focus keeps the checks that follow
    // from treating it as held.
    level.hit->usable = false;
    level.focused = nullptr;
    if (++level.potsDestroyed >= DEMOLISHER_POTS) {
        SocialPlatform::saveAchievement(SocialPlatform::ACHIEVEMENT_DEMOLISHER);
    }
}

void applyBuiltInTaps(Level& level, Vec3 point) {
    if (level.hit) tapZoomArea(level, level.hit);
    if (!level.focused) return;

    // Cats and collectables are taken only if the finger ends on the element where it began.
    if (level.focused == level.hit) {
        if (Elements(level.cats).contains(level.hit)) level.takeCat(level.hit);
        if (Elements(level.collectables).contains(level.hit)) level.takeCollectable(level.hit);
    }
    if (level.isTap()) {
        // Must come before breakPot, which clears the focus that the effects read.
        spawnClickEffects(level, point);
        if (level.hit && level.hit->name().starts_with("pot_")) breakPot(level);
    }
    // World and inventory items are paired by index. They are checked after a long drag too, not
    // just after a tap.
    for (std::size_t i = 0; i < level.worldItems.size(); ++i) {
        level.checkTakeItem(level.worldItems[i], level.inventoryItems[i]);
    }
}

void release(Level& level, Vec3 point) {
    level.totalDrag = 0;
    level.currentEvent = InteractionEvent::Up;
    level.rotatorColliderFocused = false;
    level.processEvent();
    applyBuiltInTaps(level, point);
    level.selectedItem = level.hit = level.focused = nullptr;
}

}  // namespace

void Steps::finishTouch(Level& level, const Pick& pick) {
    // Saved before release sets the total to zero, so handlers of the Up event can still tell a
    // tap from a drag.
    level.totalDragOnUp = level.totalDrag;
    if (level.eventUp) release(level, pick.point);
    // Reset even on release, so the next frame does not start as an Up. A pressed frame has
    // already sent its Drag, while a touch-down frame sends Update here.
    level.currentEvent = InteractionEvent::Update;
    if (!level.eventUp && !level.eventPressed) level.processEvent();
}

void Steps::ageClickEffects(Level& level) {
    for (auto effect = level.clickEffects.begin(); effect != level.clickEffects.end(); ++effect) {
        effect->timer += Time::deltaTime();
        // Returns at once because the loop's iterator is no longer valid, so at most one effect is
        // removed per call.
        if (effect->timer > EFFECT_LIFETIME) return removeClickEffect(level, effect);
    }
}

}  // namespace tambrel
