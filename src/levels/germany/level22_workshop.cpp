#include "engine/render/particles.h"
#include "levels/germany/level22.h"

namespace tambrel {
namespace {

constexpr float SHIELD_SPEED = -1;
// The siding opens by a third of the shield's turn, so 2.4 turns open it past this.
constexpr float SHIELD_TO_SIDING = 3;
constexpr float SIDING_OPEN = 0.8f;
constexpr float KEY_SPEED = -1;
constexpr float KEY_SNAP = 0.9f;
constexpr float LID_RESTING = 0.1f;
constexpr float LID_LIFTED = 0.5f;

constexpr float ROOF_SPEED = 0.5f;
constexpr float ROOF_OPEN = 0.9f;

constexpr float FIRE_SPEED = 0.5f;
constexpr float SPLASH_SPEED = 0.6f;
constexpr float SWORD_COOLED = 0.7f;
// The chimney rises by a ninth of the handle's turn, so 5.4 turns raise it past this.
constexpr float HANDLE_TO_CHIMNEY = 9;
constexpr float CHIMNEY_FREED = 0.6f;
constexpr float CHIMNEY_SPEED = 0.5f;

constexpr float DOOR_LATCH_OPEN = 0.7f;

constexpr float WARDROBE_DOOR_SPEED = 3;
constexpr float WARDROBE_DOOR_SNAP = 0.5f;
constexpr float DAGGER_SNAP = 0.7f;
constexpr float FEATHERS_SPEED = 5;
constexpr float FIRST_CUT = 0.1f;
constexpr float SECOND_CUT = 0.4f;
constexpr float KEY_TO_BARRIER = 2;
constexpr float BARRIER_LOWEST = 0.05f;

// A step this large is the wrap of a circular part between 1 and 0, and no turn of the finger.
constexpr float WRAP_STEP = 0.5f;

}  // namespace

// ---- The weapon rack

// Four weapons slide to four heights, from the bottom of the rack to the top.
void Level22::weaponsPuzzle() {
    if (alien_5->usable) return;

    bool solved = true;
    for (int k = 0; k < std::ssize(weaponsSlide_List); ++k) {
        auto* slide = weaponsSlide_List[k];
        dragLinear(slide);
        if (focused == slide || !isAtHotspot(slide, k, 0.001f)) solved = false;
    }
    if (!solved) return;

    play(empNosacOruzja);
    alien_5->usable = true;
    finishQuest("weaponsSolve");
}

// ---- The shield and the chest

// Turning the shield on the wall opens a siding over a keyhole; the key unlocks the chest, whose shrine holds
// a cat under a lid that is screwed off.
void Level22::shieldPuzzle() {
    if (cat2Zoom->visible) turnShield();
    if (sidingOpen->current == 1 && !alien_2->usable) unlockChest();
    if (mainKeyLock->current == 1 && !alien_2->usable) liftShrineLid();
    if (topShrine->current != 1) return;
    alien_2->usable = true;
    finishQuest("openChest");
}

void Level22::turnShield() {
    if (sidingOpen->current <= SIDING_OPEN) rotateAbove(rotateShield, SHIELD_SPEED, 0, INFINITE);
    const float step = stepThisFrame(rotateShield);
    if (std::abs(step) >= WRAP_STEP) return;

    sidingOpen->current = std::clamp(sidingOpen->current + step / SHIELD_TO_SIDING, 0.0f, 1.0f);
    if (sidingOpen->current <= SIDING_OPEN) return;
    play(sidingOpen);
    placeKeyHere->usable = true;
    switchZoomCamera(camCat3);
    cat3Zoom->visible = true;
    cat3Zoom->usable = true;
    cat2Zoom->visible = false;
}

void Level22::unlockChest() {
    if (checkPlaceItem(itemDoorKey, placeKeyHere)) {
        keyPlaced->visible = true;
        play(goInKey);
        placeKeyHere->visible = false;
    }
    if (goInKey->current != 1 || !rotateAboveSnapToEnd(keyPlaced, KEY_SPEED, KEY_SNAP)) return;

    topShrine->usable = true;
    keyPlaced->usable = false;
    play(openThis);
    play(mainKeyLock);
    play(chestOpen2);
    cat4Zoom->visible = true;
    cat4Zoom->usable = true;
    cat3Zoom->visible = false;
    cat3Zoom->usable = false;
    switchZoomCamera(camCat4);
}

// The lid stands a little loose. Let go past halfway it comes off by itself; let go anywhere above its loose
// pose the same play carries it on up, and below that it sinks back.
void Level22::liftShrineLid() {
    play(topShrine, 1, LID_RESTING);
    if (rotateAbove(topShrine, 1, 0, INFINITE) && topShrine->current > LID_LIFTED) {
        topShrine->usable = false;
        play(topShrine);
    }
}

// ---- The roof

// A shield on each gable opens the roof over the attic.
void Level22::roofOpen() {
    if (checkPlaceItem(itemShield1, placeShield1Here)) {
        shield1Placed->visible = true;
        play(shield1Placed);
    }
    if (checkPlaceItem(itemShield2, placeShield2Here)) {
        shield2Placed->visible = true;
        play(shield2Placed);
    }
    if (shield1Placed->current != 1 || shield2Placed->current != 1 || roofOpeners->current != 0) return;

    play(roofOpenBig, ROOF_SPEED);
    play(roofOpeners, ROOF_SPEED);
    zoomOutCamera();
    makeInvisible({cat12Zoom, cat13Zoom});
    makeUsable({cat15Zoom, cat16Zoom, cat17Zoom, cat18Zoom});
    finishQuest("placeShields");
}

// ---- The forge and the chimney

// The torch lights the forge, the bucket quenches the sword, and the sword in the chimney's top winds it up.
void Level22::firePlace() {
    if (checkPlaceItem(itemTorch, placeFireHere)) {
        torchPlaced->visible = true;
        play(torchPlaced);
        chimneySmoke->play();
        fireBig->play();
        finishQuest("useFire");
    }
    if (torchPlaced->current == 1 && fireComes->current == 0) {
        switchZoomCamera(camCat22);
        play(fireComes, FIRE_SPEED);
    }
    if (fireComes->current == 1 && bucketSplash->current == 0) {
        placeBucketHere->usable = true;
        if (checkPlaceItem(itemWaterBucket, placeBucketHere)) {
            bucketSplash->visible = true;
            play(bucketSplash, SPLASH_SPEED);
            swordSmoke->play();
        }
    }
    if (bucketSplash->current > SWORD_COOLED && fireDown->current == 0) {
        swordCreated->visible = true;
        play(swordCreated);
        play(fireDown);
        placeBucketHere->usable = false;
    }
    if (checkPlaceItem(itemSword, placeTopSwordHere)) {
        placeTopSwordHere->usable = false;
        topSwordPlaced->visible = true;
        play(topSwordPlaced);
    }
    if (topSwordPlaced->current == 1 && swordOpenMiseter_4->current == 0) {
        for (auto* catch_ : swordOpenMiseter_List) play(catch_);
        controlTopSwordHere->usable = true;
    }
    raiseChimney();
}

// Turning back lowers the chimney again, until it is far enough up to rise on its own.
void Level22::raiseChimney() {
    if (controlTopSwordHere->usable) rotateAbove(controlTopSwordHere, 1, 0, INFINITE);
    const float step = stepThisFrame(controlTopSwordHere);
    if (std::abs(step) >= WRAP_STEP) return;

    chimneyRiser->current = std::clamp(chimneyRiser->current + step / HANDLE_TO_CHIMNEY, 0.0f, 1.0f);
    if (chimneyRiser->current <= CHIMNEY_FREED || !controlTopSwordHere->usable) return;
    play(chimneyRiser, CHIMNEY_SPEED);
    controlTopSwordHere->usable = false;
    makeUsable({cat23Zoom, cat27Zoom, cat28Zoom, alien_9});
    zoomOutCamera();
    finishQuest("useSword");
}

// ---- The smithy doors

// A latch slides back, and both doors swing open onto the workshop.
void Level22::signPuzzle() {
    dragLinear(firstInside);
    if (firstInside->current <= DOOR_LATCH_OPEN || !firstInside->usable) return;

    play(firstInside);
    play(smithyDoor2);
    play(smithyDoor1);
    firstInside->usable = false;
    cat7Zoom->visible = false;
    cat7Zoom->usable = false;
    makeUsable({cat25Zoom, cat26Zoom});
    switchZoomCamera(camCat25);
}

// ---- The attic

// Under the open roof: a wardrobe with the antlers and a dagger, a deer's head that wants its antlers, a
// pillow with a key in it, and a lock of four barriers.
void Level22::ormarInteraction() {
    if (roofOpenBig->current <= ROOF_OPEN) return;

    if (!alien_6->usable || !alien_7->usable) {
        if (rotateFacingSnapToEnd(vrataOrmaron_1, UP, WARDROBE_DOOR_SPEED, WARDROBE_DOOR_SNAP))
            daggerPickup->usable = true;
        if (rotateFacingSnapToEnd(vrataOrmaron_2, UP, -WARDROBE_DOOR_SPEED, WARDROBE_DOOR_SNAP))
            antlerPickup->usable = true;
        if (checkPlaceItem(itemAntler, placeAntlerHere)) {
            antlerPlaced->visible = true;
            play(antlerPlaced);
        }
        if (antlerPlaced->current == 1) {
            play(deerTrophy);
            alien_6->usable = true;
            finishQuest("openJelen");
        }
    }
    cutPillow();
    if (!alien_7->usable) turnBarrierKey();
}

void Level22::cutPillow() {
    if (checkPlaceItem(itemDagger, placeDaggerHere)) {
        daggerPlaced->visible = true;
        placeDaggerHere->visible = false;
    }
    if (dragSnapToEnd(daggerPlaced, DAGGER_SNAP)) {
        play(animatePuffo_12, FEATHERS_SPEED);
        play(pickupKey2);
        pickupKey2->usable = true;
    }
    if (daggerPlaced->current > FIRST_CUT && animatePuffo_10->current == 0)
        play(animatePuffo_10, FEATHERS_SPEED);
    if (daggerPlaced->current > SECOND_CUT && animatePuffo_11->current == 0)
        play(animatePuffo_11, FEATHERS_SPEED);
}

// One key raises four barriers in turn: the first and third as it turns clockwise, the second and fourth as
// it turns counterclockwise. A barrier that is up stays up.
void Level22::turnBarrierKey() {
    if (checkPlaceItem(itemDoorKey2, placeKey2Here)) {
        key2Placed->visible = true;
        key2Placed->circular = true;
        play(empKey2Placed);
    }
    rotateAbove(key2Placed, 1, 0, INFINITE);
    const float step = -stepThisFrame(key2Placed);
    if (std::abs(step) < WRAP_STEP) {
        for (int b = 0; b < std::ssize(fourKeyBarriers_List); ++b) {
            auto* barrier = fourKeyBarriers_List[b];
            if (barrier->current == 1) continue;
            const float rise = b % 2 == 0 ? step / KEY_TO_BARRIER : -step / KEY_TO_BARRIER;
            barrier->current = std::clamp(barrier->current + rise, BARRIER_LOWEST, 1.0f);
            break;
        }
    }
    if (fourKeyBarriers_4->current != 1) return;
    play(topDoor);
    alien_7->usable = true;
    finishQuest("solveTopKey");
}

}  // namespace tambrel
