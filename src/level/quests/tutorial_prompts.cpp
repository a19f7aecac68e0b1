/*
 * Drives the tutorial's message, speech box, pointing hand and ghost drags. `setTutorialState`
 * only queues a message; `processTutorialText`, called frame by frame, fades the old one out
 * before it shows the new one. The hand is either parked on the back button or follows
 * `tutorialClickGoal`, and each ghost runs on a looping phase of its own.
 */
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "level/lifecycle/steps.h"
#include "level/menus/game_ui.h"
#include "level/visibility.h"

namespace tambrel {
namespace {

using ZelmTween::tweenScale;

// By `TutorialState`.
constexpr std::array MESSAGES{
    "ProfMsg1",
    "Swipe to move",
    "Tap to move closer",
    "Start the gears by rotating",
    "Pull the lever",
    "Take the battery",
    "Move back",
    "Press the button",
    "Drag battery to place it",
    "ProfMsg2",
    "ProfMsg3",
};

constexpr float FADE_OUT_SPEED = 4;
constexpr float FADE_IN_SPEED = 2;
constexpr float HAND_TILT = -190;
constexpr float SWIPE_GHOST_TIME = 1.5f;
constexpr float ITEM_GHOST_TIME = 3;

void showGhost(Image* ghost, Vec2 from, Vec2 to, float phase) {
    // The sine is doubled and capped, so the ghost is opaque from phase 1/6 to 5/6 and fades only
    // near the ends; at 1/12 its alpha is about 0.52.
    ghost->color.a = std::min(2 * std::sin(PI * phase), 1.0f);
    ghost->object()->setPosition({lerp(from, to, phase), 0});
}

}  // namespace

void Level::setTutorialState(TutorialState state) {
    // The hand is hidden even if the state stays the same, so call `setTutorialClick` after this,
    // not before.
    hide(gameUI->TutorialClick);
    if (state == tutorialState) return;

    // `None` has no message: unless it is the present state already, its 1000 makes `at` throw.
    nextTutorialText = MESSAGES.at(static_cast<std::size_t>(state));
    tutorialState = state;
    fadeOutTutorial = true;
}

void Level::processTutorialText() {
    Label* message = gameUI->TutorialTextBack_TutorialText;
    // The text changes only in the other branch, so the old message keeps its words while it
    // fades. Fading out takes up to 0.25 s and fading in 0.5 s.
    if (fadeOutTutorial || !showTutorial) {
        tutorialFadeTimer = moveTowards(tutorialFadeTimer, 0, FADE_OUT_SPEED * Time::deltaTime());
        if (tutorialFadeTimer == 0) fadeOutTutorial = false;
    } else {
        tutorialFadeTimer = moveTowards(tutorialFadeTimer, 1, FADE_IN_SPEED * Time::deltaTime());
        message->text = Localization::getEntry(nextTutorialText);
    }
    message->color.a = tutorialFadeTimer;
}

void Level::showTutorialTextBack() {
    Object* box = gameUI->TutorialTextBack->object();
    box->setActive(true);
    tweenScale(twPlayer, box, Vec3{1.1f, 1.1f, 1}, 0.2f,
               [this, box] { tweenScale(twPlayer, box, Vec3{1}, 0.1f); });
}

void Level::hideTutorialTextBack() {
    Object* box = gameUI->TutorialTextBack->object();
    // The box is switched off only when the tween ends, so that its shrinking can be seen.
    tweenScale(twPlayer, box, Vec3{0, 0, 1}, 0.2f, [box] { box->setActive(false); });
}

void Level::setTutorialClick(Element* element, bool back) {
    Object* hand = gameUI->TutorialClick->object();
    hand->setActive(true);
    hand->setRotation(euler(0, 0, back ? 0 : HAND_TILT));
    // A null goal stops `moveTutorialHand` from pulling the hand off the back button.
    tutorialClickGoal = back ? nullptr : element;
    // The button's position is in the screen's pixels already, whatever the render scale.
    if (back) hand->setPosition(gameUI->NormalMode_Back->object()->position());
}

void Level::processRotateCamGhost(DirectionRestriction rotateCamGhostDirection) {
    if (rotateCamGhostDirection == DirectionRestriction::Nowhere) return;

    rotateCamGhostTimer += Time::deltaTime() / SWIPE_GHOST_TIME;
    // Taking off 1 instead of resetting to 0 keeps the remainder, so the loop runs evenly at any
    // frame rate.
    if (rotateCamGhostTimer > 1) rotateCamGhostTimer -= 1;

    // On a 1920 by 1080 screen the ghost goes from (480, 270) to (1440, 270), and the other way
    // for `OnlyRight`.
    Vec2 from = Vec2{Screen::size()} * Vec2{0.25f, 0.25f};
    Vec2 to = Vec2{Screen::size()} * Vec2{0.75f, 0.25f};
    if (rotateCamGhostDirection == DirectionRestriction::OnlyRight) std::swap(from, to);
    showGhost(gameUI->TutorialDrag, from, to, rotateCamGhostTimer);
}

void Level::processFingerGhostItemPlace(const Element* itemPlaceGhostItem,
                                        const Element* itemPlaceGhostPlace) {
    itemPlaceGhostTimer += Time::deltaTime() / ITEM_GHOST_TIME;
    if (itemPlaceGhostTimer >= 1) itemPlaceGhostTimer -= 1;
    if (!itemPlaceGhostItem || !itemPlaceGhostPlace) return;

    showGhost(gameUI->TutorialDrag, screenPointOf(itemPlaceGhostItem->position()),
              screenPointOf(itemPlaceGhostPlace->position()), itemPlaceGhostTimer);
}

void Steps::moveTutorialHand(Level& level) {
    // The goal is projected anew in each call, so the hand stays on it while the camera or the
    // element moves.
    if (!level.tutorialClickGoal) return;
    level.gameUI->TutorialClick->object()->setPosition(
        {level.screenPointOf(level.tutorialClickGoal->position()), 0});
}

}  // namespace tambrel
