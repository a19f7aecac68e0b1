#include <algorithm>
#include <array>

#include "levels/atlantis/level29.h"

namespace tambrel {
namespace {

constexpr float DOOR_SNAP = 0.9f;
constexpr float RISER_SNAP = 0.9f;
constexpr float BASE_SNAP = 0.2f;
constexpr float BASE_SPEED = -1;
constexpr float STATUE_CAT_SPEED = 3;
constexpr float KEY_SNAP = 0.9f;
constexpr float KEY_SPEED = -1;
constexpr float LEVER_SNAP = 0.9f;
constexpr float LEVER_SPEED = -2;
constexpr float DIAL_RADIUS = 0.1f;
constexpr float DIAL_SPEED = -2;

/// The key sliders' detents, of four; the lowest is out of reach.
constexpr std::array KEY_CODE{3, 1, 2};
constexpr float KEY_SLIDER_RISE = 0.36f;
constexpr float KEY_SLIDER_FLOOR = 0.33f;
/// The sundial's detents, of six.
constexpr std::array SUNDIAL_CODE{0, 2, 1};

}  // namespace

// The four tiles in order turn the tower part round; its small door then slides open on the sixth cat.
void Level29::likoviSwapPuzzle() {
    if (alien_6->usable) return;

    updateSwapPuzzle(likoviSwap);
    // A lever beside the panel that moves for the feel of it.
    dragLinear(p1mover1);
    if (likoviSwap.finished && Level29_020->current == 0) {
        play(Level29_020);
        zoomOutCamera();
        finishQuest("openSymbolsSlider");
    }
    if (Level29_020->current == 1 && dragSnapToEnd(SmalldoorL, DOOR_SNAP)) {
        alien_6->usable = true;
        finishQuest("openTowerDoor");
    }
}

// The pot's key brings up three sliders; set on the key's outline, they give the chest's key.
void Level29::keyPuzzle() {
    if (p6_key_finished->usable) return;

    if (checkPlaceItem(itemKey_S, putKey)) {
        makeInvisible(p6_key_slider_List);
        p6_key_puzzle->visible = true;
        putKey->usable = false;
        play(p6_key_puzzle);
        p6_key_puzzle->usable = false;
    }
    if (p6_key_puzzle->current == 1 && !p6_key_slider_1->usable) {
        for (auto* slider : p6_key_slider_List) {
            slider->visible = slider->usable = true;
            play(slider, 1, KEY_SLIDER_RISE);
        }
    }
    if (!p6_key_slider_1->usable) return;

    bool allSet = true;
    for (std::size_t k = 0; k < p6_key_slider_List.size(); ++k) {
        auto* slider = p6_key_slider_List[k];
        dragLinear(slider);
        slider->current = std::max(slider->current, KEY_SLIDER_FLOOR);
        if (focused == slider || !isAtHotspot(slider, KEY_CODE[k])) allSet = false;
    }
    if (!allSet) return;
    p6_key_finished->visible = p6_key_finished->usable = true;
    p6_key_puzzle->visible = false;
}

// No guard: the risers and the base work whatever else is done. The lever item on the trident is takeable
// from the start, for a riser is usable until it has been raised.
void Level29::statueInteractions() {
    dragSnapToEnd(rize1, RISER_SNAP);
    dragSnapToEnd(rize2, RISER_SNAP);
    if (rize1->usable || rize2->usable) p2_Key->usable = true;

    if (rotateFacingSnapToEnd(rotator1, UP, BASE_SPEED, BASE_SNAP)) {
        alien_8->usable = true;
        finishQuest("openStatueCat");
        rotator1->usable = false;
        play(Level29_076, STATUE_CAT_SPEED);
    }
    Level29_076->current = rotator1->current;
}

// The second key goes into the lock and is turned; the four lids of the chest open on the tenth cat.
void Level29::chest() {
    if (alien_10->usable) return;

    if (checkPlaceItem(itemKey_F, putkey)) {
        putkey->usable = false;
        Cube->visible = true;
        play(goInKey);
    }
    if (goInKey->current == 1 && rotateAboveSnapToEnd(Cube, KEY_SPEED, KEY_SNAP)) {
        for (auto* lid : upokList) play(lid);
        alien_10->usable = true;
    }
}

void Level29::crackWall() {
    if (alien_4->usable) return;

    for (auto* crack : wallcrack_List) {
        if (!isReleased(crack)) continue;
        play(crack);
        crack->usable = false;
    }
    if (std::ranges::any_of(wallcrack_List, &Element::usable)) return;
    alien_4->usable = true;
    finishQuest("destroyWall");
}

// The vase opens the sundial's doors; its three dials set on the sun's marks play the sundial and free the
// saw. The dials turn even before the doors open, though the doors cover them.
void Level29::vasePuzzle() {
    if (p3itm->usable) return;

    if (checkPlaceItem(itemVase, p3_vaseput)) {
        p3key1->visible = true;
        play(p3key1);
    }
    if (p3key1->current == 1 && rotatordoors_1->current == 0) {
        switchZoomCamera(camP3);
        p3_2Zoom->usable = false;
        play(rotatordoors_1);
        play(rotatordoors_2);
        makeUsable(rotator6_List);
    }
    bool allSet = true;
    for (std::size_t k = 0; k < rotator6_List.size(); ++k) {
        auto* dial = rotator6_List[k];
        rotateFacing(dial, UP, DIAL_RADIUS, DIAL_SPEED);
        if (focused == dial || !isAtHotspot(dial, SUNDIAL_CODE[k])) allSet = false;
    }
    if (!allSet) return;
    play(P3sundial);
    p3itm->usable = true;
    finishQuest("placeVaseHereOpen");
    p4sawInLevel->usable = true;
}

// Three cuts, each at its own place. The third place's cut drops the second bar, and the first two cuts
// together the first; the saw comes back after each cut but the last.
//
// The bars play before the saw returns, because its return takes a snapshot, and one that held a bar still
// unplayed would leave it so after a restore. The selection is dropped first, since a return does nothing
// while another item is being dragged, and the saw would then be lost.
void Level29::sawPuzzle() {
    if (alien_2->usable) return;

    for (std::size_t k = 0; k < sawPlace_List.size(); ++k) {
        Element* place = sawPlace_List[k];
        AnimatedElement* sawing = sawPlaced_List[k];
        if (checkPlaceItem(itemSwa, place)) {
            place->usable = false;
            sawing->visible = true;
            play(sawing);
        }
        if (!sawing->visible || sawing->current != 1) continue;

        sawing->visible = false;
        if (k == sawPlace_List.size() - 1) play(p4bar2);
        if (sawPlaced_1->current == 1 && sawPlaced_2->current == 1) play(p4bar1);
        if (std::ranges::any_of(sawPlace_List, &Element::usable)) {
            selectedItem = nullptr;
            takeItem(nullptr, itemSwa);
        }
    }
    if (p4bar1->current <= 0 || p4bar2->current <= 0) return;
    alien_2->usable = true;
    finishQuest("useSaw");
}

// The lever from the trident goes into its socket and is turned; the wall part opens on the third cat.
void Level29::leverPuzzle() {
    if (checkPlaceItem(itemLever, leverput)) {
        lever2->visible = true;
        play(emptlevel2);
        leverput->usable = false;
    }
    if (emptlevel2->current == 1 && rotateAboveSnapToEnd(lever2, LEVER_SPEED, LEVER_SNAP)) {
        play(Level29_025);
        alien_3->usable = true;
        finishQuest("placeLeverOpen");
    }
}

}  // namespace tambrel
