#include <algorithm>

#include "engine/core/time.h"
#include "levels/atlantis/level28.h"

namespace tambrel {
namespace {

using namespace sunkenHouse;

constexpr float HANDLE_TURN = 5;
constexpr float SNAP = 0.9f;
constexpr float BREAK_SPEED = 2;

constexpr float WINCH_TURN = -1;
/// Four turns of the handle lift the rope all the way.
constexpr float ROPE_PER_TURN = 0.25f;
constexpr float ROPE_SINK = 1;
constexpr float HANDLE_SPIN_BACK = 2;
/// Above this the rope holds, and cat 10 hangs within reach.
constexpr float ROPE_UP = 0.9f;

constexpr float BALCONY_SPEED = 3;
constexpr float POOL_LAMP_SPEED = 2;
constexpr float SHARK_SPEED = 1;

}  // namespace

// The anchor handle, placed and turned, drops the anchor; then the two broken parts can be knocked away from
// cat 4. The vase in the statue's compartment frees cat 6.
void Level28::anchor() {
    if (!alien_4->usable) {
        if (checkPlaceItem(itemAnchorHandle, placeHereAnchorHandle)) {
            insertAnchorHandle->visible = true;
            play(emptyAnchorHandle);
        }
        if (rotateAboveSnapToEnd(insertAnchorHandle, HANDLE_TURN, SNAP)) {
            AnchorAnim1Empty->playing = false;
            for (auto* falling : {AnchorFallAnim1Empty, Nature_Rock_Boulder_1, Nature_Rock_Boulder_2,
                                  Nature_Rock_Boulder_3, anchorDropper})
                play(falling);
            empAncEffect->visible = true;
            finishQuest("placeAnchorAndUse");
        }
        if (AnchorFallAnim1Empty->current == 1) {
            for (auto* part : {buildingBrokenPart_1, buildingBrokenPart_2}) {
                if (focused != part) continue;
                part->usable = false;
                play(part, BREAK_SPEED);
            }
        }
        if (buildingBrokenPart_1->current == 1 && buildingBrokenPart_2->current == 1) {
            alien_4->usable = true;
            finishQuest("breakAnchorCat");
        }
    }

    if (!alien_6->usable) {
        if (checkPlaceItem(itemVase, placeHereVase)) {
            insertVase->visible = true;
            play(insertVase);
            insertVase->usable = false;
        }
        if (insertVase->current == 1) {
            play(CatCompartment2);
            alien_6->usable = true;
            finishQuest("placeVase");
        }
    }
}

// Four windows rise in a cycle, from whichever comes first. A window out of turn still rises, and once it
// is up all four sink and the count starts again.
void Level28::windows() {
    if (alien_8->usable) return;

    for (int i = 0; i < WINDOWS; ++i) {
        if (!isReleased(puzzle8BtnList[i]) || windowRiser_List[i]->current != 0) continue;
        play(puzzle8BtnList[i]);
        play(windowRiser_List[i]);
        play(ButtonLights_List[i]);
        const WindowVerdict verdict = pressWindow(picks, i);
        if (verdict == WindowVerdict::Wrong) makeUnusable(puzzle8BtnList);
        if (verdict == WindowVerdict::Open) {
            play(catWindowRiser);
            finishQuest("arrowsDoor");
            alien_8->usable = true;
        }
    }

    const int last = picks.order[picks.current];
    if (picks.wrong && last != NONE && windowRiser_List[last]->current == 1) resetWindows();
}

void Level28::resetWindows() {
    makeUsable(puzzle8BtnList);
    picks = {};
    for (int i = 0; i < WINDOWS; ++i) {
        for (auto* part : {windowRiser_List[i], puzzle8BtnList[i], ButtonLights_List[i]}) play(part, -1);
    }
}

// The handle winds the rope up; let go below the top, the rope sinks and the handle spins back. Near the top
// the winch locks with cat 10 within reach on the hook, and the pool key on the hook is free once the cat
// is taken.
void Level28::udica() {
    if (alien_10->usable) {
        if (poolKeyPickup->usable) return;
        finishQuest("placeHandleAndUse");
    }
    if (checkPlaceItem(itemHandle, placeHereHandle)) {
        insertHandle->visible = true;
        play(EmptyHandle);
        rotationHandle->usable = true;
    }
    if (EmptyHandle->current == 1) {
        if (focused == insertHandle) {
            rotateAbove(insertHandle, WINCH_TURN);
            rope->current += turnThisFrame(insertHandle) * ROPE_PER_TURN;
            rope->current = std::clamp(rope->current, 0.0f, 1.0f);
        } else if (rope->current > 0 && rope->current < ROPE_UP) {
            approach(rope, 0, ROPE_SINK);
            offsetCurrent(insertHandle, -HANDLE_SPIN_BACK * Time::deltaTime());
        }
        setPosition(EmptyHook, EmptyHookRope->position());
    }
    alien_10->usable = rope->current > ROPE_UP;
    if (rope->current > ROPE_UP && focused != insertHandle && rotationHandle->usable) {
        makeUnusable({rotationHandle, handleMechZoom});
        cat10Zoom->usable = true;
    }
    if (!alien_10->visible) poolKeyPickup->usable = rope->current > ROPE_UP;
}

// The buttons only light the lamps of a clue; the door opens when the four rotators rest on the code.
void Level28::balconyCode() {
    if (alien_5->usable) return;

    for (int i = 0; i < BALCONY_BUTTONS; ++i) {
        if (isReleased(balconButton_List[i])) {
            vibrate();
            balconSelected = balconSelected == i ? NONE : i;
        }
        const bool lit = balconSelected != NONE && BALCONY_LAMPS[balconSelected] == i;
        approach(balconLight_List[i], lit ? 1 : 0, BALCONY_SPEED);
        const float pressed = balconSelected == i ? 1 : 0;
        approach(balconButton_List[i], pressed, BALCONY_SPEED);
        approach(balconButton_LUpList[i], pressed, BALCONY_SPEED);
    }
    for (auto* rotator : balconRotator_List) rotateFacing(rotator, UP, 0.1f, 1);
    if (isOneFocused(balconRotator_List) || !restOn(balconRotator_List, BALCONY_CODE)) return;

    play(balconDoorMAIN);
    finishQuest("symbolsDoor");
    alien_5->usable = true;
}

// The key, placed and turned, must come to rest on four detents in turn, each from the side that the clue
// shows; a step from the wrong side starts again. The lamps count the steps.
void Level28::roofPuzzle() {
    if (!alien_7->usable) {
        if (checkPlaceItem(itemPoolKey, placeHerePoolKey)) {
            poolKeyinsert->visible = true;
            play(emptyPoolInsert);
            placeHerePoolKey->usable = false;
        }
        if (emptyPoolInsert->current == 1) rotateAbove(poolKeyinsert, 1);

        const int left = getHotspot(poolKeyinsert, poolKeyinsert->currentPastFrame);
        if (getHotspot(poolKeyinsert) != left) roofPrevHotspot = left;
        if (roofIndex < POOL_OPEN) {
            roofIndex = poolKeySteps(roofIndex, poolKeyinsert->current, roofPrevHotspot);
            if (roofIndex == POOL_OPEN) {
                play(poolCentralPart);
                alien_7->usable = true;
                finishQuest("openPool");
            }
        }
    }
    for (int i = 0; i < POOL_OPEN; ++i)
        approach(oners_List[POOL_LAMPS[i]], i < roofIndex ? 1 : 0, POOL_LAMP_SPEED);
}

// The sliders choose the sharks that the button turns back by a quarter; the door opens once all four face
// the front.
void Level28::rotersPuzzle() {
    if (alien_9->usable) return;

    updateSwipePuzzle(rotersSwipe);
    const auto resting = [&](int i) { return rotersShark_List[i]->current == rotersGoals[i]; };
    const bool allResting = resting(0) && resting(1) && resting(2) && resting(3);
    if (isReleased(roter) && allResting) {
        playButton(roter);
        for (int i = 0; i < SHARKS; ++i) {
            AnimatedElement* shark = rotersShark_List[i];
            if (!closeEnough(shark, rotsSliders_1) && !closeEnough(shark, rotsSliders_2)) continue;
            rotersGoals[i] = turnedBack(rotersGoals[i]);
            // It turns on from the end of its timeline.
            if (shark->current == 0) shark->current = 1;
        }
    }
    for (int i = 0; i < SHARKS; ++i) approach(rotersShark_List[i], rotersGoals[i], SHARK_SPEED);

    if (std::ranges::all_of(rotersShark_List,
                            [](const auto* shark) { return shark->current == 0 || shark->current == 1; })) {
        play(RoterDoor);
        alien_9->usable = true;
        finishQuest("justOpenDoorDown");
    }
}

}  // namespace tambrel
