#include <algorithm>

#include "levels/seasonal/level31.h"

namespace tambrel {
namespace {

using namespace winterCabin;

constexpr float TURN_RADIUS = 0.1f;
constexpr float DIAL_SPEED = 1;
/// The rings turn the other way round from the finger than the dials do.
constexpr float RING_SPEED = -1;
constexpr float ROTOR_SPEED = 3;
constexpr float CRANK_SPEED = -1;
constexpr float SOCKET_SPEED = 2;
constexpr float LID_SNAP = 0.9f;
constexpr float CRANK_SNAP = 0.9f;
constexpr float TRIANGLE_SNAP = 0.9f;
constexpr float HANDLE_SNAP = 0.6f;

}  // namespace

// The lid is dragged open first; then four dials take the code.
void Level31::letterCodePuzzle() {
    if (alien_3->usable) return;

    if (eventUp) {
        for (auto* letter : letter_List) {
            if (focused == letter) play(letter);
        }
    }
    dragSnapToEnd(interXmas2, LID_SNAP);
    if (interXmas2->current != 1) return;

    for (auto* dial : graveCode_List) rotateFacing(dial, UP, TURN_RADIUS, DIAL_SPEED);
    if (isOneFocused(graveCode_List) || !restOn(graveCode_List, MAILBOX_CODE)) return;

    play(downerDoorer);
    finishQuest("writeInMailBox");
    alien_3->usable = true;
}

// A carrot nose and three buttons. Any button fits any socket and can be tapped out again; the hat lifts
// with button 2 in the first socket, button 3 in the second and button 1 in the third.
void Level31::snowmanButtons() {
    if (alien_10->usable) return;

    const std::array<Element*, SOCKETS> places{putxmas_2, putxmas_3, putxmas_4};
    const std::array<AnimatedElement*, SOCKETS> sockets{emptsman2, emptsman3, emptsman4};
    const std::array<const std::vector<Element*>*, SOCKETS> variants{&btn1_List, &btn2_List, &btn3_List};

    if (checkPlaceItem(itemCarrot, putxmas_1)) {
        snowman_nose->visible = true;
        play(emptsman1, SOCKET_SPEED);
    }
    for (int k = 0; k < SOCKETS; ++k) {
        for (int button = 0; button < std::ssize(itemBtnList); ++button) {
            if (!checkPlaceItem(itemBtnList[button], places[k])) continue;
            places[k]->visible = false;
            play(sockets[k], SOCKET_SPEED);
            for (int v = 0; v < SOCKETS; ++v) (*variants[k])[v]->visible = v == SHOWN_WHEN_PLACED[button];
        }
    }
    if (eventUp) {
        for (int k = 0; k < SOCKETS; ++k) {
            for (int v = 0; v < SOCKETS; ++v) {
                Element* variant = (*variants[k])[v];
                if (focused != variant) continue;
                // The socket is empty again before the take snapshots the scene, or a restore would bring
                // back a socket that shows no place to take a button.
                places[k]->visible = true;
                sockets[k]->current = 0;
                sockets[k]->playing = false;
                takeItem(variant, itemBtnList[RETURNED_WHEN_TAKEN[v]]);
            }
        }
    }

    const bool dressed = areCurrent({emptsman1, emptsman2, emptsman3, emptsman4}, 1) &&
                         snowman_nose->visible && btn1_1->visible && btn2_2->visible && btn3_3->visible;
    if (!dressed) return;

    play(hat_2);
    play(empt10hat);
    alien_10->usable = true;
    switchZoomCamera(camCat6);
}

// The lever fits the box; its crank, turned to the end, opens the lid over cat 6.
void Level31::boxSurprise() {
    if (checkPlaceItem(itemLever, putxmas_6)) {
        p6rotator->visible = true;
        play(emptp6handle);
    }
    if (emptp6handle->current == 1 && rotateAboveSnapToEnd(p6rotator, CRANK_SPEED, CRANK_SNAP)) {
        alien_6->usable = true;
        play(emptcat6);
        finishQuest("openLever");
    }
    p6top->current = p6rotator->current;
}

// The mop sweeps the snow heaps away, and gives nothing.
void Level31::metla() {
    if (checkPlaceItem(itemMop, sweepHere)) {
        mop2->visible = true;
        play(mop2);
        sweepHere->usable = false;
        for (auto* heap : snows_List) play(heap);
    }
    if (mop2->current == 1) mop2->visible = false;
}

// Three rings, solved on any detent that all of them rest on.
void Level31::iglu() {
    if (icetop->current != 0) return;

    const int common = getHotspot(rokos_1);
    for (auto* ring : rokos_List) rotateFacing(ring, UP, TURN_RADIUS, RING_SPEED);
    const auto onCommon = [&](const AnimatedElement* ring) { return isAtHotspot(ring, common); };
    if (isOneFocused(rokos_List) || !std::ranges::all_of(rokos_List, onCommon)) return;

    cat2Zoom->usable = false;
    play(icetop);
    snowman2_2->usable = true;
}

void Level31::codePuzzle() {
    if (alien_7->usable) return;

    for (auto* rotor : p2roto_List) rotateFacing(rotor, UP, TURN_RADIUS, ROTOR_SPEED);
    if (isOneFocused(p2roto_List) || !restOn(p2roto_List, ROTOR_CODE)) return;

    play(emptp2main);
    play(emptcat2);
    alien_7->usable = true;
    finishQuest("countersBack");
}

// Four parts dropped into the box in their order; a wrong one sends every part back to start again.
void Level31::triangles() {
    if (p3carot->usable) return;

    for (int i = 0; i < std::ssize(p3part_List); ++i) {
        AnimatedElement* part = p3part_List[i];
        if (dragSnapToEnd(part, TRIANGLE_SNAP)) {
            if (isNextTriangle(triangleIndex, i)) {
                if (++triangleIndex == TRIANGLES) {
                    play(emptp3main);
                    p3carot->usable = true;
                }
            } else {
                for (auto* each : p3part_List) play(each, -1);
                triangleIndex = 0;
            }
        }
        if (part->current == 0) part->usable = true;
    }
}

// The handle parts the two halves of the room; it is unusable once it has snapped, so this fires once.
void Level31::interior() {
    if (!dragSnapToEnd(dragster2, HANDLE_SNAP)) return;

    play(Cube1);
    play(Cube2);
    alien_4->usable = true;
    finishQuest("interiorOpen");
}

void Level31::snowflake() {
    if (checkPlaceItem(itemSnow, putxmas_5)) {
        p9snowflake->visible = true;
        play(p9snowflake);
    }
    if (p9snowflake->current != 1) return;

    play(emptp9);
    alien_5->usable = true;
    finishQuest("openFlaker");
}

}  // namespace tambrel
