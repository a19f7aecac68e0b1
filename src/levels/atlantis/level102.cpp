#include "levels/atlantis/level102.h"

#include <array>

namespace tambrel {
namespace {

/// The number that each wheel must show, counted from 0, in `numbers_List` order.
constexpr std::array WHEEL_CODE{1, 2, 2, 1};
constexpr int WHEEL_FACES = 6;
constexpr float WHEEL_SNAP = 1;
constexpr Vec3 WHEEL_AXIS{0, 1, 0};
constexpr float WHEEL_RADIUS = 0.1f;
constexpr float WHEEL_TURN = 2;

}  // namespace

void Level102::init() {
    initItems({}, {});
    registerQuests({"alien_1", "alien_2", "alien_3", "alien_4", "alien_5", "alien_6", "alien_7", "alien_9",
                    "alien_10", "openStatue", "alien_8"});
    // The order is part of the save format. `cat8Zoom` is no view: the eighth cat is seen from the tower's.
    registerZoomAreas({
        {cat1Zoom, camCat1},
        {cat2Zoom, camCat2},
        {cat3Zoom, camCat3},
        {cat4Zoom, camCat4},
        {cat5Zoom, camCat5},
        {cat6Zoom, camCat6},
        {cat7Zoom, camCat7},
        {cat9Zoom, camCat9},
        {cat10Zoom, camCat10},
        {cat11Zoom, camCat11},
    });
    initLoops();
    alien_8->usable = false;
    for (auto* wheel : numbers_List) registerHotspots(wheel, WHEEL_FACES, CIRCULAR, WHEEL_SNAP);
}

void Level102::initLoops() {
    playLoop(okretac, 0.5f);
    playLoop(roster, 0.1f);
    playLoop(klimaSmall1, 2);
    playLoop(klimaSmall2, 2);
    playLoop(strelice, 1);
    playLoop(fanTop, 2);
}

// Kids mode poses nothing here: the wheels work as in play, and the cat behind the door is free anyway.
void Level102::processEvent() {
    wheelLock();
}

// Four wheels on the tower door's riser. Once the door has begun to open they turn no more, and a wheel
// still in the finger never opens it.
void Level102::wheelLock() {
    if (doorAtlantida->current != 0) return;

    const bool released = !isOneFocused(numbers_List);
    bool onCode = true;
    for (std::size_t i = 0; i < WHEEL_CODE.size(); ++i) {
        rotateFacing(numbers_List[i], WHEEL_AXIS, WHEEL_RADIUS, WHEEL_TURN);
        onCode = onCode && isAtHotspot(numbers_List[i], WHEEL_CODE[i]);
    }
    vibrateOnHotspotList(numbers_List);
    if (!released || !onCode) return;

    play(doorAtlantida);
    finishQuest("openStatue");
    alien_8->usable = true;
}

}  // namespace tambrel
