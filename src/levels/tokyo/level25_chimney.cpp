#include "engine/core/time.h"
#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "levels/tokyo/level25.h"

namespace tambrel {
namespace {

constexpr float LEVER_SPEED = 3;
constexpr float LEVER_SNAP = 0.6f;
constexpr float DOOR_SNAP = 0.5f;
constexpr float BOARD_OPEN = 0.9f;
constexpr float STEP_SECONDS = 0.2f;
/// The mover is lifted this far toward the camera on its way back to the start.
constexpr float LIFT = 0.03f;
constexpr float LIFT_SECONDS = 0.2f;
constexpr float RETURN_SECONDS = 0.5f;
constexpr float SETTLE_SECONDS = 0.2f;
constexpr float TILT_RATE = 15;
constexpr float TILTED = 0.999999f;

}  // namespace

// A lever raises the chimney and a small door opens on the board. Each swipe on the joystick moves the mover
// one point and puts out one of six lights; the sixth move must end on the last point. The white rotor turns
// the middle piece, which carries the mover while it stands on one of its four points.
void Level25::swipeSaRukom() {
    if (alien_7->usable) return;

    if (rotateAboveSnapToEnd(leverPlaced, LEVER_SPEED, LEVER_SNAP)) {
        play(chimneyRiser);
        switchZoomCamera(camCat22);
        finishQuest("openChimney");
        cat21Zoom->usable = false;
    }
    if (chimneyRiser->current > 0.5f) dragSnapToEnd(chimneyDoorSmall, DOOR_SNAP);
    if (chimneyDoorSmall->current <= BOARD_OPEN) return;

    if (currentEvent == InteractionEvent::Up) resetInput = true;
    rotateAbove(rotosWhite, 1, 0, INFINITE);
    rotosMid->current = rotosWhite->current;

    if (swipeUsable && focused == joyStick && dirSwipe4 != Vec2{0} && joystickGoalRotation == Vec3{0} &&
        resetInput) {
        // A mover that rides the middle piece between detents stands on no point, and counts as on the start.
        int point = factory::START_POINT;
        for (int i = 0; i < static_cast<int>(empjoPath_List.size()); ++i)
            if (closeEnough(moverSolo, empjoPath_List[i])) point = i;
        if (const auto swipe = factory::swipeFrom(point, dirSwipe4)) {
            moveMover(point, swipe->target - point);
            joystickGoalRotation = swipe->tilt;
        }
    }
    tiltJoystick();
}

void Level25::moveMover(int from, int offset) {
    const int to = from + offset;
    if (factory::moveRefused(from, to, getHotspot(rotosWhite))) return;
    if (swipeMoveCount >= factory::BATTERY_LIGHTS) return;

    moverSolo->object()->setParent(factory::isRotorPoint(to) ? rotosMid->object() : sevenDoor->object());
    resetInput = false;
    const Element* target = empjoPath_List[to];
    playOneShotAudioEvent(moverSolo, PlayEvent::Play, 0);
    turnOnBat_List[swipeMoveCount]->visible = false;
    swipeUsable = false;
    ++swipeMoveCount;
    ZelmTween::tweenPos(twPlayer, moverSolo->object(), target->position(), STEP_SECONDS,
                        [this, target] { checkMove(target); });
}

// Short of six moves the board waits for the next; at six the mover must be on the goal, or it is lifted
// back to the start and the lights come on again.
void Level25::checkMove(const Element* target) {
    if (swipeMoveCount != factory::BATTERY_LIGHTS) {
        swipeUsable = true;
        return;
    }
    if (closeEnough(moverSolo, empjoPath_25)) {
        play(sevenDoor);
        alien_7->usable = true;
        finishQuest("solveChimney");
        return;
    }
    Object* mover = moverSolo->object();
    const auto toCamera = [this] { return sceneCamera->object()->forward() * LIFT; };
    ZelmTween::tweenPos(
        twPlayer, mover, target->position() - toCamera(), LIFT_SECONDS, [this, mover, toCamera] {
            ZelmTween::tweenPos(twPlayer, mover, empjoPath_01->position() - toCamera(), RETURN_SECONDS,
                                [this, mover] {
                                    ZelmTween::tweenPos(twPlayer, mover, empjoPath_01->position(),
                                                        SETTLE_SECONDS, [this, mover] {
                                                            swipeMoveCount = 0;
                                                            mover->setParent(sevenDoor->object());
                                                            swipeUsable = true;
                                                        });
                                });
        });
    makeVisible(turnOnBat_List);
}

void Level25::tiltJoystick() {
    Object* stick = joyStick->object();
    const Quat goal = euler(joystickGoalRotation);
    const Quat tilted = nlerp(stick->localRotation(), goal, Time::deltaTime() * TILT_RATE);
    stick->setLocalRotation(tilted);
    if (glm::dot(tilted, goal) > TILTED) joystickGoalRotation = Vec3{0};
}

void Level25::restartChimney() {
    moverSolo->object()->setParent(sevenDoor->object());
    setPosition(moverSolo, empjoPath_01->position());
    swipeMoveCount = 0;
    makeVisible(turnOnBat_List);
    swipeUsable = true;
}

}  // namespace tambrel
