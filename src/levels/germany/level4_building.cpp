#include "engine/core/time.h"
#include "levels/germany/level4.h"

namespace tambrel {
namespace {

constexpr int ROOF_FIRST_STOP = 2;
constexpr int ROOF_SECOND_STOP = 4;

constexpr std::array WHEEL_CODE{1, 2, 4, 3};
constexpr float WHEEL_RADIUS = 0.1f;
constexpr float WHEEL_SPEED = 2;

constexpr float BARREL_STOP = 0.95f;

constexpr float GATE_FIRST_ABOVE = 0.85f;
constexpr float GATE_SECOND_ABOVE = 0.4f;
constexpr float GATE_SECOND_BELOW = 0.6f;

// Eight upward strokes of the handle would open the pump's doors; they open by themselves past 0.4.
constexpr float PUMP_STROKE_SHARE = 0.125f;
constexpr float PUMP_DOORS_OPEN = 0.4f;
constexpr float HANDLE_TOP = 0.9f;
constexpr float HANDLE_REST = 0.8f;
constexpr float HANDLE_SINK_SPEED = 1;

constexpr float KEY_HOLDER_SPEED = 3;

constexpr float BOLT_DRAWN = 0.9f;
constexpr float LEAF_AJAR = 0.1f;
constexpr float LEAF_CLOSED = 0.5f;
constexpr float LEAF_SWINGS = 0.3f;
constexpr float LEAVES_OPEN = 0.5f;
constexpr float ANTLER_TURNED = 0.9f;
constexpr float ALIEN_2_FREED = 0.6f;
constexpr float BASEMENT_DOOR_OPEN = 0.9f;
constexpr float KEY_IN_REACH = 0.3f;

/// The change that a drag makes to a part in this frame.
template <class Drag>
float changeBy(AnimatedElement* part, Drag drag) {
    const float before = part->current;
    drag();
    return part->current - before;
}

}  // namespace

// Two sliders beside the dormer's shutter; it opens when they rest where the pointers by their grooves show.
void Level4::roofWindowInteraction() {
    if (windowOpen->current != 0) return;

    dragLinear(sliderWindow_1);
    dragLinear(sliderWindow_2);
    const bool onMarks =
        isAtHotspot(sliderWindow_1, ROOF_FIRST_STOP) && isAtHotspot(sliderWindow_2, ROOF_SECOND_STOP);
    if (!onMarks || isOneFocused(sliderWindow_List)) return;

    play(windowOpen);
    post_germany3->usable = true;
}

// Four wheels on the chimney; the barrels' little doors show how far each must turn.
void Level4::combinationLock() {
    if (windowRiser->current != 0) return;

    for (auto* wheel : numbers_List) rotateFacing(wheel, UP, WHEEL_RADIUS, WHEEL_SPEED);
    vibrateOnHotspotList(numbers_List);
    if (!restOn(numbers_List, WHEEL_CODE) || isOneFocused(numbers_List)) return;

    alien_7->usable = true;
    play(windowRiser);
    finishQuest("solveCode");
}

// Each barrel opens one of the small doors under the lantern, and stops once turned nearly all the way.
void Level4::barrelRotators() {
    if (barrelRotator_1->current < BARREL_STOP) rotateAbove(barrelRotator_1, 1);
    if (barrelRotator_2->current < BARREL_STOP) rotateAbove(barrelRotator_2, -1);
    hiderDoors_1->current = barrelRotator_1->current;
    hiderDoors_2->current = barrelRotator_2->current;
}

// The first pulley raises the first block. The second raises the second block and lowers the first as much.
void Level4::sliderGateInteraction() {
    if (rotatorBig->current != 0) return;

    const float first = changeBy(pulleySlider_1, [&] { dragLinear(pulleySlider_1); });
    const float second = changeBy(pulleySlider_2, [&] { dragLinear(pulleySlider_2); });
    staticSLider_1->current = std::clamp(staticSLider_1->current + first - second, 0.0f, 1.0f);
    staticSLider_2->current = std::clamp(staticSLider_2->current + second, 0.0f, 1.0f);

    const bool raised = staticSLider_1->current > GATE_FIRST_ABOVE &&
                        staticSLider_2->current > GATE_SECOND_ABOVE &&
                        staticSLider_2->current < GATE_SECOND_BELOW;
    if (!raised || isOneFocused(pulleySlider_List)) return;

    play(rotatorBig);
    leverPickupItem->usable = true;
}

// Only the upward strokes of the handle pump the doors open.
void Level4::pumpInteraction() {
    if (alien_8->usable) return;

    if (doorPumper->current == 1 || (doorPumper->current > PUMP_DOORS_OPEN && focused != pump)) {
        play(doorPumper);
        play(doorPumper2);
        alien_8->usable = true;
        finishQuest("basementPump");
        return;
    }
    const float stroke = changeBy(pump, [&] { dragLinear(pump); });
    if (stroke > 0) {
        for (auto* door : {doorPumper, doorPumper2}) offsetCurrent(door, stroke * PUMP_STROKE_SHARE);
    }
    if (focused != pump && pump->current > HANDLE_TOP) {
        pump->current = moveTowards(pump->current, HANDLE_REST, HANDLE_SINK_SPEED * Time::deltaTime());
    }
}

// The key goes into the big door's lock and turns there clockwise.
void Level4::keyDoor() {
    if (checkPlaceItem(itemKey, keyPlace)) {
        keyPlaced->visible = true;
        play(empKeyHolder, KEY_HOLDER_SPEED);
        switchZoomCamera(camDoorLock);
        doorLock2Zoom->usable = false;
    }
    if (empKeyHolder->current != 1 || !keyPlaced->usable) return;

    rotateAbove(keyPlaced, -1);
    if (keyPlaced->current != 1) return;

    keyPlaced->usable = false;
    switchZoomCamera(camDoorLock2);
    doorLockZoom->usable = false;
    focused = nullptr;
    play(doorBig);
    doorBig->usable = false;
    alien_3->usable = true;
    finishQuest("openDoorwithKey");
}

void Level4::doubleDoorInteraction() {
    doorBolts();
    doorLeaves();
    antlerAndLever();
}

// A knob on each leaf draws its bolt; the left one turns counterclockwise, the right one clockwise.
void Level4::doorBolts() {
    const auto drawBolt = [&](AnimatedElement* knob, AnimatedElement* bolt, float speed) {
        if (bolt->current < BOLT_DRAWN) {
            rotateAbove(knob, speed);
            bolt->current = knob->current;
        } else {
            play(bolt);
            knob->usable = false;
        }
    };
    drawBolt(doorRotator_1, doorSliderMover_1, 1);
    drawBolt(doorRotator_2, doorSliderMover_2, -1);

    const bool drawn = doorSliderMover_1->current == 1 && doorSliderMover_2->current == 1;
    const bool shut = !doorBig_1->usable && !doorBig_2->usable && doorBig_1->current <= LEAF_CLOSED &&
                      doorBig_2->current <= LEAF_CLOSED;
    if (!drawn || !shut) return;

    for (auto* leaf : doorBig_List) {
        play(leaf, 1, LEAF_AJAR);
        leaf->usable = true;
    }
}

// A leaf let go past 0.3 swings open by itself.
void Level4::doorLeaves() {
    const auto swingLeaf = [&](AnimatedElement* leaf, float speed) {
        if (!leaf->usable) return;
        rotateFacing(leaf, UP, 0.1f, speed);
        if (leaf->current <= LEAF_SWINGS || focused == leaf) return;
        play(leaf);
        leaf->usable = false;
    };
    swingLeaf(doorBig_1, 1);
    swingLeaf(doorBig_2, -1);
}

void Level4::antlerAndLever() {
    // The right leaf, once let go past 0.3, has been made unusable by now.
    const bool rightLeafWaits = doorBig_2->usable;
    if (!rightLeafWaits && !doorBig_1->usable && doorBig_1->current > LEAVES_OPEN &&
        doorBig_2->current > LEAVES_OPEN) {
        rotateAbove(antler, -1);
        if (antler->current > ANTLER_TURNED) play(antler);
    }
    if (antler->current == 1 && antlerDownder->current == 0) {
        play(antlerDownder);
        finishQuest("antlerDoor");
    }
    alien_2->usable = antlerDownder->current > ALIEN_2_FREED;

    if (checkPlaceItem(itemLever, leverMover)) {
        leverPickup->visible = true;
        play(leverPickup);
    }
    if (leverPickup->current == 1 && leverMover->usable) {
        dragLinear(leverMover);
        basementDoor->current = leverMover->current;
        if (basementDoor->current > BASEMENT_DOOR_OPEN) {
            leverMover->usable = false;
            play(leverMover);
            play(basementDoor);
        }
    }
    keyPickup->usable = basementDoor->current > KEY_IN_REACH;
}

}  // namespace tambrel
