#include <algorithm>

#include "engine/core/time.h"
#include "levels/tokyo/level25.h"

namespace tambrel {
namespace {

constexpr float ON_SLOT = 0.01f;
constexpr float LEVER_RADIUS = 0.1f;
constexpr float LEVER_SPEED = 6;
/// Beyond this a lever holds its door half open.
constexpr float LEVER_PULLED = 0.8f;
constexpr float DOOR_HALF_SPEED = 0.5f;
constexpr float DOOR_HALF_OPEN = 0.9f;

}  // namespace

Vec3 Level25::slotOf(const SwapPuzzle& swapper, int slot) const {
    return NormalModeToARRatio(swapper.correctPositions[slot]);
}

// The rotor on its first detent, the swapper in order and both door halves held open: then the lower doors
// open on the third cat.
void Level25::doorsPuzzles() {
    if (alien_3->usable) return;

    rotateAbove(doorRotos, -1, 0, INFINITE);
    updateSwapPuzzle(doorSwap);
    if (doorSwap.timer >= factory::SWAP_DONE && factory::doorPiecesInOrder([&](int piece, int slot) {
            return glm::distance(doorSwap.positionOf(piece), slotOf(doorSwap, slot)) <= ON_SLOT;
        }))
        doorSwap.finished = true;

    const float step = Time::deltaTime() * DOOR_HALF_SPEED;
    for (std::size_t k = 0; k < leverno_List.size(); ++k) {
        rotateFacing(leverno_List[k], Vec3{1, 0, 0}, LEVER_RADIUS, LEVER_SPEED);
        auto* half = DoorsPull_List[k];
        const float pulled = leverno_List[k]->current > LEVER_PULLED ? step : -step;
        half->current = std::clamp(half->current + pulled, 0.0f, 1.0f);
    }

    if (doorRotos->current != 0 || !doorSwap.finished || DoorsPull_1->current <= DOOR_HALF_OPEN ||
        DoorsPull_2->current <= DOOR_HALF_OPEN)
        return;
    play(DoorsUp);
    play(DoorsDown);
    alien_3->usable = true;
    finishQuest("downDoor");
    switchZoomCamera(camCat12);
}

// Two pieces come from the inventory; then the ten pieces are swapped until each two that belong together
// stand on the two slots of one pair.
void Level25::swappersElectric() {
    if (alien_10->usable) return;

    updateSwapPuzzle(swapElectric);
    if (checkPlaceItem(itemS1, swapClick_1)) {
        swappersElectric_04->visible = true;
        play(empSPlaced1);
    }
    if (checkPlaceItem(itemS2, swapClick_2)) {
        swappersElectric_07->visible = true;
        play(empSPlaced2);
    }

    if (swapElectric.timer < factory::SWAP_DONE) return;
    const bool joined = factory::electricPairsJoin([&](int piece, int slot) {
        return closeEnough(swapElectric.positionOf(piece), slotOf(swapElectric, slot), ON_SLOT);
    });
    if (!joined || !swappersElectric_04->visible || !swappersElectric_07->visible) return;
    swapElectric.finished = true;
    play(batteryDoor);
    alien_10->usable = true;
    finishQuest("solveSwappersDown");
}

}  // namespace tambrel
