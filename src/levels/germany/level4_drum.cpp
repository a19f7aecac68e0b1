#include "levels/germany/level4.h"

#include "engine/render/camera.h"

namespace tambrel {
namespace {

// A slider this near the centre, and not on it, would jam the rotator.
constexpr float ROTATOR_LOCK_RADIUS = 0.04f;
constexpr float ON_CENTRE = 0.001f;
constexpr float ROTATOR_SPEED = -1;

}  // namespace

std::array<std::array<Element*, 3>, Level4::ARMS> Level4::crossingArms() const {
    return {{
        {empSnakePath_8, empSnakePath_6, empSnakePath_5},
        {empSnakePath_1, empSnakePath_3, empSnakePath_5},
        {empSnakePath_2, empSnakePath_4, empSnakePath_5},
        {empSnakePath_9, empSnakePath_7, empSnakePath_5},
    }};
}

std::vector<Element*> Level4::getDragList(int pathIndex) const {
    const auto arm = crossingArms()[pathIndex];
    std::vector<Element*> points{arm[0], arm[1]};
    if (isAtHotspot(middleXRotator, pathIndex)) points.push_back(arm[2]);
    return points;
}

bool Level4::isOnCentre(const Element* slider) const {
    return closeEnough(slider, empSnakePath_5, ON_CENTRE);
}

// Two sliders on an X, and a rotator in its middle that lets a slider on the centre pass to another arm. The
// drum turns once the first slider is at the end of arm 3 and the second at the end of arm 1.
void Level4::sliderXPuzzle() {
    if (!isOneFocused({slidersX_1, slidersX_2, middleXRotator})) return;

    const Vec3 centre = empSnakePath_5->position();
    const auto nearCentre = [&](const Element* slider) {
        return glm::distance(slider->position(), centre) < ROTATOR_LOCK_RADIUS;
    };
    middleXRotator->usable = true;
    if (nearCentre(slidersX_1) || nearCentre(slidersX_2)) middleXRotator->usable = false;
    if (isOnCentre(slidersX_1) || isOnCentre(slidersX_2)) middleXRotator->usable = true;

    // A slider that waits on the centre follows the rotator from arm to arm.
    int* waitingArm = isOnCentre(slidersX_1)   ? &sliderX1Path
                      : isOnCentre(slidersX_2) ? &sliderX2Path
                                               : nullptr;
    for (int arm = 0; waitingArm && arm < ARMS; ++arm) {
        if (isAtHotspot(middleXRotator, arm)) *waitingArm = arm;
    }

    const Vec3 towardCamera = -sceneCamera->object()->forward();
    dragAlongPointList(slidersX_1, getDragList(sliderX1Path), towardCamera);
    dragAlongPointList(slidersX_2, getDragList(sliderX2Path), towardCamera);
    rotateAbove(middleXRotator, ROTATOR_SPEED);

    if (!closeEnough(slidersX_1, empSnakePath_9) || !closeEnough(slidersX_2, empSnakePath_1)) return;

    makeUnusable({slidersX_1, slidersX_2, middleXRotator});
    for (auto* slider : slidersX_List) slider->object()->setParent(rotatorBeer->object());
    play(rotatorBeer);
    finishQuest("solveX");
}

// The picture on the drum's back, which comes round with its turn.
void Level4::drumSwapper() {
    updateSwapPuzzle(beerSwap);
    if (!beerSwap.finished || doorBeer_1->current != 0) return;

    play(doorBeer_1);
    play(doorBeer_2);
    switchZoomCamera(camRounder2);
    rounderZoom->usable = false;
    alien_4->usable = true;
    finishQuest("solveDog");
}

void Level4::colourGrid() {
    updateSwipePuzzle(numberSwipePuzzle);
    if (!numberSwipePuzzle.finished) return;

    alien_10->usable = true;
    play(colorsHolder);
    finishQuest("slidersColorSolve");
}

void Level4::objectGrid() {
    updateSwipePuzzle(kockaSwipePuzzle);
    if (!kockaSwipePuzzle.finished) return;

    alien_6->usable = true;
    play(slidersHolder);
    finishQuest("slidersDrag");
}

}  // namespace tambrel
