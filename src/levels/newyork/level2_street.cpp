#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "levels/newyork/level2.h"

namespace tambrel {
namespace {

constexpr float DIAL_RADIUS = 0.1f;

constexpr float HIDRANT_DIAL_OPEN = 0.5f;
constexpr float HIDRANT_DOOR_SPEED = 7;
constexpr float HIDRANT_DOORS_OPEN = 0.4f;

constexpr float TRUCK_DOOR_OPEN = 0.2f;

// Where the turntable must stand for each light to answer, within a hundredth.
constexpr float LIGHT_A_TURN = 0.75f;
constexpr float LIGHT_B_TURN = 0;
constexpr float LIGHT_C_TURN = 0.25f;
constexpr float DOORS_TURN = 0.5f;
constexpr float TURN_TOLERANCE = 0.01f;
constexpr float LAMP_SPEED = 2;
constexpr std::array LIGHT_A_CODE{true, false, true};
constexpr std::array LIGHT_B_CODE{true, true, false};
constexpr std::array LIGHT_C_CODE{false, false, true};
// Red, yellow and green, by lamp.
constexpr std::array LAMP_COLOURS{Color{1, 0, 0, 1}, Color{1, 235 / 255.0f, 4 / 255.0f, 1},
                                  Color{0, 1, 0, 1}};
constexpr float HINT_DOOR_OPEN = 0.5f;

constexpr float KEY_REACHABLE = 0.9f;
constexpr float KEY_PUSH_SPEED = 2;
constexpr float DOOR_AJAR = 0.1f;
constexpr float LOCK_DOOR_SPEED = 2.5f;
constexpr float LOCK_DOOR_OPEN = 0.6f;
constexpr float HANDLE_SNAP = 0.7f;

}  // namespace

// A hand wheel raises the hydrant's cap; then a dial at its sixth of ten marks unlocks two doors.
void Level2::hidrantInteraction() {
    if (rotatorHidrant->current < 1) rotateAbove(rotatorHidrant, -1);
    if (rotatorHidrant->current == 1 && alienRiserHidrant->current < 1) play(alienRiserHidrant);
    if (alienRiserHidrant->current != 1) return;

    if (hidrantDoor1->current == 0 && hidrantDoor2->current == 0) {
        rotateFacing(rotator2Hidrant, UP, DIAL_RADIUS, 1);
        vibrateOnHotspot(rotator2Hidrant);
    }
    if (focused != rotator2Hidrant && rotator2Hidrant->current == HIDRANT_DIAL_OPEN) {
        rotator2Hidrant->usable = false;
        rotateFacing(hidrantDoor1, UP, DIAL_RADIUS, HIDRANT_DOOR_SPEED);
        rotateFacing(hidrantDoor2, -UP, DIAL_RADIUS, HIDRANT_DOOR_SPEED);
    }
    if (isOneFocused(hidrantDoorList) || hidrantDoor1->current <= HIDRANT_DOORS_OPEN ||
        hidrantDoor2->current <= HIDRANT_DOORS_OPEN)
        return;

    alien_6->usable = true;
    makeUnusable(hidrantDoorList);
    for (auto* door : hidrantDoorList) play(door);
    finishQuest("hidrant");
}

// The door stays where the player leaves it.
void Level2::truckFront() {
    rotateFacing(truckDoor, sceneCamera->object()->right(), DIAL_RADIUS, 1);
    if (focused == truckDoor || truckDoor->current <= TRUCK_DOOR_OPEN) return;

    alien_8->usable = true;
    truckDoor->usable = false;
    finishQuest("truckFront");
}

// Turn the light to face one of its three heads, and tap that head's lamps on and off. Once all three show
// their pattern, the turntable brings round the doors.
void Level2::semaforPuzzle() {
    if (!semaforComplete) {
        rotateFacing(semaforRotator, UP, DIAL_RADIUS, 1);
        vibrateOnHotspot(semaforRotator);
        const float turn = semaforRotator->current;
        if (closeEnough(turn, LIGHT_A_TURN, TURN_TOLERANCE)) {
            for (int i = 0; i < 3; ++i) handleTrafficLightClick(trafficLightA_List, trafficLightA, i);
        } else if (closeEnough(turn, LIGHT_B_TURN, TURN_TOLERANCE)) {
            for (int i = 0; i < 3; ++i) handleTrafficLightClick(trafficLightB_List, trafficLightB, i);
        } else if (closeEnough(turn, LIGHT_C_TURN, TURN_TOLERANCE)) {
            for (int i = 0; i < 3; ++i) handleTrafficLightClick(trafficLightC_List, trafficLightC, i);
        }
        if (trafficLightA == LIGHT_A_CODE && trafficLightB == LIGHT_B_CODE && trafficLightC == LIGHT_C_CODE) {
            playLoop(semaforRotator, stopDirection(semaforRotator, DOORS_TURN), DOORS_TURN);
            semaforComplete = true;
        }
    } else if (semaforRotator->current == DOORS_TURN) {
        for (auto* door : doorHintOpenList) play(door);
    }

    // A finger on the turntable stops it on its way, and neither a restore nor the detents would take it
    // on, so it keeps going until it gets there.
    if (semaforComplete && focused != semaforRotator && semaforRotator->current != DOORS_TURN)
        playLoop(semaforRotator, stopDirection(semaforRotator, DOORS_TURN), DOORS_TURN);

    if (doorHintOpen1->current <= HINT_DOOR_OPEN) return;
    alien_3->usable = true;
    finishQuest("semafor");
}

void Level2::handleTrafficLightClick(AnimatedElements lights, Lamps& state, int i) {
    auto* lamp = lights[static_cast<std::size_t>(i)];
    if (currentEvent != InteractionEvent::Up || focused != lamp) return;

    playClickSound();
    playButton(lamp, LAMP_SPEED);
    state[static_cast<std::size_t>(i)] = !state[static_cast<std::size_t>(i)];
    colourLamps(lights, state);
}

void Level2::colourLamps(AnimatedElements lights, const Lamps& state) const {
    for (std::size_t i = 0; i < lights.size(); ++i) {
        auto* renderer = lights[i]->object()->get<MeshRenderer>();
        if (renderer == nullptr) continue;
        const float lit = state[i] ? 1 : 0;
        renderer->material().emission = LAMP_COLOURS[i] * lit;
    }
}

// The key slides out of a drawer upstairs; in the street door's lock it turns once round, and the door then
// opens on the truck's handle.
void Level2::keyInteraction() {
    dragLinear(keySlider);
    keyPickup->usable = keySlider->current >= KEY_REACHABLE;

    if (empKeyIn->current == 0 && checkPlaceItem(itemDoorKey, placeKey)) {
        placeKey->usable = false;
        keyPlaced->visible = true;
        play(empKeyIn, KEY_PUSH_SPEED);
    }
    if (empKeyIn->current == 1) {
        rotateAbove(keyPlaced, 1);
        if (keyPlaced->current == 1 && doorDown->current == 0 && keyPlaced->usable) {
            focused = nullptr;
            keyPlaced->usable = false;
            lock2Zoom->usable = true;
            switchZoomCamera(camLock2);
            lockZoom->usable = false;
            doorDown->usable = true;
            play(doorDown, 1, DOOR_AJAR);
        }
    }

    if (doorDown->current < LOCK_DOOR_OPEN) rotateFacing(doorDown, UP, DIAL_RADIUS, LOCK_DOOR_SPEED);
    if (doorDown->current >= LOCK_DOOR_OPEN && doorDown->usable) {
        lock3Zoom->usable = true;
        switchZoomCamera(camLock3);
        makeUnusable({lock2Zoom, doorDown});
    } else if (doorDown->usable) {
        return;
    }

    if (rotateAboveSnapToEnd(truckRotator, -1, HANDLE_SNAP)) {
        alien_2->usable = true;
        finishQuest("openDoorDown");
    }
    doorTruck->current = truckRotator->current;
}

}  // namespace tambrel
