#include <cmath>

#include "engine/core/time.h"
#include "levels/newyork/level3.h"
#include "levels/newyork/level3_rules.h"

namespace tambrel {
namespace {

/// Each hook's height, within `BUCKET_TOLERANCE`.
constexpr std::array BUCKET_HEIGHTS{0.3f, 0.68f, 1.0f, 0.32f};
constexpr float BUCKET_TOLERANCE = 0.1f;

/// How far a bottle rises while it is selected or crosses another.
constexpr float BOTTLE_RISE = 0.01f;
constexpr float BOTTLE_REACH = 0.01f;
/// A swap's timer passes 3 once its two bottles have settled.
constexpr float SWAP_DONE = 3;

constexpr float BRICK_SNAP = 0.9f;
constexpr float KEY_SPEED = 1;
constexpr float KEY_SNAP = 0.9f;

constexpr float BUTTON_SPEED = 3;
constexpr float GARAGE_SECONDS = 9;
constexpr float GARAGE_OPEN = 0.9f;
constexpr float TRUCK_OUT = 0.5f;
constexpr float WINDOW_OPEN = 0.95f;

float unit(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

void clampCurrent(AnimatedElement* part) {
    part->current = std::clamp(part->current, 0.0f, 1.0f);
}

}  // namespace

// Four buckets hang at the heights of the painted marks. Raising the fourth lowers the third by as much, and
// raising the third lowers the first.
void Level3::bucketPuzzle() {
    if (alien_5->usable) return;

    for (std::size_t i = 0; i < hookMain_List.size(); ++i) {
        AnimatedElement* hook = hookMain_List[i];
        const float before = hook->current;
        dragLinear(hook);
        const float delta = hook->current - before;
        colorBucketRope_List[i]->current += delta;

        AnimatedElement* coupled = nullptr;
        AnimatedElement* coupledRope = nullptr;
        if (hook == hookMain_4) {
            coupled = hookMain_3;
            coupledRope = colorBucketRope_3;
        } else if (hook == hookMain_3) {
            coupled = hookMain_1;
            coupledRope = colorBucketRope_1;
        }
        if (coupled == nullptr) continue;
        coupled->current -= delta;
        coupledRope->current -= delta;
        clampCurrent(coupled);
        clampCurrent(coupledRope);
    }

    if (currentEvent != InteractionEvent::Up) return;
    for (std::size_t i = 0; i < hookMain_List.size(); ++i) {
        if (std::abs(hookMain_List[i]->current - BUCKET_HEIGHTS[i]) >= BUCKET_TOLERANCE) return;
    }
    switchZoomCamera(camCat6);
    cat5Zoom->usable = false;
    play(bucketAnim, 1, 1);
    alien_5->usable = true;
    finishQuest("colorsPaint");
}

// Three helmets in the close-up; the third hides the wrench.
void Level3::helmetPuzzle() {
    if (wrench->usable) {
        play(yellowHat_3, 1, 1);
        return;
    }
    if (!isInView(cat7Zoom)) return;
    for (auto* helmet : yellowHat_List) {
        if (focused != helmet) continue;
        play(helmet, 1, 1);
        if (helmet == yellowHat_3) {
            wrench->usable = true;
            yellowHat_3->usable = false;
        }
    }
}

// The stand's five bottles of two kinds; it opens once they alternate.
void Level3::ketchupPuzzle() {
    if (alien_2->usable) return;

    updateSwapPuzzle(ketchupSwap);
    liftBottles();

    if (ketchupSwap.timer < SWAP_DONE) return;
    if (bottlesAlternate()) ketchupSwap.finished = true;
    if (!ketchupSwap.finished) return;
    play(alien2Riser, 1, 1);
    alien_2->usable = true;
    finishQuest("hotDog");
}

void Level3::liftBottles() {
    SwapPuzzle& swap = ketchupSwap;
    const auto pieces = static_cast<int>(swap.pieces.size());
    const auto known = [&](int piece) {
        return piece >= 0 && piece < pieces && static_cast<std::size_t>(piece) < swap.startPositions.size();
    };
    const auto setHeight = [&](int piece, float y) {
        Vec3 position = getPosition(swap.pieces[static_cast<std::size_t>(piece)]);
        position.y = y;
        setPosition(swap.pieces[static_cast<std::size_t>(piece)], position);
    };
    const auto restY = [&](int piece) { return swap.startPositions[static_cast<std::size_t>(piece)].y; };

    if (known(swap.selected1)) {
        const float y1 = restY(swap.selected1);
        setHeight(swap.selected1, y1 + BOTTLE_RISE * unit(swap.timer2));
        if (known(swap.selected2)) {
            const float y2 = restY(swap.selected2);
            if (swap.timer < 1) setHeight(swap.selected2, y2 + BOTTLE_RISE * unit(swap.timer));
            if (swap.timer >= 1) {
                const float p = unit(swap.timer - 1);
                setHeight(swap.selected1, y1 + BOTTLE_RISE + (y2 - y1) * p);
                setHeight(swap.selected2, y2 + BOTTLE_RISE + (y1 - y2) * p);
            }
            if (swap.timer >= 2) {
                const float p = unit(swap.timer - 2);
                setHeight(swap.selected1, y2 + BOTTLE_RISE * (1 - p));
                setHeight(swap.selected2, y1 + BOTTLE_RISE * (1 - p));
            }
        }
    } else if (known(swap.lastSelected1)) {
        setHeight(swap.lastSelected1, restY(swap.lastSelected1) + BOTTLE_RISE * unit(swap.timer2));
    }
}

// Bottles 1, 3 and 5 on the slots 0, 2 and 4 and the other two between them, in any order.
bool Level3::bottlesAlternate() const {
    const auto& slots = ketchupSwap.correctPositions;
    for (std::size_t bottle = 0; bottle < ketchup_List.size(); ++bottle) {
        bool fits = false;
        for (std::size_t slot = bottle % 2; slot < slots.size(); slot += 2)
            fits = fits || closeEnough(getPosition(ketchup_List[bottle]), slots[slot], BOTTLE_REACH);
        if (!fits) return false;
    }
    return true;
}

// The wrench turns two nuts and comes back after the first; the doors open once both are off.
void Level3::maticeInteraction() {
    if (alien_6->usable) return;

    const std::array<std::pair<AnimatedElement*, AnimatedElement*>, 2> nuts{{
        {useWrench_2, useWrench_3},
        {useWrench_3, useWrench_2},
    }};
    for (const auto& [nut, other] : nuts) {
        if (!checkPlaceItem(itemWrench, nut)) continue;
        play(nut, 1, 1);
        nut->usable = false;
        if (other->usable) {
            selectedItem = nullptr;
            takeItem(nullptr, itemWrench);
        }
    }
    if (areCurrent(useWrench_List, 1)) {
        play(WrenchDoors, 1, 1);
        alien_6->usable = true;
        finishQuest("useWrench");
    }
    for (auto* nut : useWrench_List) {
        if (nut->current == 1) nut->visible = false;
    }
}

// The key goes into the lock and turns there once it is fully in.
void Level3::keyInteraction() {
    if (alien_9->usable) return;

    if (checkPlaceItem(itemKey, placeKeyHere)) {
        placeKeyHere->usable = false;
        keyPlaced->visible = true;
        play(keyIsPlacedEmpt, 1, 1);
        keyPlaced->usable = true;
    }
    if (keyIsPlacedEmpt->current != 1) return;
    if (rotateAboveSnapToEnd(keyPlaced, KEY_SPEED, KEY_SNAP)) {
        play(doorKeyOpen, 1, 1);
        alien_9->usable = true;
        finishQuest("useKey");
    }
}

// A brick pushed into the wall opens the small door of the key.
void Level3::brickInteraction() {
    if (!dragSnapToEnd(moveInBrick, BRICK_SNAP)) return;
    play(smallKeyDoor, 1, 1);
    keyPickup->usable = true;
}

// Two held buttons move the garage door; once it is up the truck drives out, and its crank winds the window
// that the cat sits behind.
void Level3::doorInteraction() {
    const float dt = Time::deltaTime();
    if (alien_8->usable) {
        for (auto* button : doorBtn_List) {
            button->current -= BUTTON_SPEED * dt;
            clampCurrent(button);
        }
        return;
    }

    if (EmptyTruck->current == 0) {
        for (auto* button : doorBtn_List) {
            if (focused != button) {
                button->current -= BUTTON_SPEED * dt;
                continue;
            }
            button->current += BUTTON_SPEED * dt;
            garageDoor->current += (button == doorBtn_1 ? dt : -dt) / GARAGE_SECONDS;
        }
    }
    for (auto* part : {doorBtn_1, doorBtn_2, garageDoor}) clampCurrent(part);

    if (garageDoor->current > GARAGE_OPEN && EmptyTruck->current == 0) {
        play(garageDoor, 1, 1);
        makeUnusable({doorBtn_1, doorBtn_2});
        play(EmptyTruck, 1, 1);
        cat14Zoom->usable = true;
        switchZoomCamera(camCat14);
    }

    if (EmptyTruck->current > TRUCK_OUT) {
        rotateAbove(polugicaProzor, 1, 0, INFINITE);
        windowTruck->current += site::windowWinding(stepThisFrame(polugicaProzor));
        if (windowTruck->current > WINDOW_OPEN) {
            alien_8->usable = true;
            play(windowTruck, 1, 1);
            polugicaProzor->usable = false;
            finishQuest("garageOpen");
        }
    }
    clampCurrent(windowTruck);
}

}  // namespace tambrel
