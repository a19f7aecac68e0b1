#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "level/puzzles/free_slots.h"
#include "levels/west/level24.h"

namespace tambrel {
namespace {

constexpr float JOIN_REACH = 0.005f;
constexpr float COLLISION_REACH = 0.008f;
constexpr float NO_SPEED_LIMIT = -1;
constexpr float SEND_LEVER_SPEED = -3;
constexpr float SEND_LEVER_SNAP = 0.5f;
constexpr float SEND_LEVER_RETURN = 3;
constexpr int NO_CABIN = -1;

constexpr float RING_ROTOR_SPEED = -1;
constexpr float SLAB_LEVER_SPEED = 3;
constexpr float SLAB_UP = 0.1f;
constexpr float RING_SECONDS = 0.2f;

constexpr float MID_LEVER_SNAP = 0.9f;
constexpr float MID_LEVER_DOWN = 0.8f;
constexpr float COAL_RATE = 100;
constexpr float TRAIN_SPEED = 0.5f;
// Where the train's short trip stops, against the heap that is still up.
constexpr float TRAIN_AT_HEAP = 0.35f;

}  // namespace

// ---- The lift

// A slider on a small track chooses a cabin by its station; the lever sends it. The cabin on the rope goes
// down first, and the chosen one rises in its place.
void Level24::liftPuzzle() {
    const float dt = Time::deltaTime();
    // A finger that was on the slider when a trip began lets go of it: a slider taken off its station would
    // choose no cabin.
    if (snakeSlider2->usable) {
        const Vec3 facing = -sceneCamera->object()->forward();
        const Vec3 normal = length(facing) < 1e-5f ? Vec3{} : normalize(facing);
        dragAlongConnectedLines(snakeSlider2, lines, Plane3::through(snakeSlider2->position(), normal),
                                JOIN_REACH, false, COLLISION_REACH, NO_SPEED_LIMIT);
    }

    const int s = liftSelection();
    if (s != NO_CABIN && s != currentLiftUp) {
        if (rotateAboveSnapToEnd(leverPlaced2, SEND_LEVER_SPEED, SEND_LEVER_SNAP)) zoomOutCamera();
    } else if (ropeGoTop->current == 1) {
        moveCurrentTowards(leverPlaced2, 0, SEND_LEVER_RETURN * dt);
        play(eleDoors_1, -1, 1);
        play(eleDoors_2, -1, 1);
    }

    if (focused != leverPlaced2 && leverPlaced2->current == 1 && s != NO_CABIN && s != currentLiftUp) {
        snakeSlider2->usable = false;
        play(eleDoors_1);
        play(eleDoors_2);
        if (currentLiftUp != NO_CABIN) play(ropeGoTop, -1, 1);
        if (ropeGoTop->current == 0) {
            currentLiftUp = s;
            play(ropeGoTop);
            for (int i = 0; i < std::ssize(liftList); ++i) liftList[i]->visible = i == currentLiftUp;
        }
    }

    if (currentLiftUp != NO_CABIN) {
        liftList[currentLiftUp]->object()->setPosition(empParentRope->position());
        if (ropeGoTop->current == 1 && s == currentLiftUp) snakeSlider2->usable = true;
    }
    if (leverPlaced2->current == 0) leverPlaced2->usable = true;

    gearPickup3->usable = currentLiftUp == 0;
    alien_6->usable = currentLiftUp == 1;
    birdRotor->usable = leverMover->usable = currentLiftUp == 2;
}

// Stations 5, 6 and 7 of the track call cabins 0, 1 and 2.
int Level24::liftSelection() const {
    if (closeEnough(snakeSlider2, empLiftPath_7)) return 2;
    if (closeEnough(snakeSlider2, empLiftPath_6)) return 1;
    if (closeEnough(snakeSlider2, empLiftPath_5)) return 0;
    return NO_CABIN;
}

// ---- The bird cage

// A rotor steps two sliders round a ring together, one place a detent. They come apart only where one is
// held: by the raised slab, or by the other slider.
void Level24::swipeRotatorPuzzle() {
    if (alien_7->usable) return;

    rotateAbove(birdRotor, RING_ROTOR_SPEED);
    vibrateOnHotspot(birdRotor);
    if (focused == leverMover)
        dragLinear(leverMover);
    else
        moveCurrentTowards(leverMover, leverMover->current > 0.5f ? 1 : 0,
                           SLAB_LEVER_SPEED * Time::deltaTime());
    slab->current = leverMover->current;

    if (!rotorUsable) return;
    const int b = getHotspot(birdRotor);
    if (b != prevRotatorHotspot) {
        const auto [g1, g2] =
            mine::ringTargets(ringIndex(RotorSlider_1), ringIndex(RotorSlider_2),
                              mine::ringStep(b, prevRotatorHotspot), slab->current > SLAB_UP);
        rotorUsable = false;
        ZelmTween::tweenLocPos(twPlayer, RotorSlider_1->object(),
                               empBirdPath_List[g1]->object()->localPosition(), RING_SECONDS,
                               [this, g1, g2] { endOfRingStep(g1, g2); });
        ZelmTween::tweenLocPos(twPlayer, RotorSlider_2->object(),
                               empBirdPath_List[g2]->object()->localPosition(), RING_SECONDS);
    }
    prevRotatorHotspot = b;
}

int Level24::ringIndex(const Element* slider) const {
    const Element* point = getClosestElement(slider, empBirdPath_List);
    return static_cast<int>(std::ranges::find(empBirdPath_List, point) - empBirdPath_List.begin());
}

void Level24::endOfRingStep(int first, int second) {
    rotorUsable = true;
    if (!mine::ringSolved(first, second)) return;
    play(cageDoor);
    alien_7->usable = true;
}

// ---- The coal yard

// The lever item goes on the middle lever, which lowers the heap; then the shovel sends the train. With the
// heap still up the train stops short against it and comes back, and the shovel with it.
void Level24::coalInteraction() {
    if (alien_8->usable) return;

    if (checkPlaceItem(itemLever, palceLeverHere)) {
        palceLeverHere->usable = false;
        leverPlacedFront->visible = true;
    }
    dragSnapToEnd(leverMid, MID_LEVER_SNAP);
    coal2->current = leverMid->current;
    if (coalSystem) coalSystem->rate = (1 - leverMid->current) * COAL_RATE;
    if (!leverMid->usable && smokeySystem) smokeySystem->stop();

    if (checkPlaceItem(itemShovel, shovelHere)) {
        shovelHere->usable = false;
        if (leverMid->current > MID_LEVER_DOWN) {
            play(coalTrain, TRAIN_SPEED, 1);
            alien_8->usable = true;
            finishQuest("getCargoCat");
        } else {
            play(coalTrain, TRAIN_SPEED, TRAIN_AT_HEAP);
            selectedItem = nullptr;
            takeItem(shovelPickup, itemShovel);
        }
    }
    if (!coalTrain->playing && coalTrain->current == TRAIN_AT_HEAP) {
        shovelHere->usable = true;
        play(coalTrain, -TRAIN_SPEED, 1);
    }
}

// ---- The gears

// Each gear has its own place; with all three turning in, the door opens.
void Level24::gearInteraction() {
    if (alien_10->usable) return;

    for (std::size_t k = 0; k < itemGearList.size(); ++k) {
        if (!checkPlaceItem(itemGearList[k], placeGear_List[k])) continue;
        gearPlaced_List[k]->visible = true;
        play(GearParent_List[k]);
    }
    if (!areCurrent(GearParent_List, 1)) return;
    for (auto* gear : gearPlaced_List) play(gear);
    play(gearsDoorCat10);
    finishQuest("placeGears");
    alien_10->usable = true;
    switchZoomCamera(camCat21);
    cat19Zoom->usable = false;
}

// The ring's sliders and the coal train as their tweens and plays would have left them.
void Level24::restoreLiftAndCage() {
    if (!alien_7->usable) {
        putOnNearestFreeSlots(RotorSlider_List, empBirdPath_List);
        endOfRingStep(ringIndex(RotorSlider_1), ringIndex(RotorSlider_2));
    }
    // The shovel handed back on the short trip left the train stored on its way, with no stop at the heap:
    // it would run to the end of its track without its cat.
    if (!alien_8->usable) {
        coalTrain->playing = false;
        coalTrain->current = 0;
        updateAnimation(coalTrain);
        shovelHere->usable = true;
    }
}

}  // namespace tambrel
