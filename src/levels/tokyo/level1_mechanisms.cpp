#include "levels/tokyo/level1.h"
#include "levels/tokyo/level1_rules.h"

namespace tambrel {
namespace {

/// A full clockwise circle of the finger turns the trash dial once forward.
constexpr float TRASH_DIAL_SPEED = -1;
constexpr float TRASH_KEY_IN_SPEED = 1.5f;
constexpr float TRASH_DOOR_OPEN = 0.5f;
constexpr float PIPE_RADIUS = 0.1f;

}  // namespace

// Let go in its window, the dial runs to the middle and holds there, and the key can be taken.
void Level1::trashDial() {
    if (!trashKeyPlckup->usable) rotateAbove(rotatorTrash, TRASH_DIAL_SPEED);
    if (focused == rotatorTrash || !cornershop::releasesTrashKey(rotatorTrash->current)) return;
    // Played again once it rests there, the dial would count as playing on every frame, and start anew any
    // sound of its play.
    if (rotatorTrash->current != cornershop::TRASH_KEY_DETENT)
        playLoop(rotatorTrash, stopDirection(rotatorTrash, cornershop::TRASH_KEY_DETENT),
                 cornershop::TRASH_KEY_DETENT);
    trashKeyPlckup->usable = true;
}

// The trash key turns in the sphere, which opens, and its four doors let the cat out.
void Level1::updateSphereInteraction() {
    if (checkPlaceItem(itemTrashKey, placeKugla)) {
        trashKeyPlaced->visible = true;
        play(trashKeyPlaced, TRASH_KEY_IN_SPEED);
    }
    if (trashKeyPlaced->current == 1 && Sphere->current == 0) play(Sphere);
    if (Sphere->current == 1 && trashDoor1->current == 0) {
        for (auto* door : trashDoorList) {
            alien_3->visible = true;
            play(door);
            finishQuest("useTrashKey");
        }
    }
    alien_3->usable =
        std::ranges::all_of(trashDoorList, [](auto* door) { return door->current > TRASH_DOOR_OPEN; });
}

// Five pipes turn about the vertical; lined up and let go, they open the air conditioner.
void Level1::updateRotatorPuzzle() {
    std::vector<float> turns;
    for (auto* pipe : rotatorPipe_List) {
        rotateFacing(pipe, UP, PIPE_RADIUS, 1);
        turns.push_back(pipe->current);
    }
    vibrateOnHotspotList(rotatorPipe_List);
    if (!cornershop::pipesAligned(turns) || isOneFocused(rotatorPipe_List) || !rotatorPipe_1->usable) return;

    makeUnusable(rotatorPipe_List);
    switchZoomCamera(camPushPipes);
    pipesZoom->usable = false;
    play(klimaDoor1);
    alien_8->usable = true;
    finishQuest("pipesPuzzle");
}

// The pattern is judged on the release that completes it; from then on the small door stands open.
void Level1::doorButtons() {
    updatePatternPuzzle(doorPuzzle);
    if (!doorPuzzle.finished) return;
    alien_2->usable = true;
    play(smallDoor1);
    finishQuest("farawayPuzzle");
}

// The pattern counts where each button heads. A restore carries on the plays, but a button that rested lit
// would count as dark and then need two taps to go out, and the right pattern on show would open nothing.
void Level1::restoreDoorButtons() {
    for (auto* button : doorBtn_List) {
        if (cornershop::headsOn(button->current, button->playing, button->playSpeed)) button->stopTarget = 1;
    }
}

}  // namespace tambrel
