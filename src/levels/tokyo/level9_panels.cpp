#include "levels/tokyo/level9.h"

namespace tambrel {
namespace {

constexpr float DOOR_OPENS_AFTER = 0.5f;

constexpr float CARD_DIAL_SPEED = -1;
constexpr int QUARTER_TURN = 1;
constexpr int THREE_QUARTER_TURN = 3;
constexpr float CARD_TOLERANCE = 0.01f;

}  // namespace

// ---- The door keypad

// The code 1 2 0 7 opens the double door on the second cat; a wrong one flashes the warning lamps.
void Level9::doorCodePuzzle() {
    if (alien_2->usable || !doorLock.update(*this, doorKeypad(), DOOR_OPENS_AFTER)) return;

    switchZoomCamera(camNumbers2);
    numbersZoom->usable = false;
    play(door1);
    play(door2);
    alien_2->usable = true;
    finishQuest("codePuzzle");
}

keypad::Parts Level9::doorKeypad() const {
    return {numberpad_List,
            {letter1_List, letter2_List, letter3_List, letter4_List},
            okAnswer_List,
            wrongNumbers_List};
}

// ---- The pipe panel

// Two buttons open the panel's doors; with both open, pieces trade places until the pipes join, and the
// window beside them opens on the fourth cat.
void Level9::pipePuzzle() {
    const std::array doors{std::pair{pipeBUtton_1, doorPipes_1}, std::pair{pipeBUtton_2, doorPipes_2}};
    for (const auto& [button, door] : doors) {
        if (!isReleased(button)) continue;
        vibrate();
        play(door);
        button->usable = false;
    }
    if (doorPipes_1->current == 1 && doorPipes_2->current == 1) {
        updateSwapPuzzle(pipesSwap);
        if (pipesJoin()) pipesSwap.finished = true;
    }
    if (pipesSwap.finished && !alien_4->usable) {
        switchZoomCamera(camWindowCat);
        pipesZoom->usable = false;
        play(windowCat);
        alien_4->usable = true;
        finishQuest("pipesSolve");
    }
}

// The slots were noted before AR mode placed the model, so they are carried to where it stands now, as the
// swap board's own test carries them.
bool Level9::pipesJoin() const {
    std::vector<Vec3> positions;
    std::vector<Vec3> slots;
    for (int piece = 0; piece < droneTower::PIPE_PIECES; ++piece) {
        positions.push_back(pipesSwap.positionOf(piece));
        slots.push_back(NormalModeToARRatio(pipesSwap.correctPositions[piece]));
    }
    return droneTower::pipesJoin(positions, slots);
}

// ---- The card slot

// The drone's card goes into the slot, a quarter turn of the dial sets it along the slot, and slid to the
// slot's end it opens the door on the sixth cat.
void Level9::cardInteraction() {
    if (alien_6->usable) return;

    if (checkPlaceItem(itemCard, placeCard)) {
        cardPlaced->visible = true;
        play(cardPlaced);
        placeCard->usable = false;
        cardRotator->usable = true;
    }
    if (closeEnough(cardPlacedStatic, cardPath_1, CARD_TOLERANCE)) {
        rotateAbove(cardRotator, CARD_DIAL_SPEED);
        cardMover->usable = false;
    }
    if (isAtHotspot(cardRotator, QUARTER_TURN) || isAtHotspot(cardRotator, THREE_QUARTER_TURN)) {
        // A dial still held may yet be turned on; locked now, it could come to rest anywhere.
        if (focused != cardRotator) {
            cardMover->usable = true;
            cardRotator->usable = false;
        }
        if (focused == cardPlaced)
            dragFromTo(cardPlacedStatic->object(), cardPath_1->position(), cardPath_2->position());
    }
    if (closeEnough(cardPlacedStatic, cardPath_2, CARD_TOLERANCE)) {
        play(cardDoor);
        alien_6->usable = true;
        finishQuest("cardDroneUse");
    }
}

}  // namespace tambrel
