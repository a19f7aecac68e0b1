#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "levels/egypt/level21.h"

namespace tambrel {
namespace {

constexpr float QUARTER = 0.25f;

constexpr float KEY_SNAP = 0.9f;

constexpr float ROOF_LEVER_SNAP = 0.8f;
constexpr float ROOF_OPEN = 0.5f;
constexpr std::array FIRST_KEY_CODE{0.75f, 0.75f, 0.5f};
constexpr std::array SECOND_KEY_CODE{0.0f, 0.0f, 0.0f};

constexpr float SPHERE_SLIDER_SNAP = 0.8f;

constexpr int MAZE_SIDE = 4;
constexpr int MAZE_CELLS = MAZE_SIDE * MAZE_SIDE;
// Up, left, down and right, as the buttons are numbered.
constexpr std::array MAZE_STEPS{-MAZE_SIDE, -1, MAZE_SIDE, 1};
constexpr float MAZE_BUTTON_SPEED = 3;
constexpr float SLIDE_TIME = 0.2f;

bool standExactlyAt(AnimatedElements dials, std::span<const float> code) {
    return std::ranges::equal(dials, code, {}, &AnimatedElement::current);
}

}  // namespace

// A lever lifts the roof off three dials, and each of two codes opens a drawer with a key.
void Level21::starsPuzzle() {
    if (dragSnapToEnd(leverMover, ROOF_LEVER_SNAP)) {
        play(realTopRiser);
        switchZoomCamera(camCat9);
        cat10Zoom->usable = false;
        finishQuest("openTop");
    }
    if (realTopRiser->current <= ROOF_OPEN) return;

    turnDial(bigRots_1, buttonsRots_1, rots1Goal);
    turnDial(bigRots_2, buttonsRots_2, rots2Goal);
    turnDial(bigRots_3, buttonsRots_3, rots3Goal);

    const auto openOn = [this](std::span<const float> code, AnimatedElement* drawer, Element* key) {
        if (drawer->current != 0 || !standExactlyAt(bigRots_List, code)) return;
        play(drawer);
        key->usable = true;
    };
    openOn(FIRST_KEY_CODE, keyD1, key1Pickup);
    openOn(SECOND_KEY_CODE, keyD2, key2Pickup);
}

// Each press takes the dial a quarter back; from 0 it goes on from 1, which is the same pose.
void Level21::turnDial(AnimatedElement* dial, AnimatedElement* button, float& goal) {
    if (isReleased(button)) {
        playButton(button);
        if (dial->current == 0) dial->current = 1;
        goal = (goal == 0 ? 1 : goal) - QUARTER;
    }
    dial->current = moveTowards(dial->current, goal, Time::deltaTime());
}

// Either key opens either door.
void Level21::keysInteraction() {
    const auto unlock = [this](Element* place, AnimatedElement* holder, AnimatedElement* key,
                               AnimatedElement* door, Element* cat) {
        if (cat->usable) return;

        if (checkPlaceItem(itemKey1, place) || checkPlaceItem(itemKey2, place)) {
            // A lock that took the other key as well would leave the other door shut for good.
            place->usable = false;
            key->visible = true;
            play(holder);
        }
        if (holder->current == 1 && rotateAboveSnapToEnd(key, 1, KEY_SNAP)) {
            play(door);
            cat->usable = true;
        }
    };
    unlock(placeKey1, empKey1Placed, key1Placed, door1, alien_5);
    unlock(placeKey2, empKey2Placed, key2Placed, door2, alien_4);
}

void Level21::sphereInteraction() {
    if (alien_6->usable) return;

    if (!placedSphere->visible) placeSunSphere();
    if (placedSphere->current == 1) openSunSphere();
}

// The socket takes the sphere once the rings round it make their picture.
void Level21::placeSunSphere() {
    for (auto* ring : rotatorsSphere_List) rotateAbove(ring);
    placeSphere->usable = allRestOn(rotatorsSphere_List, 0);
    if (!placeSphere->usable || !checkPlaceItem(itemKugla, placeSphere)) return;

    placedSphere->visible = true;
    play(placedSphere);
    placeSphere->usable = false;
    switchZoomCamera(camCat14);
    cat13Zoom->usable = false;
    makeUnusable(rotatorsSphere_List);
}

// Its four quarters slide apart and free the button that raises the stairs.
void Level21::openSunSphere() {
    play(openSphere);
    for (auto* quarter : slidersSphere_List) dragSnapToEnd(quarter, SPHERE_SLIDER_SNAP);
    if (std::ranges::none_of(slidersSphere_List, &Element::usable)) {
        play(empBHolder);
        buttonStair->usable = true;
    }
    if (!isReleased(buttonStair)) return;

    play(buttonStair);
    zoomOutCamera();
    for (auto* step : stairRisers_List) play(step);
    makeUsable({alien_6, cat16Zoom});
}

// Four buttons send a stone sliding until it meets a wall; it must come to rest on its mark.
void Level21::mazePuzzle() {
    if (alien_7->usable) return;

    for (auto* button : klasikButtons_List) {
        if (button->current == 1) button->current = 0;
    }
    for (std::size_t i = 0; i < MAZE_STEPS.size(); ++i) {
        if (!isReleased(klasikButtons_List[i])) continue;
        vibrate();
        slideStone(MAZE_STEPS[i]);
        play(klasikButtons_List[i], MAZE_BUTTON_SPEED);
    }
    if (!closeEnough(klasikSlider, empKlasik_11)) return;

    play(cat8Riser);
    alien_7->usable = true;
    switchZoomCamera(camCat18);
    finishQuest("klasikLabirint");
}

void Level21::slideStone(int step) {
    if (!canStep(currentPoint, step)) return;

    makeUnusable(klasikButtons_List);
    while (canStep(currentPoint, step)) currentPoint += step;
    ZelmTween::tweenPos(twPlayer, klasikSlider->object(), empKlasik_List[currentPoint]->position(),
                        SLIDE_TIME, [this] { makeUsable(klasikButtons_List); });
}

bool Level21::canStep(int cell, int step) const {
    const int next = cell + step;
    const bool leavesRow = std::abs(step) == 1 && next / MAZE_SIDE != cell / MAZE_SIDE;
    return next >= 0 && next < MAZE_CELLS && !leavesRow && !joins(blockedPaths, cell, next);
}

}  // namespace tambrel
