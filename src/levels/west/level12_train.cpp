#include "engine/core/time.h"
#include "levels/west/level12.h"

namespace tambrel {
namespace {

constexpr float HATCH_SNAP = 0.9f;
constexpr float JUNCTION_REACH = 0.005f;
constexpr float COLLISION_REACH = 0.008f;
constexpr float NO_SPEED_LIMIT = -1;
/// World units a second with which the knob springs back to its centre.
constexpr float KNOB_RETURN_SPEED = 1.0f / 3;
constexpr float SHORTEST_AXIS = 1e-5f;

constexpr float PIPE_SNAP = 0.9f;
constexpr float PIPES_ASIDE = 0.9f;
constexpr float HANDLE_THROWN = 0.95f;
/// Far behind the handle's way back, so that it rests at 0 until it is taken hold of again.
constexpr float HANDLE_RETURN_SPEED = -2;
constexpr float HANDLE_NEVER_STOPS = 16;
/// Forward handle travel that opens the locomotive by one whole length.
constexpr float HANDLE_GEARING = 14;
constexpr float LOCO_OPEN = 0.6f;
constexpr float SARAF_SPEED = 2;
constexpr float SARAF_UP = 0.9f;
/// A change this large is the crank's wrap across 0.
constexpr float CRANK_WRAP = 0.9f;
constexpr float RISER_UP = 0.9f;

}  // namespace

// A rotator opens the hatch; the joystick behind it steers the runner, which goes on along the maze's way
// for as long as the knob is held at one of its ends.
void Level12::trainFrontMaze() {
    if (alien_8->usable) return;

    if (rotateAboveSnapToEnd(rotatorTrain, -1, HATCH_SNAP)) {
        play(Sphere, 1, 1);
        play(openTrainFront, 1, 1);
        sliderSnakePump->usable = true;
    }

    const Vec3 up = sliderSnakePump->object()->up();
    const Vec3 normal = glm::length(up) > SHORTEST_AXIS ? glm::normalize(up) : Vec3{};
    dragAlongConnectedLines(sliderSnakePump, pumpLines, Plane3::through(sliderSnakePump->position(), normal),
                            JUNCTION_REACH, false, COLLISION_REACH, NO_SPEED_LIMIT);
    if (focused != sliderSnakePump) {
        setPosition(sliderSnakePump, moveTowards(sliderSnakePump->position(), empSnakeMoverPos_3->position(),
                                                 Time::deltaTime() * KNOB_RETURN_SPEED));
    }

    const std::array<std::pair<const Element*, Vec3>, 4> stick{{
        {empSnakeMoverPos_1, UP},
        {empSnakeMoverPos_2, FORWARD},
        {empSnakeMoverPos_4, -FORWARD},
        {empSnakeMoverPos_5, -UP},
    }};
    Vec3 direction{};
    for (const auto& [end, way] : stick) {
        if (closeEnough(sliderSnakePump, end)) direction = way;
    }
    MoveOnConnectedLinesWithCustomDir(snakeSlider, lines, direction, JUNCTION_REACH, false, COLLISION_REACH,
                                      true);

    if (closeEnough(snakeSlider, empLabSnake_16)) {
        play(trainLab, 1, 1);
        alien_8->usable = true;
        finishQuest("openTrainFront");
    }
}

// Two pipes move aside for the pipe item; the pipe drops and frees a handle whose strokes open the
// locomotive bit by bit. A slider along the pulley raises the screw, and with the screw up the crank lifts
// the riser.
void Level12::pipePuzzle() {
    if (locoOpener->current == 1 && upper->usable) {
        upper->usable = false;
        makeUsable({gearsControl, locoSliders_1});
    }
    if (alien_9->usable) return;

    dragSnapToEnd(movePipe_1, PIPE_SNAP);
    dragSnapToEnd(movePipe_2, PIPE_SNAP);
    if (movePipe_1->current > PIPES_ASIDE && movePipe_2->current > PIPES_ASIDE &&
        !isOneFocused(movePipe_List)) {
        placePipeHere->usable = true;
        if (checkPlaceItem(itemPipe, placePipeHere)) {
            pipePlaced->visible = true;
            play(pipePlaced, 1, 1);
        }
    }
    if (pipePlaced->current == 1) play(droperPipe, 1, 1);

    if (droperPipe->current == 1) {
        dragLinear(upper);
        if (upper->current > HANDLE_THROWN && focused != upper)
            play(upper, HANDLE_RETURN_SPEED, HANDLE_NEVER_STOPS);
        const float stroke = stepThisFrame(upper);
        if (stroke > 0) locoOpener->current += stroke / HANDLE_GEARING;
    }

    if (locoOpener->current > LOCO_OPEN && gearsTrain3->current == 0) {
        play(locoOpener, 1, 1);
        dragAlongPointList(locoSliders_1, empInsidePulley_List, locoSliders_1->object()->forward());
        if (closeEnough(locoSliders_1, empInsidePulley_8) && sarafUp->current == 0) {
            play(sarafUp, SARAF_SPEED, 1);
            focused = nullptr;
            locoSliders_1->usable = false;
        }
    }

    rotateAbove(gearsControl, -1);
    if (focused != gearsControl) return;
    const float turn = stepThisFrame(gearsControl);
    gearsTrain1->current += turn;
    gearsTrain2->current += turn;
    if (sarafUp->current <= SARAF_UP) return;
    gearsTrain3->current += turn;
    if (turn <= -CRANK_WRAP || turn >= CRANK_WRAP) return;

    gearsTrain3->current += turn;
    const float lift = stepThisFrame(gearsTrain3);
    chuRiser->current = std::clamp(chuRiser->current + lift, 0.0f, 1.0f);
    if (chuRiser->current > RISER_UP) {
        play(chuRiser, 1, 1);
        play(locoOpener, -1, 1);
        alien_9->usable = true;
        finishQuest("openTrain");
    }
}

}  // namespace tambrel
