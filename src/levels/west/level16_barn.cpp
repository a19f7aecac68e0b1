#include <algorithm>

#include "engine/core/time.h"
#include "levels/west/level16.h"

namespace tambrel {
namespace {

constexpr float BUTTON_TRAVEL_SPEED = 3;
constexpr float RESET_DELAY = 0.7f;

constexpr float TURN_SPEED = -1;
constexpr float DETENT_TOLERANCE = 0.001f;
constexpr int PATH_JOINED = 0;
constexpr std::array MILL_CODE{2, 0, 6, 4};

constexpr float ROTOR_STEP = 0.125f;
constexpr float ROTOR_SPEED = 1;

constexpr std::array ROOSTER_SEQUENCE{3, 1, 0, 3, 2, 0};
constexpr float ROOSTER_LOCK = 0.7f;

/// What each right step of the rooster fills in: an indicator and how far.
struct RoosterMark {
    int insider;
    float upTo;
};
/// By the index of `insiders_List`: `insiders_1`, `_2`, `_3`, `_4`.
constexpr std::array<RoosterMark, 6> ROOSTER_MARKS{{
    {0, 0.5f},
    {2, 1},
    {1, 0.5f},
    {0, 1},
    {3, 1},
    {1, 1},
}};

bool contains(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace

// Fifteen buttons that stay in while pressed. The ninth right press in a row opens the door; a wrong one
// shows for a moment and lets every button out again.
void Level16::farawayPuzzla() {
    if (alien_3->usable) return;

    for (int i = 0; i < std::ssize(rotatingSliders_List); ++i) {
        auto* button = rotatingSliders_List[i];
        if (isReleased(button) && !farawayReset && !contains(farawayUsed, i) &&
            farawayUsed.size() < FARAWAY_CORRECT.size()) {
            farawayUsed.push_back(i);
            shareOrderWithSnapshot();
            if (farawayUsed.back() != FARAWAY_CORRECT[farawayUsed.size() - 1]) {
                farawayReset = true;
                ZelmTween::tweenTime(twPlayer, RESET_DELAY, [this] {
                    farawayUsed = {};
                    farawayShared = false;
                    farawayReset = false;
                });
            }
        }
        const float step = BUTTON_TRAVEL_SPEED * Time::deltaTime();
        button->current = std::clamp(button->current + (contains(farawayUsed, i) ? step : -step), 0.0f, 1.0f);
    }

    if (farawayUsed.size() != FARAWAY_CORRECT.size() || farawayReset) return;
    farawayReset = true;
    ZelmTween::tweenTime(twPlayer, RESET_DELAY, [this] {
        alien_3->usable = true;
        play(slidersDoor);
        finishQuest("farawayGo");
    });
}

// Six rotors each carry a piece of a path, which is whole when every one is let go on its first detent.
void Level16::pathPuzzle() {
    if (alien_2->usable) return;

    bool joinedUp = true;
    for (auto* rotor : pathRots_List) {
        rotateAbove(rotor, TURN_SPEED);
        joinedUp = joinedUp && focused != rotor && isAtHotspot(rotor, PATH_JOINED, DETENT_TOLERANCE);
    }
    vibrateOnHotspotList(pathRots_List);
    if (!joinedUp) return;

    play(openRots);
    alien_2->usable = true;
    finishQuest("snakePath");
}

// Four dials on the turning mill, each to its own detent. The hub turns by hand as well, to no purpose.
void Level16::vjetrenjacaPuzzle() {
    if (alien_7->usable) return;

    bool set = true;
    for (std::size_t i = 0; i < numbersSliders_List.size(); ++i) {
        auto* dial = numbersSliders_List[i];
        rotateAbove(dial, TURN_SPEED);
        set = set && focused != dial && isAtHotspot(dial, MILL_CODE[i], DETENT_TOLERANCE);
    }
    if (set) {
        switchZoomCamera(camCat4);
        cat7Zoom->usable = true;
        play(doorWind);
        alien_7->usable = true;
        finishQuest("rotateWindmill");
    }
    rotateAbove(clickFasterRotate, TURN_SPEED);
}

void Level16::turnRotor(AnimatedElement* rotor, float& goal, float step) {
    // 0 and 1 are one pose: a turn down starts from 1, a turn up from 0.
    if (step < 0 && rotor->current == 0) rotor->current = 1;
    if (step > 0 && rotor->current == 1) rotor->current = 0;
    goal += step;
    if (goal == -ROTOR_STEP) goal = 1 - ROTOR_STEP;
    if (goal == 1 + ROTOR_STEP) goal = ROTOR_STEP;
}

// Two rotors of symbols, turned an eighth at a time by four buttons, meet three targets in turn; the triangle
// of the stage in hand stands apart from the others. The second rotor comes with the symbol item.
void Level16::rotateTriangles() {
    if (alien_5->usable) return;

    if (checkPlaceItem(itemSymbol, placeMeHere)) {
        rotos2Placed->visible = true;
        play(rotos2Placed);
    }

    if (currentEvent == InteractionEvent::Up) {
        for (auto* button : rotateThingies_List) {
            if (focused != button) continue;
            vibrate();
            playButton(button);
        }
        if (rotos2Placed->current == 1 && rotos2->current == rotos2Goal) {
            if (focused == rotateThingies_1)
                turnRotor(rotos2, rotos2Goal, -ROTOR_STEP);
            else if (focused == rotateThingies_2)
                turnRotor(rotos2, rotos2Goal, ROTOR_STEP);
        }
        if (rotos1->current == rotos1Goal) {
            if (focused == rotateThingies_3)
                turnRotor(rotos1, rotos1Goal, -ROTOR_STEP);
            else if (focused == rotateThingies_4)
                turnRotor(rotos1, rotos1Goal, ROTOR_STEP);
        }
    }

    approach(rotos1, rotos1Goal, ROTOR_SPEED);
    approach(rotos2, rotos2Goal, ROTOR_SPEED);
    for (int i = 0; i < std::ssize(hintsTri_List); ++i) {
        approach(hintsTri_List[i], i == solutionIndex ? 0.0f : 1.0f, ROTOR_SPEED);
    }

    if (rotos2Placed->current != 1) return;
    const float first = rotos1->current;
    const float second = rotos2->current;
    const bool secondHome = second == 0 || second == 1;
    if (solutionIndex == 0 && secondHome && (first == 0.25f || first == 0.75f)) {
        solutionIndex = 1;
    } else if (solutionIndex == 1 && secondHome && (first == 0.125f || first == 0.625f)) {
        solutionIndex = 2;
    } else if (solutionIndex == 2 && second == 0.25f && (first == 0.375f || first == 0.875f)) {
        solutionIndex = 3;
        play(doorButtonsFour);
        alien_5->usable = true;
        finishQuest("openPeace");
    }
}

// The rooster on the roof is let go on six detents in turn; the indicators fill in as it goes. A wrong one
// empties them and locks the rooster for a moment.
void Level16::kokotPuzzle() {
    if (alien_6->usable) return;

    rotateAbove(rotatorKoko, TURN_SPEED);
    if (focused == rotatorKoko) {
        kokotCorrect = true;
        return;
    }
    if (!kokotCorrect) return;

    if (getHotspot(rotatorKoko) != ROOSTER_SEQUENCE[kokotIndex]) {
        // The rooster is judged again in every frame until it is held, so a new lock starts each time.
        rotatorKoko->usable = false;
        kokotIndex = 0;
        for (auto* insider : insiders_List) play(insider, -1, 1);
        ZelmTween::tweenTime(twPlayer, ROOSTER_LOCK, [this] { rotatorKoko->usable = true; });
        return;
    }

    const RoosterMark mark = ROOSTER_MARKS[kokotIndex];
    play(insiders_List[mark.insider], 1, mark.upTo);
    ++kokotIndex;
    if (kokotIndex == std::ssize(ROOSTER_SEQUENCE)) {
        play(roofRiser);
        switchZoomCamera(camCat9);
        cat8Zoom->usable = false;
        alien_6->usable = true;
        finishQuest("rosterTop");
    }
    kokotCorrect = false;
}

}  // namespace tambrel
