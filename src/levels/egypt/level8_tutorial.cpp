// The course of the tutorial: the first cat, the window slider, a swipe round the house, the dome.
// Each step waits for what the player has done to the level, so the puzzles know nothing of it.

#include <utility>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "level/menus/game_ui.h"
#include "level/quests/professor.h"
#include "levels/egypt/level8.h"
#include "zelm/zelm_tween.h"

namespace tambrel {
namespace {

using enum TutorialState2;

/// By state.
constexpr std::array TEXT_KEYS{
    "Tap to move closer", "Collect the cat",
    "Move back",          "Swipe to move",
    "Drag the slider",    "Rotate the ring",
    "Solve the puzzle",   "Now you are on your own. Please collect all of my cats!",
};

/// From the icon's centre up to its fingertip, in pixels.
constexpr Vec3 FINGERTIP{0, 70, 0};
// Alpha per second: a fully shown icon is gone after a third of a second.
constexpr float ICON_FADE_SPEED = 3;

constexpr MoveRestriction NO_ORBIT{};
constexpr MoveRestriction ORBIT_TO_DOME{DirectionRestriction::OnlyLeft, 2.55f};

constexpr float SLIDER_PULL_SPEED = 1;
// Tighter than merely being near the point, so the next prompt waits until the slider sits on it.
constexpr float SLIDER_LANDED = 0.001f;

}  // namespace

// Only notes that a decision is due; `processTutorial` takes it in the first frame. The ghosts
// loop unseen from the start, because the drag icon takes its fading from their `current`.
void Level8::initTutorial() {
    tutorialCheck = true;
    makeInvisible(ghostList);
    for (auto* ghost : {ghost1, ghost2, ghost3, ghost4, ghost5}) playLoop(ghost);
}

// The flag is cleared by the first call whatever the other conditions say, so the tutorial starts
// in that frame or not at all. The text is processed before the early return, and so also after
// `endTutorial`. The icon is updated before the steps are followed, so a new prompt shows its icon
// from the next frame.
void Level8::processTutorial() {
    // Not in `init`, which runs before the taken cats are restored.
    if (std::exchange(tutorialCheck, false) && !inKidsMode() && !inArMode() && collectedCats.empty()) {
        beginTutorial();
    }
    processTutorialText();
    if (!tutorialPartOfLevel) return;

    updateDragIcon();
    followOpenedView();
    followTakenCat();
    followClosedView();
    if (tutorialState2 == Msg && eventUp) endTutorial();
    followOrbit();
    followPuzzles();
}

void Level8::beginTutorial() {
    tutorialPartOfLevel = true;
    showTutorial = true;
    // Set directly, since `TEXT_KEYS` has no text for this state. It also makes the prompt below
    // count as a change, without which its text would not be queued.
    tutorialState2 = None;
    promptTap(ZoomIn, cat1Zoom);
    cameraRestrictions.move = NO_ORBIT;
    cameraRestrictions.zoomArea = cat1Zoom;
    holdInView();
    gameUI->ExitToMenuButton->object()->setActive(false);

    RectTransform* prof = gameUI->Prof->rectTransform();
    prof->setAnchors(PROF_ANCHOR, PROF_ANCHOR);
    prof->setAnchoredPosition(PROF_AWAY);
    // The speech box waits until the professor has slid into place.
    ZelmTween::tweenAnchorPos(twPlayer, prof, PROF_PRESENT, PROF_SLIDE_TIME, [this] {
        showTutorialTextBack();
        gameUI->TutorialTextBack->rectTransform()->setAnchoredPosition(SPEECH_BOX_PLACE);
    });
}

void Level8::endTutorial() {
    tutorialPartOfLevel = false;
    showTutorial = false;
    tutorialState2 = None;
    // The tap that closes the last words may itself be on Back, and leave the close-up in this frame.
    gameUI->NormalMode_Back->object()->setActive(cameraZoomed);
    gameUI->ExitToMenuButton->object()->setActive(!steamVersion);
    hideTutorialTextBack();
    ZelmTween::tweenAnchorPos(twPlayer, gameUI->Prof->rectTransform(), PROF_AWAY, PROF_SLIDE_TIME);
}

// The tap marker goes off even if the state stays the same, so a caller that wants one must set it
// afterwards, as `promptTap` does. The state's value is the index into `TEXT_KEYS`, and both must
// keep the same order. The text is only queued here, behind the fading out of the old one.
void Level8::setTutorialState2(TutorialState2 state) {
    gameUI->TutorialClick->object()->setActive(false);
    if (state == tutorialState2) return;

    tutorialState2 = state;
    nextTutorialText = TEXT_KEYS.at(static_cast<std::size_t>(state));
    fadeOutTutorial = true;
}

void Level8::promptTap(TutorialState2 state, Element* goal) {
    setTutorialState2(state);
    setTutorialClick(goal);
}

// The ghost also tells the steps apart: three of them share `DragSlider`, and `followPuzzles`
// knows them by `ghost1`, `ghost2` and `ghost4`. It must be set along with the state, as
// `updateDragIcon` reads it without a check.
void Level8::promptDrag(TutorialState2 state, AnimatedElement* ghost, Element* ghostPlace) {
    setTutorialState2(state);
    sliderGhost = ghost;
    ghostPosObject = ghostPlace;
}

void Level8::promptLeaving(Element* nextView, MoveRestriction orbit) {
    setTutorialState2(ZoomOut);
    // Replaces all the restrictions, including the `noBack` that `holdInView` set. The area is
    // also the note of where to go next, which `followClosedView` and `followOrbit` read.
    cameraRestrictions = {.move = orbit, .zoomArea = nextView};
    setTutorialClick(nullptr, /*back=*/true);
    gameUI->NormalMode_Back->object()->setActive(true);
}

// Every way out of a close-up needs the Back button to be shown.
void Level8::holdInView() {
    cameraRestrictions.noBack = true;
    gameUI->NormalMode_Back->object()->setActive(false);
}

void Level8::updateDragIcon() {
    Image* icon = gameUI->TutorialDrag;
    const auto& orbit = cameraRestrictions.move;
    const bool mayOrbit = orbit && orbit->direction != DirectionRestriction::Nowhere && !orbit->snapped;

    if (tutorialState2 == DragSlider || tutorialState2 == RotateSlider || tutorialState2 == SolvePuzzle) {
        // The icon is clear at both ends of the loop and solid in the middle: 0 gives 0, 0.5 gives
        // 1 and 1 gives 0. The ghost's jump back to its start is therefore not seen.
        icon->color.a = std::sin(PI * sliderGhost->current);
        const Vec3 ghostPoint = sceneCamera->worldToScreenPoint(ghostPosObject->position());
        // Puts the fingertip on the ghost, not the icon's centre. For a ghost at (400, 300) the
        // centre goes to (400, 230), before the scaling.
        icon->object()->setPosition((ghostPoint - FINGERTIP) / screenPercentage);
    } else if (tutorialState2 == Swipe && mayOrbit) {
        tutorialClickGoal = nullptr;
        processRotateCamGhost(orbit->direction);
    } else {
        icon->color.a = moveTowards(icon->color.a, 0, ICON_FADE_SPEED * Time::deltaTime());
    }
}

void Level8::followOpenedView() {
    // `Swipe` counts as well, since the player may open the dome before `followOrbit` has changed
    // the prompt.
    if (tutorialState2 != ZoomIn && tutorialState2 != Swipe) return;

    if (currentZoomElement == cat1Zoom) {
        promptTap(TakeCat, alien_1);
        clearCameraRestrictions();
        // After the clearing, which would otherwise undo the hold.
        holdInView();
    } else if (currentZoomElement == windowZoom) {
        promptDrag(DragSlider, ghost1, ghost1);
        // Keeps the junction open above until the slider is in it.
        snakeRotator->usable = false;
        holdInView();
    } else if (currentZoomElement == kupolaZoom) {
        promptDrag(DragSlider, ghost4, ghost4);
        holdInView();
    }
}

// The goal of the last tap prompt is the cat being waited for, and its turning invisible is the
// sign that it was taken.
void Level8::followTakenCat() {
    const Element* cat = tutorialClickGoal;
    if (tutorialState2 != TakeCat || !cat || cat->visible) return;

    if (cat == alien_1) {
        promptLeaving(windowZoom, NO_ORBIT);
    } else if (cat == alien_6) {
        promptLeaving(kupolaZoom, ORBIT_TO_DOME);
    } else if (cat == alien_8) {
        clearCameraRestrictions();
        setTutorialState2(Msg);
    }
}

void Level8::followClosedView() {
    if (tutorialState2 != ZoomOut || currentZoomElement) return;

    // The window can be tapped at once, but the dome needs the camera brought round first.
    if (cameraRestrictions.zoomArea == windowZoom) promptTap(ZoomIn, windowZoom);
    if (cameraRestrictions.zoomArea == kupolaZoom) setTutorialState2(Swipe);
}

void Level8::followOrbit() {
    if (tutorialState2 == Swipe && isRestrictedCameraSnapped() && cameraRestrictions.zoomArea == kupolaZoom) {
        promptTap(ZoomIn, kupolaZoom);
    }
}

// Only the part that the icon shows can be moved, so the slider and the junction take turns.
void Level8::followPuzzles() {
    const auto prompting = [&](TutorialState2 state, const AnimatedElement* ghost) {
        return tutorialState2 == state && sliderGhost == ghost;
    };

    // Takes over when the player lets go: the slider is shut off and drawn to the junction's
    // centre over several frames, and only then may the junction turn.
    if (prompting(DragSlider, ghost1) && closeEnough(snakeSlider, empSnake_3) && focused != snakeSlider) {
        snakeSlider->usable = false;
        if (pullSliderOnto(empSnake_3)) {
            snakeRotator->usable = true;
            promptDrag(RotateSlider, ghost3, empG3);
        }
    }
    // Needs no test for a held slider, as `snakeSliderInteraction` has already shut it off at this
    // point.
    if (prompting(DragSlider, ghost2) && closeEnough(snakeSlider, empSnake_5)) {
        if (pullSliderOnto(empSnake_5)) promptTap(TakeCat, alien_6);
    }
    // The lever stops being usable once it has snapped to its end.
    if (prompting(DragSlider, ghost4) && !leverKupola->usable) promptDrag(SolvePuzzle, ghost5, empG5);
    // At detent 1 the junction is open below. It is then locked, so that it cannot be turned back
    // while the slider goes on down.
    if (prompting(RotateSlider, ghost3) && isAtHotspot(snakeRotator, 1) && focused != snakeRotator) {
        snakeSlider->usable = true;
        snakeRotator->usable = false;
        promptDrag(DragSlider, ghost2, ghost2);
    }
    if (prompting(SolvePuzzle, ghost5) && catRiserMid->current > 0) promptTap(TakeCat, alien_8);
}

// True once it has landed.
bool Level8::pullSliderOnto(const Element* point) {
    // The step follows the frame time, so the pull takes as long at any frame rate.
    const float step = SLIDER_PULL_SPEED * Time::deltaTime();
    setPosition(snakeSlider, moveTowards(snakeSlider->position(), point->position(), step));
    return closeEnough(snakeSlider, point, SLIDER_LANDED);
}

}  // namespace tambrel
