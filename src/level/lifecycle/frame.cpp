/*
 * Runs one frame of a level as a fixed sequence of steps: screen and content polling, interface,
 * touch and camera, elements, sound, and then the modes and reports that follow from them. The
 * touch is read once and its result handed to the later steps.
 */
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "level/lifecycle/steps.h"
#include "level/menus/game_ui.h"
#include "level/progress/reports.h"
#include "level/visibility.h"
#include "services/cross_promo.h"
#include "services/new_content_checker.h"

namespace tambrel {
namespace {

constexpr float VOLUME_SPEED = 2;

void pollContentServer(Level& level) {
    level.promoAssets = CrossPromo::update();
    level.newContentBanner = NewContentChecker::update(level.svnRevision);
}

// Moves the volume by at most 2 per second, so a full fade takes half a second: after 0.25 s, a
// bus going from 1 to 0 stands at 0.5. At the target the bus is left alone.
void easeVolume(const Bus& bus, bool enabled) {
    const float volume = bus.volume();
    const float target = enabled ? 1 : 0;
    if (volume != target) bus.setVolume(moveTowards(volume, target, VOLUME_SPEED * Time::deltaTime()));
}

void updateInterface(Level& level) {
    Steps::refreshPanels(level);
    // Escape goes through the same handler as the buttons, with null in place of a button.
    if (Input::isKeyHeld(Key::Escape)) level.buttonClick(nullptr);
    if (!level.inHub()) {
        Steps::pollFeedback(level);
        Steps::nagAboutHints(level);
    }
    if (level.levelPauseState != level.lastFamePauseState) {
        // The inner exchange returns the state seen before the change, so prevPauseState holds the
        // state that was left and lastFamePauseState the current one.
        level.prevPauseState = std::exchange(level.lastFamePauseState, level.levelPauseState);
    }
    Steps::refreshFrameRate(level);
    Steps::tellOfFailedSaves(level);
    hide(level.gameUI->Pointer);
}

void updateSound(Level& level) {
    Steps::updateMovementSounds(level);
    easeVolume(level.musicBus, level.save->settings.musicEnabled);
    easeVolume(level.soundsBus, level.save->settings.soundEnabled);
}

// The frame around the Back button.
void showNormalMode(const Level& level) {
    const bool playing = !level.isAnyMenuOpen() && (!level.inArMode() || level.inHub());
    show(level.gameUI->NormalMode, playing || level.isReplayInProgress());
}

}  // namespace

void Level::update() {
    // start() sets this flag after the whole setup has succeeded; before that, the pointers used
    // below may still be null.
    if (!hasStarted) return;

    Steps::followScreenSize(*this);
    pollContentServer(*this);
    Steps::chooseCatDetail(*this);
    updateInterface(*this);
    // While the debug orbit is active, the interface still refreshes, but touches, camera,
    // elements and sound stand still.
    if (debugOrbit.active) return;

    Steps::animateItemPointers(*this);
    Steps::animateInventoryBar(*this);
    Steps::ageClickEffects(*this);

    const FrameTouch touch = Steps::readTouch(*this);
    Steps::followDrag(*this, touch.pick);
    Steps::steerCamera(*this);
    Steps::moveCamera(*this);
    ++frameCount;
    Steps::stepElements(*this);
    Steps::finishTouch(*this, touch.pick);

    updateSound(*this);
    showNormalMode(*this);
    Steps::trackZoomCamera(*this);
    syncArMode();
    updateCV();
    updateWalkthrough(touch.fingerState, touch.fingerScreenSpace, touch.guiConsumesEvents);
    Reports::idling(*this);
    Steps::moveTutorialHand(*this);
}

}  // namespace tambrel
