// The first run: a swipe round the machine, the lever, the battery, a swipe back, and the battery into its
// slot. Each step waits for what the player has done.

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "hub/level6.h"
#include "level/elements/element_flags.h"
#include "level/menus/game_ui.h"
#include "level/quests/professor.h"
#include "level/visibility.h"
#include "services/analytics.h"

namespace tambrel {
namespace {

using enum TutorialState;
using Analytics::reportTutorialStep;

constexpr float FRONT_ANGLE = 0;
constexpr float LEVER_ANGLE = -1.58f;
constexpr float GEAR_ANGLE = 1.58f;
constexpr MoveRestriction ORBIT_TO_LEVER{DirectionRestriction::OnlyRight, LEVER_ANGLE};
constexpr MoveRestriction ORBIT_TO_FRONT{DirectionRestriction::OnlyLeft, FRONT_ANGLE};

// The gear counts as wound at nine tenths of its travel, so the player need not reach the very
// end.
constexpr float GEAR_DONE = 0.9f;
constexpr float LEVER_GHOST_SPEED = 1.5f;

// The ghost hand. Offsets are in pixels.
constexpr float HAND_FADE_SPEED = 3;
// In degrees: one circle of the hand takes 360 / 50 = 7.2 seconds.
constexpr float CIRCLE_DEGREES_A_SECOND = 50;
constexpr float CIRCLE_RADIUS = 120;
constexpr float CIRCLE_DROP = 50;
constexpr float FULL_DROP_WIDTH = 712;
constexpr Vec3 LEVER_HAND_OFFSET{0, -70, 0};
constexpr Vec3 SLOT_HAND_OFFSET{0, -40, 0};
constexpr float ITEM_DRAG_TIME = 2;

// Looks at the first touch alone, so a second finger put down beside it does not count.
bool touchBegan() {
    return !Input::touches().empty() && Input::touches().front().phase == TouchPhase::Began;
}

}  // namespace

// Sets the scene for the first words. The speech box is placed only in the tween's callback, once
// the professor has finished sliding in.
void Level6::openTutorial() {
    for (const CatController* cat : catControllers) {
        if (!cat) continue;
        for (Object* hat : cat->catHats) hat->setActive(false);
    }
    ZelmTween::tweenAnchorPos(twPlayer, gameUI->Prof->rectTransform(), PROF_PRESENT, PROF_SLIDE_TIME, [this] {
        showTutorialTextBack();
        gameUI->TutorialTextBack->rectTransform()->setAnchoredPosition(SPEECH_BOX_PLACE);
    });
    for (auto* part : {btnDoor_1, btnDoor_2, machineButton, doorsSmall_1, doorsSmall_2}) part->current = 1;
    batteryPutHere->usable = true;
}

// Runs once a frame. The hand moves first and so shows the step that the previous frame ended on.
// The follow methods after it each test the state for themselves, and a state set by one is
// already seen by those below it in the same frame.
void Level6::processTutorial() {
    moveGhostHand();
    followProfessor();
    followOrbit();
    followLever();
    followClosedView();
    followOpenedView();
    // The state and the gear are tested first, so checkPlaceItem is not even called while gearTop
    // is away from its start.
    if (tutorialState == PlaceItem && gearTop->current == 0 && checkPlaceItem(itemBattery, batteryPutHere)) {
        finishTutorial();
    }
    followGear();
    followMachineButton();
    // Copied every frame, so openBattery moves exactly as far as the lever has been pulled.
    openBattery->current = leverMover->current;
}

void Level6::moveGhostHand() {
    Image* hand = gameUI->TutorialDrag;
    const auto& orbit = cameraRestrictions.move;

    // Once the orbit has snapped, this case fails and the last branch fades the hand out.
    if (tutorialState == Swipe && orbit && !orbit->snapped) {
        processRotateCamGhost(orbit->direction);
    } else if (tutorialState == RotateGears) {
        circleGhostHand();
    } else if (tutorialState == DragSlider) {
        // Half a sine wave over the ghost's run: clear at 0, opaque at 0.5 and clear again at 1,
        // which hides the jump back to the start.
        hand->color.a = std::sin(PI * ghostMover1->current);
        const Vec3 ghost = sceneCamera->worldToScreenPoint(ghostMover1->position());
        hand->object()->setPosition((ghost + LEVER_HAND_OFFSET) / screenPercentage);
    } else if (tutorialState == PlaceItem && batteryPlaced->current == 0) {
        itemPlaceGhostTimer += Time::deltaTime() / ITEM_DRAG_TIME;
        // Taking away 1, not setting 0, keeps the surplus: 1.02 becomes 0.02, and the pace stays
        // even at any frame rate.
        if (itemPlaceGhostTimer >= 1) itemPlaceGhostTimer -= 1;
        // The doubled sine is cut off at 1, so the hand is opaque from a sixth of the way to five
        // sixths and fades only near the ends.
        hand->color.a = std::min(2 * std::sin(PI * itemPlaceGhostTimer), 1.0f);
        const Vec3 from = inventorySlots.front()->object()->position() + SLOT_HAND_OFFSET;
        const Vec3 to{screenPointOf(batteryPutHere->position()), 0};
        hand->object()->setPosition(lerp(from, to, itemPlaceGhostTimer));
    } else {
        hand->color.a = moveTowards(hand->color.a, 0, HAND_FADE_SPEED * Time::deltaTime());
    }
}

// Leads the hand round the gear. With y pointing up, the negated sine makes it go clockwise: at 90
// degrees it is straight below the centre.
void Level6::circleGhostHand() {
    tutorialDragAngle += CIRCLE_DEGREES_A_SECOND * Time::deltaTime();
    if (tutorialDragAngle > 360) tutorialDragAngle -= 360;

    Image* hand = gameUI->TutorialDrag;
    hand->color.a = clamp01(hand->color.a + HAND_FADE_SPEED * Time::deltaTime());
    // The drop shrinks with screens narrower than 712 pixels: a width of 356 gives 25, while wider
    // screens keep the full 50.
    const float drop = CIRCLE_DROP * std::min(static_cast<float>(Screen::width()) / FULL_DROP_WIDTH, 1.0f);
    const float angle = tutorialDragAngle * DEG_TO_RAD;
    const Vec3 round = Vec3{std::cos(angle), -std::sin(angle), 0} * CIRCLE_RADIUS / screenPercentage;
    hand->object()->setPosition(sceneCamera->worldToScreenPoint(gearMove->position()) - UP * drop + round);
}

void Level6::followProfessor() {
    // Remembered from the touch's start to its release, because the popup may be gone by then, and
    // the tap that closed it must not also advance the professor.
    if (touchBegan()) pressOnPopup = isShown(gameUI->ExitGamePopup);
    // Tested before the step into ProfMsg3 below, so the release that brings up the last words
    // cannot dismiss them in the same call.
    if (tutorialState == ProfMsg3 && (touchBegan() || Input::anyKeyWentDown())) leaveTutorial();
    if (!eventUp || pressOnPopup) return;

    // The box is open when its scale has reached 1; a tap while it is still growing is ignored.
    const bool boxIsOpen = isZero(gameUI->TutorialTextBack->object()->localScale() - Vec3{1});
    if (tutorialState == ProfMsg2 && boxIsOpen) {
        setTutorialState(ProfMsg3);
    } else if (tutorialState == ProfMsg1) {
        setTutorialState(Swipe);
        reportTutorialStep("Swipe1");
        // Replaces the whole struct, so noBack, which is not named here, returns to its default.
        cameraRestrictions = {.move = ORBIT_TO_LEVER, .zoomArea = sideZoom};
    }
}

// Turns a finished swipe into a prompt to tap. Leaving Swipe makes this run once for each orbit,
// though the camera stays snapped.
void Level6::followOrbit() {
    if (tutorialState != Swipe || !isRestrictedCameraSnapped()) return;

    const struct {
        float angle;
        Element* area;
        const char* step;
    } stops[]{{GEAR_ANGLE, side2Zoom, "ZoomIn1"},
              {LEVER_ANGLE, sideZoom, "ZoomIn2"},
              {FRONT_ANGLE, placeBatteryZoom, "ZoomIn3"}};
    setTutorialState(ZoomIn);
    for (const auto& stop : stops) {
        // Exact comparison of floats holds here, since the restrictions copy these same constants
        // and compute nothing.
        if (stop.angle != cameraRestrictions.move->snapCameraAngle) continue;
        setTutorialClick(stop.area);
        reportTutorialStep(stop.step);
    }
    cameraRestrictions.noBack = true;
}

// Follows the lever's close-up: pulling the lever frees the battery, and taking the battery sends
// the player out.
void Level6::followLever() {
    if (dragSnapToEnd(leverMover)) {
        batteryPickup->usable = true;
        // The way back to the front is laid down while the close-up is still open.
        // followClosedView reads it as soon as the view closes.
        cameraRestrictions.move = ORBIT_TO_FRONT;
        cameraRestrictions.zoomArea = placeBatteryZoom;
        cameraRestrictions.noBack = false;
        promptTap(TakeItem, batteryPickup);
        reportTutorialStep("TakeItem");
    }
    if (tutorialState == TakeItem && currentZoomElement == sideZoom && batteryPickup->usable &&
        hasItem(itemBattery)) {
        promptLeaving();
        reportTutorialStep("ZoomOut2");
    }
}

// Acts only in the full view. A ZoomOut prompt is answered here by asking for the next swipe.
void Level6::followClosedView() {
    if (currentZoomElement) return;

    if (tutorialState == ZoomOut) {
        const auto& orbit = cameraRestrictions.move;
        setTutorialState(Swipe);
        // followGear sets a rightward orbit and followLever a leftward one, so the direction tells
        // which close-up was just left.
        reportTutorialStep(orbit && orbit->direction == DirectionRestriction::OnlyRight ? "Swipe2"
                                                                                        : "Swipe3");
        cameraRestrictions.noBack = true;
    }
    // A camera that already stands at the front gets its prompt at once. Leaving out ZoomIn keeps
    // the prompt from being given again every frame.
    if (tutorialState != ZoomIn && isRestrictedCameraSnapped() &&
        cameraRestrictions.zoomArea == placeBatteryZoom) {
        promptTap(ZoomIn, placeBatteryZoom);
    }
}

// Accepts Swipe as well as ZoomIn, since the player may open a close-up before being asked to.
// Each branch sets another state, so it runs once for each opening.
void Level6::followOpenedView() {
    if (!currentZoomElement || (tutorialState != Swipe && tutorialState != ZoomIn)) return;

    hide(gameUI->NormalMode_Back);
    if (currentZoomElement == placeBatteryZoom) {
        setTutorialState(PlaceItem);
        reportTutorialStep("PlaceItem");
        cameraRestrictions.noBack = true;
    } else if (currentZoomElement == side2Zoom) {
        setTutorialState(RotateGears);
        reportTutorialStep("RotateGears");
        gearMove->usable = true;
    } else if (currentZoomElement == sideZoom) {
        setTutorialState(DragSlider);
        reportTutorialStep("DragSlider");
        // The ghost lever loops until something stops it; moveGhostHand reads its position and
        // progress to place and fade the hand.
        ghostMover1->circular = true;
        play(ghostMover1, LEVER_GHOST_SPEED);
    }
}

void Level6::followGear() {
    rotateAbove(gearMove, -1);
    // The circular flag, set further down, doubles as the mark that this has been done, so the
    // block runs only once.
    if (gearMove->current > GEAR_DONE && !gearMove->circular) {
        // It turns for ever from here on, and would never fall silent.
        stopAudioEvent(gearMove, PlayEvent::Animate);
        gearMove->audioEvents.clear();
        gearMove->usable = false;
        // Lets go of the gear, so that a finger still down does not go on dragging it.
        focused = nullptr;

        promptLeaving();
        reportTutorialStep("ZoomOut1");
        cameraRestrictions.move = ORBIT_TO_LEVER;
        cameraRestrictions.zoomArea = sideZoom;
        cameraRestrictions.noBack = false;

        gearMove->circular = true;
        for (auto* part : {gearMove, openMeUp_1, openMeUp_2}) play(part);
    }

    // The openMeUp parts copy the gear only while the player turns it. After that they play by
    // themselves, and copying would overwrite their own progress.
    if (gearMove->usable) setCurrents(openMeUp_List, gearMove->current);
    gearGhost->object()->setRotation(gearMove->object()->rotation());
    // Copied in both phases, so these parts keep running with the gear after it starts to turn by
    // itself.
    setCurrents(machinerList, gearMove->current);
}

// Once the battery is spent, asking for it again would keep the menu from ever opening.
void Level6::followMachineButton() {
    if (!isReleased(machineButton) || save->progress.finishedTutorial) return;

    machineButton->usable = false;
    batteryPutHere->usable = true;
    for (auto* part : {machineButton, doorsSmall_2, doorsSmall_1}) play(part);
    setTutorialState(PlaceItem);
    reportTutorialStep("PlaceItem");
}

void Level6::promptTap(TutorialState state, Element* goal) {
    setTutorialState(state);
    setTutorialClick(goal);
}

// Shows the way out of a close-up and sets ZoomOut, the state that followClosedView waits for.
void Level6::promptLeaving() {
    show(gameUI->NormalMode_Back);
    setTutorialState(ZoomOut);
    setTutorialClick(nullptr, /*back=*/true);
}

void Level6::leaveTutorial() {
    // The touch that closes the last words began on the machine, where a menu's touch flies to a close-up.
    focused = nullptr;
    turnOnArButtons();
    levelMenuState = LevelMenuState::Main;
    playZoom->usable = true;
    insideLevelMenu = true;
    showTutorial = false;
    tutorialFinished();
    dismissProfessor();
}

}  // namespace tambrel
