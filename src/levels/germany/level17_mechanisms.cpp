#include "engine/core/time.h"
#include "engine/render/particles.h"
#include "levels/germany/level17.h"

namespace tambrel {
namespace {

constexpr float BOLT_SNAP = 0.9f;
constexpr float BOLTS_PULLED = 0.6f;
constexpr float BOLT_HOME = 0.95f;
constexpr float BOLTS_HOMING_SPEED = 3;
constexpr float WHEEL_SNAP = 0.9f;

constexpr float SLIDE_SNAP = 0.9f;
constexpr int OUTER_GOAL = 2;

constexpr float CATAPULT_DOOR_SPEED = 1.5f;
constexpr float CRANK_SPEED = 3;
constexpr float LEVER_SPEED = -2;
constexpr float LEVER_SNAP = 0.6f;
constexpr float THROW_SPEED = 2;
constexpr float WINDING_PER_TURN = 0.25f;
constexpr float WINDING_RUNS_ON = 0.8f;
constexpr float WINDING_RUN_SPEED = 2;

}  // namespace

// Eight pipes make one run; pieces 2 and 3, 5 and 6, and 7 and 8 are alike and may stand in either place.
void Level17::pathSwapPuzzle() {
    if (alien_4->usable) return;

    updateSwapPuzzle(pathSwappers);
    const auto at = [this](int piece, int place) {
        return closeEnough(labSwappers_List[piece]->position(), pathSwappers.correctPositions[place]);
    };
    const auto pairAt = [&](int a, int b) { return (at(a, a) && at(b, b)) || (at(a, b) && at(b, a)); };
    const bool solved = at(0, 0) && pairAt(1, 2) && pairAt(4, 5) && pairAt(6, 7) && at(3, 3);
    // Not while two pieces are crossing, when the test could pass halfway.
    if (solved && pathSwappers.usable) pathSwappers.finished = true;
    if (!pathSwappers.finished) return;

    play(holderPipes);
    play(cat4Riser);
    alien_4->usable = true;
    finishQuest("downSwapper");
}

// Four bolts hold the shield over the well. Once all four are past the middle, they run home together; then
// the wheel winds the bucket up.
void Level17::shieldInteraction() {
    if (alien_9->usable) return;

    bool allHome = true;
    for (auto* bolt : shielder_List) {
        dragSnapToEnd(bolt, BOLT_SNAP);
        const float pulled = bolt->current;
        const bool allPulled =
            std::ranges::all_of(shielder_List, [](auto* b) { return b->current > BOLTS_PULLED; });
        if (allPulled && focused == nullptr) {
            for (auto* b : shielder_List) play(b, BOLTS_HOMING_SPEED);
        }
        allHome = allHome && pulled >= BOLT_HOME;
    }
    if (allHome) {
        play(secretDoor);
        kormilar2->usable = true;
    }

    if (rotateAboveSnapToEnd(kormilar2, 1, WHEEL_SNAP)) {
        alien_9->usable = true;
        finishQuest("shieldSolve");
    }
    ropeWell->current = kormilar2->current;
    setPosition(bucket, empBucket->position());
}

// The sword comes out of its stone, goes into the shield's slot and is pulled down, which lifts the shield.
void Level17::swordInteraction() {
    if (dragSnapToEnd(swordInStone, BOLT_SNAP)) takeItem(swordInStone, itemSword);
    if (alien_2->usable) return;

    if (checkPlaceItem(itemSword, placeSwordHere)) {
        swordPlaced->visible = true;
        play(empSwordPlaced);
        placeSwordHere->usable = false;
    }
    if (dragSnapToEnd(swordPlaced, BOLT_SNAP)) {
        play(shieldUp);
        alien_2->usable = true;
        finishQuest("placeSword");
    }
}

// One axe for two ropes: it comes back after the first chop, and the second drops the door.
void Level17::sjekiraInteraction() {
    if (alien_6->usable) return;

    if (checkPlaceItem(itemAxe, axe1Place)) {
        axe1Placed->visible = true;
        play(axe1Placed);
        play(rope1);
        axe1Place->visible = false;
        finishQuest("axeRight");
    }
    chopEnds(axe1Placed, rope2);

    if (checkPlaceItem(itemAxe, axe2Place)) {
        axe2Placed->visible = true;
        play(axe2Placed);
        play(rope2);
        axe2Place->visible = false;
        finishQuest("axeLeft");
    }
    chopEnds(axe2Placed, rope1);
}

void Level17::chopEnds(AnimatedElement* axe, const AnimatedElement* otherRope) {
    if (!axe->visible || axe->current != 1) return;

    (axe == axe1Placed ? rope1 : rope2)->visible = false;
    if (otherRope->current != 0) {
        dropDoor();
    } else {
        selectedItem = nullptr;
        takeItem(axe, itemAxe);
    }
    axe->visible = false;
}

void Level17::dropDoor() {
    play(doorFall);
    makeUsable({alien_6, pot_02});
    zoomOutCamera();
    makeUnusable({cat12Zoom, cat13Zoom});
    cat14Zoom->usable = true;
}

// The outer rotors turn while the middle one stands upright, and the middle one once both point down; turned
// across, it frees the two slides.
void Level17::triRotsPuzzle() {
    if (alien_7->usable) return;

    if (!triS1->usable) {
        if (isAtHotspot(triRots_2, 0) || isAtHotspot(triRots_2, 2)) {
            rotateAbove(triRots_1);
            rotateAbove(triRots_3);
        }
        if (isAtHotspot(triRots_1, OUTER_GOAL) && isAtHotspot(triRots_3, OUTER_GOAL)) rotateAbove(triRots_2);
    }
    if (isAtHotspot(triRots_2, 1) || isAtHotspot(triRots_2, 3)) {
        makeUsable(triSList);
        dragSnapToEnd(triS1, SLIDE_SNAP);
        dragSnapToEnd(triS2, SLIDE_SNAP);
    }
    if (triS1->current != 1 || triS2->current != 1) return;

    play(triSlides_2);
    alien_7->usable = true;
    finishQuest("wallRotators");
}

// Two bolts open the tower. Inside, the crank winds the arm back, the lever lets it fly, and a stone laid in
// the cup flies with it into the shutters across the yard.
void Level17::katapultPuzzle() {
    dragSnapToEnd(slidersKata_1, BOLT_SNAP);
    dragSnapToEnd(slidersKata_2, BOLT_SNAP);
    if (slidersKata_1->current == 1 && slidersKata_2->current == 1 && cataDoorOpen->current == 0) {
        play(cataDoorOpen, CATAPULT_DOOR_SPEED);
        cat9Zoom->usable = true;
        zoomOutCamera();
        makeUnusable({cat7Zoom, cat8Zoom});
        cat9Zoom->usable = true;
        finishQuest("towerOpen");
    }
    if (cataDoorOpen->current != 1) return;

    rotateAbove(lampRotator, CRANK_SPEED);
    if (leverPlaced->usable) {
        if (checkPlaceItem(itemCatapult, placeCataHere)) catapultPlaced->visible = true;
        if (empKata2->current == 1 && rotateAboveSnapToEnd(leverPlaced, LEVER_SPEED, LEVER_SNAP))
            fireCatapult();
        return;
    }
    if (empKata->current != 1) return;

    if (catapultPlaced->visible) {
        play(openFive);
        alien_5->usable = true;
        finishQuest("useCatapult");
        return;
    }
    windCatapult();
}

void Level17::fireCatapult() {
    kataZlica->object()->setParent(empKata->object());
    play(empKata, THROW_SPEED);
    // Back toward 0, where it waits for the next winding.
    play(leverPlaced, LEVER_SPEED, 1);
    if (catapultPlaced->visible) {
        play(catapultPlaced, THROW_SPEED);
        if (catapultImpact) catapultImpact->play();
    }
    lampRotator->usable = true;
    empKata2->current = 0;
}

// A full turn of the crank winds a quarter; turning back winds nothing, and once nearly wound the arm runs
// on.
void Level17::windCatapult() {
    if (kataZlica->object()->parent() != empKata2->object())
        kataZlica->object()->setParent(empKata2->object());

    if (focused == lampRotator) {
        const float turned = turnThisFrame(lampRotator);
        if (turned > 0) empKata2->current += turned * WINDING_PER_TURN;
    } else if (empKata2->current > WINDING_RUNS_ON) {
        empKata2->current += WINDING_RUN_SPEED * Time::deltaTime();
    }
    setCurrent(empKata2, empKata2->current);
    if (empKata2->current != 1) return;

    leverPlaced->usable = true;
    empKata->current = 0;
}

}  // namespace tambrel
