#include "levels/atlantis/level26.h"

namespace tambrel {
namespace {

constexpr float SLIDER_SNAP = 0.9f;
constexpr float SLIDE_SECONDS = 0.2f;
constexpr float HANDLE_SPEED = 1;
constexpr float KEY_SPEED = -1;
constexpr float TURN_SNAP = 0.9f;
constexpr float SUBMARINE_RADIUS = 0.1f;
constexpr float SUBMARINE_SPEED = 1;

}  // namespace

// A slider opens the maze's frame. Each button sends the marble its way until an edge or a wall stops it,
// and the star's slot opens once it comes to rest on the goal.
void Level26::mazePuzzle() {
    if (dragSnapToEnd(Ballss, SLIDER_SNAP)) {
        play(CentarFrameDoor_Empty);
        switchZoomCamera(camPuzzleCentar);
        statueSmallCZoom->usable = false;
    }
    if (pickupStar->usable || CentarFrameDoor_Empty->current <= 0 || currentEvent != InteractionEvent::Up)
        return;

    const std::pair<AnimatedElement*, int> buttons[] = {
        {buttonUp, sunkenCity::STEP_UP},
        {buttonL, sunkenCity::STEP_LEFT},
        {buttonD, sunkenCity::STEP_DOWN},
        {buttonR, sunkenCity::STEP_RIGHT},
    };
    for (const auto& [button, step] : buttons) {
        if (focused != button) continue;
        playButton(button);
        vibrate();
        tryMove(step);
        return;
    }
}

// The buttons stay locked while the marble slides.
void Level26::tryMove(int step) {
    makeUnusable({buttonUp, buttonD, buttonL, buttonR});
    const int start = currentPoint;
    currentPoint = sunkenCity::slideEnd(start, step);
    if (currentPoint == start) {
        makeUsable({buttonUp, buttonD, buttonL, buttonR});
        return;
    }
    ZelmTween::tweenPos(twPlayer, snakeDrag1->object(), EmptyPuzzle1Path_List[currentPoint]->position(),
                        SLIDE_SECONDS, [this] { marbleArrived(); });
}

void Level26::marbleArrived() {
    makeUsable({buttonUp, buttonD, buttonL, buttonR});
    if (!closeEnough(snakeDrag1, EmptyPuzzle1Path_List[sunkenCity::MAZE_GOAL])) return;

    play(roofSlot);
    pickupStar->usable = true;
    finishQuest("solvePipesSubmarine");
}

// A snapshot taken during a slide holds the buttons locked and the marble on its way, and the tween that
// would have ended the slide is gone.
void Level26::settleMarble() {
    if (pickupStar->usable) return;
    setPosition(snakeDrag1, EmptyPuzzle1Path_List[currentPoint]->position());
    marbleArrived();
}

// The horse and the trident, each on its own slot, free the two locks, and the locks the door.
void Level26::itemDoors() {
    if (alien_5->usable) return;

    if (checkPlaceItem(item_horse, insertItem2Slot)) {
        insertItemDoor2Insert->visible = true;
        play(emptyInsertItemDoor2);
    }
    if (checkPlaceItem(item_trident, insertItem1Slot)) {
        insertItemDoor1Insert->visible = true;
        play(emptyInsertItemDoor1);
    }
    if (emptyInsertItemDoor1->current == 1 && emptyInsertItemDoor2->current == 1) {
        play(bigDoorLOCK_L);
        play(bigDoorLock_R);
    }
    if (bigDoorLock_R->current != 1) return;

    play(bigDoor);
    finishQuest("placeRoundsOpen");
    alien_5->usable = true;
}

// The star opens the roof's boxes, which let the submarine out. Its handle opens the hatch, behind which the
// periscope shows the code, and the code on its four dials opens the cabin.
void Level26::submarine() {
    if (alien_3->usable) return;

    if (checkPlaceItem(item_Star, starSlot)) {
        StarInsert->visible = true;
        play(emptyStar);
        finishQuest("placeStarOpen");
        starZoom->usable = false;
    }
    if (emptyStar->current == 1 && openBoxes_7->current == 0) {
        zoomOutCamera();
        for (auto* box : openBoxes_List) play(box);
    }
    if (openBoxes_List[0]->current == 1) play(submarineExitEmpty);

    if (submarineExitEmpty->current == 1) {
        empBeamEffects->visible = true;
        if (rotateAboveSnapToEnd(submarineDoorHandle, HANDLE_SPEED, TURN_SNAP)) play(submarineDoor);
        for (auto* spinner : submarineSpinner_List)
            rotateFacing(spinner, spinner->object()->right(), SUBMARINE_RADIUS, SUBMARINE_SPEED);
        if (!isOneFocused(submarineSpinner_List) &&
            restOn(submarineSpinner_List, sunkenCity::SUBMARINE_CODE)) {
            play(submarineDoor2);
            finishQuest("openSubmarine");
            alien_3->usable = true;
        }
    }

    if (submarineDoor->current > 0 && isReleased(periskopButton)) {
        vibrate();
        play(periskopButton);
        play(submarinePERISKOP);
    }
    if (submarinePERISKOP->current == 1) {
        periskopScreen_2->visible = true;
        play(periskopScreen_2);
    }
}

// The key goes into the chest's lock and is turned there.
void Level26::keyInteraction() {
    if (alien_4->usable) return;

    if (checkPlaceItem(item_Key_S, insertKeySlot)) {
        itemKey_S_P->visible = true;
        play(keyEmpty);
        insertKeySlot->usable = false;
    }
    if (keyEmpty->current != 1 || !rotateAboveSnapToEnd(itemKey_S_P, KEY_SPEED, TURN_SNAP)) return;

    play(Level29_005);
    finishQuest("useChest");
    alien_4->usable = true;
}

}  // namespace tambrel
