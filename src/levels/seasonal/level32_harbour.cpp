#include "levels/seasonal/level32.h"

namespace tambrel {
namespace {

using namespace waterTown;

constexpr float TOKEN_SNAP = 0.9f;

}  // namespace

// Six tokens slide one point a touch; on their places they open the gate.
void Level32::gateTokens() {
    updateSwipePuzzle(bigDoorSwipe);
    if (!bigDoorSwipe.finished || gate_3->current != 0) return;
    play(gate_3);
    cat17Zoom->usable = true;
    finishQuest("openShip");
}

// Once the gate stands open, the ship sails out.
void Level32::shipDeparture() {
    if (gate_3->current != 1 || ship1->current != 0) return;
    gate_3->visible = false;
    zoomOutCamera();
    cat9Zoom->usable = false;
    play(ship1);
    makeUsable({cat32Zoom, cat33Zoom});
}

// The rotator turned to its middle stop lets the token be pushed in, which frees cat 8.
void Level32::shipLock() {
    rotateAbove(i1rot_1, 1);
    if (focused == i1rot_1 || !isAtHotspot(i1rot_1, LOCK_OPEN)) return;
    i1rot_1->usable = false;
    if (!dragSnapToEnd(i1token_1, TOKEN_SNAP)) return;
    play(empti1);
    alien_8->usable = true;
    finishQuest("shipPuzzle");
}

// The fireworks in the cannon fire the first rocket; the button then fires the second, which shows the
// secret code.
void Level32::fireworks() {
    if (checkPlaceItem(itemFireworks, putchina_7)) {
        rocketfire1->visible = true;
        play(rocketfire1);
        play(telescopebtnanim);
        emptbtnanim->usable = true;
        play(telescopecannon);
        switchZoomCamera(camCat30);
        cat25Zoom->usable = false;
        finishQuest("fireFireworks");
    }
    if (isReleased(emptbtnanim)) {
        play(emptbtnanim);
        rocketfire2->visible = true;
        play(rocketfire2);
    }
    if (rocketfire2->current == 1 && kodsecret->current == 0) {
        kodsecret->visible = true;
        play(kodsecret);
    }
}

// The two halves in their places open the roof over cats 11 to 14's views.
void Level32::yinYang() {
    if (checkPlaceItem(itemYing, putchina_3)) {
        pzlpiece2->visible = true;
        play(pzlpiece2);
        putchina_3->visible = false;
    }
    if (checkPlaceItem(itemYang, putchina_4)) {
        pzlpiece1->visible = true;
        play(pzlpiece1);
        putchina_4->visible = false;
    }
    if (pzlpiece1->current != 1 || pzlpiece2->current != 1 || kat3_roof->current != 0) return;
    play(kat3_roof);
    makeUsable({cat11Zoom, cat12Zoom, cat13Zoom, cat14Zoom});
    zoomOutCamera();
    finishQuest("solveYang");
}

// The lights-out has started the door.
void Level32::lightsDoor() {
    if (emptp1holder->current <= 0) return;
    alien_1->usable = true;
    finishQuest("openDoor");
}

}  // namespace tambrel
