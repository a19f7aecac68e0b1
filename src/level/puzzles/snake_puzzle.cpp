/*
 * Drags one slider along a list of points, frame by frame, and marks the puzzle finished once it
 * is close enough to the last one.
 */
#include "engine/render/camera.h"
#include "level/level.h"

namespace tambrel {
namespace {

constexpr float GOAL_TOLERANCE = 0.0025f;

}  // namespace

void Level::updateSnakePuzzle(SnakePuzzle& snakePuzzle) {
    if (snakePuzzle.finished || snakePuzzle.snakePoints.empty()) return;

    Element* slider = snakePuzzle.slider;
    const Element* goal = snakePuzzle.snakePoints.back();
    if (debugSolvePuzzle && slider == focused) {
        setPosition(slider, goal->position());
        snakePuzzle.finished = true;
        return;
    }

    dragAlongPointList(slider, snakePuzzle.snakePoints, -sceneCamera->object()->forward());
    // While `canFinish` is off the slider may rest on the goal without effect; once it is on, the
    // next call ends the puzzle.
    if (snakePuzzle.canFinish && closeEnough(slider, goal, GOAL_TOLERANCE)) {
        snakePuzzle.finished = true;
        slider->usable = false;
    }
}

}  // namespace tambrel
