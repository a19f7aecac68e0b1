/*
 * Takes the player from the game into a hint and back, swapping the two levels behind a black
 * screen. initWalkthrough makes the clone of the level on which recordings are replayed, and has
 * to run first. watchHint loads the recording of the next quest, fades to black, poses the clone
 * through switchToHint and starts the replay once the picture is clear. endHint fades out again
 * and lets switchToGame restore the level, the camera and the buttons. The walkthrough's phase
 * goes from Idle to Shown to Leaving and back, which keeps either request from being taken twice.
 */
#include "engine/core/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "level/collecting/cat_detail.h"
#include "level/hints/walkthrough.h"
#include "level/level.h"
#include "level/menus/next_level_dialog.h"
#include "level/menus/pause_layer.h"
#include "level/menus/top_ui.h"
#include "level/visibility.h"
#include "services/social_platform.h"
#include "state/byte_stream.h"

namespace tambrel {
namespace {

using Phase = Walkthrough::Phase;

constexpr float FADE_SECONDS = 1;

void fadeTo(Level& level, Color color, ZelmTween::Callback then = {}) {
    ZelmTween::tweenCol(level.twPlayer, level.topUI->Fader, color, FADE_SECONDS, {{}, std::move(then)});
}

Object* makeClone(Object& original) {
    Object* clone = original.scene().instantiate(&original);
    clone->name += "(Clone)";
    clone->setActive(false);
    clone->setPosition({});
    clone->setLocalScale(Vec3{1});

    // The script runs on during a replay, and its beams and sweeps must not meet the clone.
    for (Collider* collider : clone->getAllInChildren<Collider>()) collider->enabled = false;
    // Nothing chooses the detail of these cats, and hints look at them closely.
    for (const CatController* cat : clone->getAllInChildren<CatController>())
        showDetail(*cat, CatDetail::High);
    return clone;
}

// Either way the screen is black, and the pause layer goes without a fade of its own.
void dropMenus(Level& level, bool releaseBlur) {
    level.inGameButtonsGroup->alpha = 1;
    level.backgroundGroup->alpha = 0;
    level.hintScreenGroup->alpha = 0;
    level.removeBlurCamera(releaseBlur);
    level.resetRenderTargetSize = true;
}

void switchToHint(Level& level) {
    level.showArCenterObject(false);
    dropMenus(level, false);
    // Posing the clone also moves the camera, so the player's view is saved before
    // prepareWalkthroughLevel.
    level.camPosBeforeHint = level.sceneCamera->object()->position();
    level.camRotBeforeHint = level.sceneCamera->object()->rotation();
    // Must be read before the hint shows Back for itself below.
    level.walkthrough->backWasShown = isShown(level.gameUI->NormalMode_Back);
    level.prepareWalkthroughLevel();
    show(level.gameUI->HintBanner);
    show(level.gameUI->NormalMode_Back);
    hide(level.gameUI->ExitToMenuButton);

    fadeTo(level, CLEAR, [&level] {
        level.inGameButtonsGroup->interactable = true;
        // endHint can set the phase to Leaving while the picture is still clearing; a replay must
        // not start then.
        if (level.walkthrough->phase == Phase::Shown) level.startReplay();
    });
}

void switchToGame(Level& level) {
    level.walkthrough->phase = Phase::Idle;
    dropMenus(level, true);
    level.backAndSettingsGroup->alpha = 0;
    if (std::ssize(level.collectedCats) >= ENOUGH_CATS) show(level.gameUI->NextLevelButton);
    level.stopReplay();
    hide(level.gameUI->HintBanner);
    level.showArCenterObject(true);
    // stopReplay has ended the posing by now, so no replay frame moves the camera again after
    // this.
    level.sceneCamera->object()->setPose({level.camPosBeforeHint, level.camRotBeforeHint});
    // A view that the script opened has no area, and without Back a finger could not leave it.
    show(level.gameUI->NormalMode_Back,
         level.currentZoomElement || (level.cameraZoomed && level.walkthrough->backWasShown));
    show(level.gameUI->ExitToMenuButton);
    fadeTo(level, CLEAR);
}

}  // namespace

// Defined here, where walkthrough.h is included, because unique_ptr needs the complete Walkthrough
// to destroy it.
HintState::HintState() = default;
HintState::~HintState() = default;

void Level::initWalkthrough() {
    walkthrough = std::make_unique<Walkthrough>();
    walkthrough->levelGO = levelGO;
    walkthrough->levelCloneGO = makeClone(*levelGO);
    // A tree and its clone are listed in the same way, so one index stands for the same element in
    // both lists, in homeParents and in a recording's objects.
    walkthrough->replayElements = walkthrough->levelCloneGO->getAllInChildren<Element>();
    walkthrough->recordingElements = levelGO->getAllInChildren<Element>();
    for (const Element* element : walkthrough->recordingElements) {
        walkthrough->homeParents.push_back(element->object()->parent());
    }
}

// Gives false if the resource is missing or readRecording refuses it; replay then keeps what it
// held.
bool Level::loadWalkthroughLevel(std::string_view quest) {
    const std::string path = getWalkthroughResourcePath(levelId, quest);
    const std::optional<Bytes> bytes = Resources::loadBytes(path);
    if (!bytes) return false;

    try {
        walkthrough->replay =
            readRecording(*bytes, walkthrough->replayElements.size(), inventoryItems.size());
        return true;
    } catch (const ReadError& error) {
        Log::error("Cannot replay '" + path + "': " + error.what());
        return false;
    }
}

void Level::watchHint() {
    const LevelQuest* quest = findNextQuest();
    // Loading comes last because it replaces the recording, which a running replay still reads.
    if (walkthrough->phase != Phase::Idle || !quest || !loadWalkthroughLevel(quest->name)) return;

    walkthrough->phase = Phase::Shown;
    watchedHints.push_back(quest->name);
    takeCatTimer = takeCatRepeatTimer = 0;
    SocialPlatform::saveAchievement(SocialPlatform::ACHIEVEMENT_PUZZLE_ROOKIE);
    Log::info("Loading next quest '" + quest->name + "'");

    hide(gameUI->NextLevelButton);
    ZelmTween::tweenCanvasGroupAlpha(twPlayer, backgroundGroup, 1, PauseLayer::PANEL_FADE);
    hintScreenGroup->interactable = false;
    backgroundGroup->interactable = false;
    fadeTo(*this, BLACK, [this] { switchToHint(*this); });
}

void Level::endHint() {
    // Until switchToHint has activated the clone there is nothing to leave, and the call is
    // ignored.
    if (!isReplayInProgress() || walkthrough->phase == Phase::Leaving) return;

    walkthrough->phase = Phase::Leaving;
    fadeTo(*this, BLACK, [this] { switchToGame(*this); });
}

}  // namespace tambrel
