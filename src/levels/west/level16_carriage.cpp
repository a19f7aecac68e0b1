#include <algorithm>

#include "engine/core/time.h"
#include "engine/math/rotation.h"
#include "engine/math/scalar.h"
#include "levels/west/level16.h"

namespace tambrel {
namespace {

constexpr float AXE_DOOR_SPEED = -1;
constexpr float AXE_DOOR_SNAP = 0.5f;

constexpr float LEVER_SPEED = -3;
constexpr float LEVER_SNAP = 0.5f;
constexpr float SAFE_DIAL_SPEED = 1;
constexpr float SAFE_DIAL_SNAP = 0.9f;
constexpr float AJAR = 0.2f;
constexpr float SAFE_DOOR_SPEED = -1;
constexpr float SAFE_DOOR_SNAP = 0.7f;

constexpr float HAMMER_SPEED = 0.5f;
constexpr float FRONT_DOOR_SNAP = 0.9f;
constexpr float FRONT_DOOR_OUT = 0.5f;

constexpr std::array LOCK_CODE{2, 0, 3};
constexpr float LOCK_RADIUS = 0.1f;
constexpr float LOCK_SPEED = -3;
constexpr float DETENT_TOLERANCE = 0.001f;
constexpr float KEY_SPEED = -1;
constexpr float KEY_SNAP = 0.9f;
constexpr float CAGE_SPEED = -3;
constexpr float CAGE_SNAP = 0.5f;

constexpr float ARROW_TURN_SPEED = 500;
constexpr float QUARTER_TURN = 90;
constexpr float CAR_MOVE_SECONDS = 0.2f;

/// The track on the carriage's roof. The only way from point 0 to point 7 is 0, 1, 4, 3, 6, 9, 10, 11, 8, 7,
/// with a dead end from 1 to 2 and 5.
constexpr std::array<std::pair<int, int>, 11> POSSIBLE_PATHS{{
    {0, 1},
    {1, 2},
    {2, 5},
    {4, 1},
    {3, 4},
    {6, 3},
    {6, 9},
    {9, 10},
    {10, 11},
    {11, 8},
    {7, 8},
}};

/// A button whose timeline goes in and out again: a press caught halfway carries on from the mirrored place.
void mirrorPress(AnimatedElement* button) {
    if (button->current > 0.5f) button->current = 1 - button->current;
}

}  // namespace

int Level16::stepFrom(int point, int direction) {
    switch (direction) {
        case 0: return (point + 1) % GRID_COLUMNS != 0 ? point + 1 : -1;
        case 1: return point >= GRID_COLUMNS ? point - GRID_COLUMNS : -1;
        case 2: return point % GRID_COLUMNS != 0 ? point - 1 : -1;
        case 3: return point < GRID_POINTS - GRID_COLUMNS ? point + GRID_COLUMNS : -1;
        default: return -1;
    }
}

bool Level16::joined(int a, int b) {
    return std::ranges::any_of(POSSIBLE_PATHS, [a, b](const auto& link) {
        return link == std::pair{a, b} || link == std::pair{b, a};
    });
}

// The axe's door opens on the scissors; they cut the rope and the crate falls open round its cat. Once the
// scissors are through, the crate leaves the swinging rope for a still holder where the rope hung at rest.
void Level16::skareInteraction() {
    if (alien_4->usable) return;

    if (rotateFacingSnapToEnd(doorAxe, doorAxe->object()->right(), AXE_DOOR_SPEED, AXE_DOOR_SNAP)) {
        skarePickup->usable = true;
    }

    if (checkPlaceItem(itemSkare, placeAxe)) {
        scissorsPlaced_1->visible = true;
        for (auto* part : scissorsPlaced_List) play(part);
        play(catDropper);
        cat5Zoom->visible = false;
        cat5Zoom->usable = false;
        cat19Zoom->usable = true;
        finishQuest("useScissors");
        for (auto* part : kutijaParts_List) play(part);
    }

    Object* crate = catDropper->object();
    if (scissorsPlaced_2->current == 1 && crate->parent() != empParentBox->object()) {
        empParentBox->object()->setPosition(empHolder->position());
        crate->setParent(empParentBox->object(), Keep::WorldPose);
    }

    if (catDropper->current != 1) return;
    makeUsable({alien_4, cat6Zoom});
    cat5Zoom->visible = false;
    cat5Zoom->usable = false;
    switchZoomCamera(camCat6);
}

// The lever raises the roof over the safe. The safe's item goes on its dial, the dial turns the door ajar,
// and the door swings open by hand.
void Level16::krovInteraction() {
    if (alien_10->usable) return;

    if (rotateAboveSnapToEnd(leverPlaced, LEVER_SPEED, LEVER_SNAP)) {
        zoomOutCamera();
        play(roofOpener);
        play(risersRoof);
        cat23Zoom->usable = true;
        finishQuest("openSafeDoor");
    }

    if (roofOpener->current == 1 && checkPlaceItem(itemSafe, placeSafeHere)) {
        placedSafeThing->visible = true;
        play(placedSafeThing);
        placeSafeHere->usable = false;
    }

    if (placedSafeThing->current == 1 && rotateAboveSnapToEnd(safeRotator, SAFE_DIAL_SPEED, SAFE_DIAL_SNAP)) {
        play(safe, 1, AJAR);
        safe->usable = true;
    }

    if (rotateFacingSnapToEnd(safe, UP, SAFE_DOOR_SPEED, SAFE_DOOR_SNAP)) {
        alien_10->usable = true;
        finishQuest("placeSafeOpen");
        post_west8->usable = true;
    }
}

// The hammer goes back to the player after each strike but the last, and only in a frame in which no item is
// held: `takeItem` would refuse then, and with the hammer already put away nothing would give it back.
void Level16::strike(Element* place, AnimatedElement* hammer, AnimatedElement* nail, bool allowed) {
    if (allowed && place->visible && checkPlaceItem(itemCekic, place)) {
        hammer->visible = true;
        play(hammer, HAMMER_SPEED);
        play(nail, HAMMER_SPEED);
    }
    if (hammer == hammer3 || hammer->current != 1 || !place->visible || !hammer->visible || selectedItem)
        return;
    hammer->visible = false;
    takeItem(place, itemCekic);
}

// Three nails in order hold the board across the front doors. With the board down the doors come ajar, and
// once both are pulled past halfway and let go the carriage rolls out of the barn.
void Level16::cekicInteraction() {
    strike(sarafUdar_1, hammer1, saraf_1, true);
    strike(sarafUdar_2, hammer2, saraf_2, !sarafUdar_1->visible);
    strike(sarafUdar_3, hammer3, saraf_3, !sarafUdar_2->visible);
    if (hammer3->current == 1 && daska->current == 0) {
        hammer3->visible = false;
        play(daska);
    }

    // Once the carriage is out this holds again in every frame, and the doors, open, turn unusable at once.
    if (daska->current == 1 && !frontDoor1->usable && !frontDoor2->usable) {
        for (auto* door : frontDoorList) {
            play(door, 1, AJAR);
            door->usable = true;
        }
        makeVisible(fdList);
        makeInvisible(sarafUdar_List);
    }

    dragSnapToEnd(frontDoor1, FRONT_DOOR_SNAP);
    dragSnapToEnd(frontDoor2, FRONT_DOOR_SNAP);

    if (frontDoor1->current <= FRONT_DOOR_OUT || frontDoor2->current <= FRONT_DOOR_OUT ||
        carriageBody->current != 0 || focused) {
        return;
    }
    zoomOutCamera();
    focused = nullptr;
    for (auto* door : frontDoorList) play(door);
    cat21Zoom->usable = false;
    play(carriageBody);
    for (auto* wheel : carWheels_List) play(wheel);
    makeUsable({cat15Zoom, cat16Zoom, cat17Zoom, cat20Zoom});
    finishQuest("useCekic");
    makeInvisible(fdList);
    makeUnusable(fdList);
    makeUnusable(frontDoorList);
}

// Three rotors of a code lock open the carriage's door; the key turns in the lock of the cage behind it, and
// the cage door swings open by hand.
void Level16::carriegeLock() {
    if (carriageBody->current != 1) return;

    bool open = true;
    for (std::size_t i = 0; i < carriageRots_List.size(); ++i) {
        auto* rotor = carriageRots_List[i];
        rotateFacing(rotor, UP, LOCK_RADIUS, LOCK_SPEED);
        open = open && focused != rotor && isAtHotspot(rotor, LOCK_CODE[i], DETENT_TOLERANCE);
    }
    vibrateOnHotspotList(carriageRots_List);

    if (open && doorCar->current == 0) {
        play(doorCar);
        placeKeyHere->usable = true;
        switchZoomCamera(camCat18);
        cat17Zoom->usable = false;
    }

    if (doorCar->current > 0 && checkPlaceItem(itemKey, placeKeyHere)) {
        keyPlaced->visible = true;
        play(empKeyIn);
        placeKeyHere->usable = false;
    }

    if (rotateAboveSnapToEnd(keyPlaced, KEY_SPEED, KEY_SNAP)) {
        play(openCageDoor, 1, AJAR);
        openCageDoor->usable = true;
    }

    if (rotateFacingSnapToEnd(openCageDoor, UP, CAGE_SPEED, CAGE_SNAP)) {
        alien_9->usable = true;
        finishQuest("openDoorKocija");
    }
}

// A car on the carriage's roof: one button turns its arrow a quarter, the other drives it to the next point
// that way, if the track joins the two. It brings the roof open on the goal point.
void Level16::carriagePuzzle() {
    if (carriageBody->current != 1) return;

    Object* car = sliderCar->object();
    const float angle = eulerDegrees(car->localRotation()).z;
    const float arrow = static_cast<float>(pathDir) * QUARTER_TURN;
    car->setLocalRotation(euler(0, 0, moveTowardsAngle(angle, arrow, ARROW_TURN_SPEED * Time::deltaTime())));

    if (currentEvent == InteractionEvent::Up) {
        if (focused == buts_1) {
            vibrate();
            play(buts_1);
            mirrorPress(buts_1);
            pathDir = (pathDir + 1) % 4;
        } else if (focused == buts_2) {
            vibrate();
            play(buts_2);
            mirrorPress(buts_2);
            if (const int target = stepFrom(currentPoint, pathDir); target >= 0) tryMove(target);
        }
    }

    if (!closeEnough(sliderCar, carrieagePath_List[CAR_GOAL])) return;
    play(topCabDoors);
    alien_8->usable = true;
    finishQuest("topKocija");
}

void Level16::tryMove(int target) {
    if (!joined(currentPoint, target)) return;
    makeUnusable(buts_List);
    ZelmTween::tweenLocPos(twPlayer, sliderCar->object(),
                           carrieagePath_List[target]->object()->localPosition(), CAR_MOVE_SECONDS,
                           [this, target] {
                               currentPoint = target;
                               makeUsable(buts_List);
                           });
}

}  // namespace tambrel
