#include <algorithm>

#include "engine/core/time.h"
#include "engine/math/scalar.h"
#include "levels/tokyo/level25.h"

namespace tambrel {
namespace {

/// The detents of the three valves, of eight.
constexpr std::array VALVE_CODE{4, 1, 5};
constexpr float LID_SNAP = 0.9f;
constexpr float PLACED = 0.9f;
constexpr float SLIDER_GLIDE = 3;
constexpr float LOCK_SNAP = 0.9f;
constexpr float PIN_UP = 0.9f;
constexpr float LID_OPEN = 0.5f;

}  // namespace

// Three valves let go on their detents stop the water; then the lid lever opens the top on the fifth cat.
void Level25::kotaoPuzzle() {
    if (!alien_5->usable) {
        if (goTop->current == 0) {
            bool allSet = true;
            for (std::size_t i = 0; i < stopWater_List.size(); ++i) {
                auto* valve = stopWater_List[i];
                rotateAbove(valve, 1, 0, INFINITE);
                if (!isAtHotspot(valve, VALVE_CODE[i]) || focused == valve) allSet = false;
            }
            if (allSet) {
                if (kotaoParticles) kotaoParticles->setActive(false);
                play(goDown);
                play(goTop);
                finishQuest("pipesSolve");
            }
        } else if (rotateAboveSnapToEnd(openTop, 1, LID_SNAP)) {
            play(OpenTopDoors);
            alien_5->usable = true;
        }
    }
    if (goTop->current == 1 && kotaoParticles) kotaoParticles->setActive(false);
}

// The first two places show each other's object, which stands at the place.
void Level25::recycledPuzzle() {
    if (alien_2->usable) return;

    const std::array<AnimatedElement*, 3> shown{recyclePlaced_2, recyclePlaced_1, recyclePlaced_3};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (!checkPlaceItem(itemRecycle_List[i], placeRec_List[i])) continue;
        shown[i]->visible = true;
        play(shown[i]);
    }
    if (!std::ranges::all_of(recyclePlaced_List,
                             [](const AnimatedElement* placed) { return placed->current >= PLACED; }))
        return;
    for (auto* door : openCat2_List) play(door);
    alien_2->usable = true;
    finishQuest("useTrash");
}

// Each stretch of the slider's track is open only while the rotors beside it stand on their detents; at the
// end the box rises with the third recycling item.
void Level25::rotatorSlider() {
    if (recPickup3->usable) return;

    for (auto* rotor : snakeRoters_List) rotateAbove(rotor, 1, 0, INFINITE);
    const Element* nearest = getClosestElement(snakeSlider, empSnakePath_List);

    if (focused == snakeSlider) {
        const float r1 = snakeRoters_1->current;
        const float r2 = snakeRoters_2->current;
        const float r3 = snakeRoters_3->current;
        const bool firstOpen = r1 == 0.5f && r2 == 0;
        const bool secondOpen = r2 == 0.25f && r3 == 0.75f;
        const bool thirdOpen = r3 == 0;
        const auto drag = [&](const Element* from, const Element* to) {
            dragFromTo(snakeSlider->object(), from->position(), to->position());
        };
        if ((nearest == empSnakePath_1 || nearest == empSnakePath_2) && firstOpen) {
            drag(empSnakePath_1, empSnakePath_2);
        } else if ((nearest == empSnakePath_2 || nearest == empSnakePath_3) && secondOpen) {
            drag(empSnakePath_2, empSnakePath_3);
        } else if ((nearest == empSnakePath_3 || nearest == empSnakePath_4) && thirdOpen) {
            drag(empSnakePath_3, empSnakePath_4);
        }
    } else if (nearest) {
        setPosition(snakeSlider, moveTowards(snakeSlider->position(), nearest->position(),
                                             SLIDER_GLIDE * Time::deltaTime()));
    }

    if (!closeEnough(snakeSlider, empSnakePath_4)) return;
    play(boxRiser);
    switchZoomCamera(camCat8);
    cat7Zoom->usable = false;
    recPickup3->usable = true;
}

// The lock rotor springs back unless it is let go at its end; twelve pins rise behind it, the last first, and
// the lid opens when all are up.
void Level25::lockRotatorInteraction() {
    if (openWireBox->current != 0) return;

    const float dt = Time::deltaTime();
    rotateAboveSnapToEnd(lockosRotos, 1, LOCK_SNAP);
    if (lockosRotos->usable && focused != lockosRotos)
        lockosRotos->current = moveTowards(lockosRotos->current, 0.0f, dt);

    const float turn = lockosRotos->current;
    bool allUp = true;
    for (int i = 0; i < factory::LOCK_PINS; ++i) {
        auto* pin = lockos_List[i];
        if (pin->current < PIN_UP) allUp = false;
        pin->current = moveTowards(pin->current, factory::pinTarget(i, turn), dt);
    }
    if (allUp) play(openWireBox);
}

// Each lever flips the lamps that it is wired to; all five true lamps lit open the upper doors.
void Level25::trueFalseSwitchPuzzle() {
    if (openWireBox->current <= LID_OPEN || alien_9->usable) return;

    if (currentEvent == InteractionEvent::Up) {
        for (int k = 0; k < factory::LEVERS; ++k) {
            auto* lever = leverSmall_List[k];
            if (focused != lever) continue;
            if (lever->stopTarget == 0) {
                play(lever, 1, 1);
            } else {
                play(lever, -1, 0);
            }
            for (int lamp = 0; lamp < factory::LEVERS; ++lamp) {
                if (!factory::flips(k, lamp)) continue;
                trueLever_List[lamp]->visible = !trueLever_List[lamp]->visible;
                wrongLever_List[lamp]->visible = !wrongLever_List[lamp]->visible;
            }
        }
    }

    if (!std::ranges::all_of(trueLever_List, [](const Element* lamp) { return lamp->visible; })) return;
    for (auto* door : doorSecond_List) play(door);
    alien_9->usable = true;
    s2Pickup->usable = true;
    switchZoomCamera(camCat25);
    finishQuest("openTopDoor");
}

}  // namespace tambrel
