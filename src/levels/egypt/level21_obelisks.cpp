#include <algorithm>
#include <cmath>

#include "levels/egypt/level21.h"

namespace tambrel {
namespace {

constexpr float RING_RADIUS = 0.1f;
constexpr float RING_SPEED = -1;
constexpr std::array COLUMN_CODE{0, 5, 1, 3};

constexpr float WINCH_LEVER_SNAP = 0.9f;
constexpr float LONGEST_GEAR_STEP = 0.5f;
constexpr float ROPE_AT_PLATE = 0.98f;
constexpr float ROPE_LIFTED = 0.8f;

constexpr float KEY_SNAP = 0.9f;
constexpr float BOOK_ZOOM_TIME = 0.25f;
constexpr std::array BOOK_CODE{2, 1, 3, 0};

}  // namespace

// The first obelisk's rings make a picture. Both obelisks then rise, and the first shows the second's code.
void Level21::stecakPuzzle() {
    if (stecak1Holder->current != 0) return;

    for (auto* ring : rotateStecak_List) rotateFacing(ring, UP, RING_RADIUS, RING_SPEED);
    if (!isOneFocused(rotateStecak_List) && allRestOn(rotateStecak_List, 0)) {
        play(stecak1Holder);
        play(stecak2Holder);
        finishQuest("obeliskHint");
    }
    vibrateOnHotspotList(rotateStecak_List);
}

void Level21::columnRotators() {
    if (alien_3->usable) return;

    for (auto* ring : columnRotators_List) rotateFacing(ring, UP, RING_RADIUS, RING_SPEED);
    if (!isOneFocused(columnRotators_List) && restOn(columnRotators_List, COLUMN_CODE)) {
        play(stecak2Riser);
        alien_3->usable = true;
        switchZoomCamera(camCat4);
        finishQuest("solveObelisk");
    }
    vibrateOnHotspotList(columnRotators_List);
}

// A lever brings out the winch, whose hook lifts a plate off a slider's track.
void Level21::udicaInteraction() {
    if (alien_8->usable) return;

    if (dragSnapToEnd(leverMover2, WINCH_LEVER_SNAP)) {
        play(windowsOuter);
        makeUsable({gearMove, cat20Zoom});
        switchZoomCamera(camCat19);
        cat27Zoom->usable = false;
    }
    windRope();
    if (spaga->current < ROPE_LIFTED && plocaGore->object()->parent() == empUdica->object()) {
        updateSnakePuzzle(snake);
    }
    if (!snake.finished) return;

    play(cat8Door);
    alien_8->usable = true;
    finishQuest("lift");
}

void Level21::windRope() {
    rotateAbove(gearMove, -1);
    const float wound = stepThisFrame(gearMove);
    if (std::abs(wound) < LONGEST_GEAR_STEP) spaga->current = std::clamp(spaga->current + wound, 0.0f, 1.0f);
    setPosition(stoneDown, empUdica->position());
    if (spaga->current <= ROPE_AT_PLATE) return;

    setPosition(plocaGore, empUdica->position());
    plocaGore->object()->setParent(empUdica->object());
    play(plocaGlow);
}

// Three discs across the seam of the back door make a picture, and then part with its leaves.
void Level21::doorRotorsInteraction() {
    if (backDoor_1->current != 0) return;

    for (auto* holder : empBackDoorHolders_List) rotateAbove(holder);
    const bool isHeld = isOneFocused({empBackDoorRotators_1, empBackDoorRotators_2, empBackDoorRotators_3});
    if (isHeld || !allRestOn(empBackDoorHolders_List, 0)) return;

    for (std::size_t i = 0; i < empBackDoorRotators_List.size(); ++i) {
        empBackDoorRotators_List[i]->object()->setParent(backDoor_List[i % 2]->object());
    }
    zoomOutCamera();
    cat26Zoom->usable = false;
    for (auto* leaf : backDoor_List) play(leaf);
    makeUnusable(empBackDoorHolders_List);
    makeUnusable(backDoorRots_List);
    makeUsable({rotateBook, cat22Zoom});
    finishQuest("openBackDoor");
}

// The open book holds four sliders, whose code turns the statue round.
void Level21::bookPuzzle() {
    if (alien_10->usable) return;

    unlockBook();
    if (openBook->current != 1) return;

    for (auto* slider : bookSliders_List) dragLinear(slider);
    if (isOneFocused(bookSliders_List) || !restOn(bookSliders_List, BOOK_CODE)) return;

    switchZoomCamera(camCat24);
    cat23Zoom->usable = false;
    play(turnDog);
    alien_10->usable = true;
    finishQuest("solveBook");
}

// The star goes into the lock, its button drives its points home, and then the lock turns.
void Level21::unlockBook() {
    if (checkPlaceItem(itemStarKey, placeStarHere)) {
        placeStarHere->usable = false;
        keyPlacedBook->visible = true;
        play(keyPlacedBook);
        buttonBook->usable = true;
    }
    if (isReleased(buttonBook)) {
        vibrate();
        play(buttonBook);
        for (auto* point : keyOuters_List) play(point);
    }
    if (keyOuters_1->current == 1 && rotateAboveSnapToEnd(rotateBook, 1, KEY_SNAP)) {
        switchZoomCamera(camCat23, BOOK_ZOOM_TIME);
        cat22Zoom->usable = false;
        play(openBook);
    }
}

}  // namespace tambrel
