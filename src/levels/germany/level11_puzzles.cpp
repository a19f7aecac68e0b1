#include "engine/core/time.h"
#include "level/puzzles/free_slots.h"
#include "levels/germany/level11.h"

namespace tambrel {
namespace {

// Small slider k belongs on stop `DOOR_SOLUTION[k]` of `empPath_List`.
constexpr std::array DOOR_SOLUTION{0, 3, 4};
constexpr int FIRST_CARRIAGE_STOP = 5;
constexpr int NO_STOP = -1;
constexpr float STOP_REACH = 0.055f;
/// About 25.8 degrees either side of the swipe.
constexpr float SWIPE_AIM = 0.9f;
constexpr float SLIDE_SECONDS = 0.2f;

// The snake window's rotator turns about this height in the world, whatever the level's pose.
constexpr float SNAKE_MIDDLE_HEIGHT = 1.076f;

constexpr float BOX_DOOR_SPEED = 2;
constexpr float BOX_DOOR_SNAP = 0.5f;
constexpr float BOX_LIFTED = 0.93f;

constexpr float PUSHER_THROUGH = 0.8f;
constexpr int LANTERN_GOAL = 2;
constexpr int WINDOW_GOAL = 1;

constexpr float MILL_SPEED = 0.1f;
/// The mill turns a fifth of the hand wheel's turn, the other way.
constexpr float MILL_GEARING = -5;
/// A change this large is the wheel's own wrap past 0 and 1.
constexpr float WHEEL_WRAP = 0.9f;

constexpr float BUTTON_SPEED = 3;
/// Buttons 2, 4 and 8, or the other five.
constexpr unsigned BUTTON_CODE = 138;

bool isInCode(std::size_t button) {
    return (BUTTON_CODE >> button & 1U) != 0;
}

}  // namespace

// Three small sliders are swiped between stops, three of which ride on a carriage that the finger drags.
void Level11::doorSliderPuzzle() {
    if (alien_2->usable) return;

    dragLinear(slider);
    vibrateOnHotspot(slider);
    if (swipeUsable) {
        for (std::size_t i = 0; i < sliders_List.size(); ++i) swipeSmallSlider(i);
    }

    for (std::size_t k = 0; k < DOOR_SOLUTION.size(); ++k) {
        if (!closeEnough(sliders_List[k], empPath_List[DOOR_SOLUTION[k]])) return;
    }
    play(doorSliders, 1, 1);
    alien_2->usable = true;
    finishQuest("slidersTri");
}

int Level11::getCurrentSliderPoint(const Element* smallSlider) const {
    for (std::size_t stop = 0; stop < swipePath.size(); ++stop) {
        if (closeEnough(smallSlider, swipePath[stop])) return static_cast<int>(stop);
    }
    return NO_STOP;
}

// The door faces the viewer: a swipe to the right of the screen goes toward the world's -x, one up toward +y.
void Level11::swipeSmallSlider(std::size_t index) {
    Element* piece = sliders_List[index];
    if (focused != piece || dirSwipe4 == Vec2{}) return;

    // From the carriage a slider can only leave sideways.
    if (getCurrentSliderPoint(piece) >= FIRST_CARRIAGE_STOP) dirSwipe4.y = 0;
    const Vec3 aim{-dirSwipe4.x, dirSwipe4.y, 0};

    const Element* target = nullptr;
    int targetStop = NO_STOP;
    for (std::size_t stop = 0; stop < swipePath.size() && !target; ++stop) {
        if (!closeEnough(piece, swipePath[stop], STOP_REACH)) continue;
        const Vec3 way = getPosition(swipePath[stop]) - getPosition(piece);
        const Vec3 direction = glm::length(way) > 1e-5f ? glm::normalize(way) : Vec3{};
        if (glm::dot(direction, aim) <= SWIPE_AIM) continue;
        target = swipePath[stop];
        targetStop = static_cast<int>(stop);
    }
    if (!target) return;
    for (std::size_t other = 0; other < sliders_List.size(); ++other) {
        if (other != index && getCurrentSliderPoint(sliders_List[other]) == targetStop) return;
    }

    swipeUsable = false;
    seatOnStop(piece, targetStop);
    ZelmTween::tweenPos(twPlayer, piece->object(), getPosition(target), SLIDE_SECONDS,
                        [this] { swipeUsable = true; });
}

void Level11::seatOnStop(Element* smallSlider, int stop) {
    Element* holder = stop >= FIRST_CARRIAGE_STOP ? static_cast<Element*>(slider) : doorSliders;
    smallSlider->object()->setParent(holder->object());
}

// A snapshot keeps no move, so a small slider that was on its way stands between two stops. It goes to the
// nearest free one, and rides with the carriage if that stop is on it.
void Level11::restoreDoorSliders() {
    if (alien_2->usable) return;

    const std::vector<int> stops = putOnNearestFreeSlots(sliders_List, swipePath);
    for (std::size_t i = 0; i < stops.size(); ++i) {
        if (stops[i] != NO_STOP) seatOnStop(sliders_List[i], stops[i]);
    }
}

// A crank swings the pole. With the hook on it, the pole fetches the cat box from the water, and once the box
// has swung back its door can be turned open.
void Level11::hookInteraction() {
    rotateAbove(fishRotator, -1);
    fishPole->current = fishRotator->current;
    const Vec3 tip = getPosition(empPole);
    for (auto* rider : {fishTop, placeHook, topPoleZoom}) setPosition(rider, tip);

    if (fishPole->current == 1 && placedHook->visible) boxConnecteHook = true;
    if (boxConnecteHook) {
        setPosition(catBox, tip);
        const bool lifted = fishPole->current < BOX_LIFTED;
        boxZoom->usable = lifted && currentZoomElement != boxZoom;
        if (lifted && rotateFacingSnapToEnd(catBoxDoor, UP, BOX_DOOR_SPEED, BOX_DOOR_SNAP)) {
            alien_5->usable = true;
            makeUnusable({poleZoom, fishRotator});
            finishQuest("pickUpCatWater");
        }
    }

    if (checkPlaceItem(itemHook, placeHook)) {
        boxZoom->usable = true;
        placeHook->usable = false;
        placedHook->visible = true;
        play(placedHook, 1, 1);
        finishQuest("placePole");
    }
}

// Two rotators, both let go at a half turn.
void Level11::windowInteraction() {
    if (alien_8->usable) return;

    for (auto* rotator : rotatorsMiddle_List) rotateAbove(rotator, -1);
    if (isOneFocused(rotatorsMiddle_List)) return;
    if (!isAtHotspot(rotatorsMiddle_1, WINDOW_GOAL) || !isAtHotspot(rotatorsMiddle_2, WINDOW_GOAL)) return;

    play(windowDropper, 1, 1);
    alien_8->usable = true;
    finishQuest("rotateTwo");
}

// Pushing the pusher through frees the lantern's slider, whose third stop opens the door behind.
void Level11::lanternInteraction() {
    if (alien_3->usable) return;

    dragLinear(lanternPusher);
    if (lanternPusher->current > PUSHER_THROUGH && lanternPusher->usable) {
        lanternPusher->usable = false;
        focused = nullptr;
        play(lanternPusher, 1, 1);
        sliderLantern->usable = true;
    }
    lanternDropper->current = lanternPusher->current;

    dragLinear(sliderLantern);
    if (!isAtHotspot(sliderLantern, LANTERN_GOAL)) return;

    switchZoomCamera(camDoor);
    cat3Zoom->usable = false;
    play(doorOpen, 1, 1);
    alien_3->usable = true;
    finishQuest("lanternSolve");
}

// The mill turns by itself. Holding the hand wheel stops it, and turning the wheel turns it slowly back.
void Level11::wheelInteraction() {
    if (focused == wheellRotator) {
        woodMillParts_1->playing = false;
        cubeSwappers.resetSelection = circleSwappers.resetSelection = true;
        if (!cubeSwappers.piecesMovingBack && !circleSwappers.piecesMovingBack) {
            rotateAbove(wheellRotator, -1);
            const float turned = stepThisFrame(wheellRotator);
            if (std::abs(turned) < WHEEL_WRAP) woodMillParts_1->current += turned / MILL_GEARING;
        }
    } else {
        play(woodMillParts_1, MILL_SPEED, 1);
    }

    float& mill = woodMillParts_1->current;
    if (mill < 0) mill += 1;
    if (mill > 1) mill -= 1;
    mill = std::clamp(mill, 0.0f, 1.0f);
}

// Two swap boards ride on the mill. A sorted board takes its piece, which opens its holder.
void Level11::windmillInteraction() {
    // A snapshot restores a sorted board's place but not the board.
    if (placeCube->usable && !cubeSwappers.finished) debugSolveSwapPuzzle(cubeSwappers);
    if (placeCircle->usable && !circleSwappers.finished) debugSolveSwapPuzzle(circleSwappers);

    updateSwapPuzzle(cubeSwappers);
    if (cubeSwappers.finished) {
        placeCube->usable = true;
        if (checkPlaceItem(itemCube, placeCube)) {
            boxPlaced->visible = true;
            play(boxPlaced, 1, 1);
        }
    }
    updateSwapPuzzle(circleSwappers);
    if (circleSwappers.finished) {
        placeCircle->usable = true;
        if (checkPlaceItem(itemCircle, placeCircle)) {
            circlePlaced->visible = true;
            play(circlePlaced, 1, 1);
        }
    }

    if (boxPlaced->current == 1) {
        play(cubeHolder, 1, 1);
        alien_6->usable = true;
        finishQuest("solveCube");
    }
    if (circlePlaced->current == 1) {
        play(circleHolder, 1, 1);
        alien_7->usable = true;
        finishQuest("solveCircle");
    }
}

// Eight toggles. The door opens once the buttons of the code, or all the others, have gone fully in.
void Level11::buttonsPuzzle() {
    if (alien_10->usable) return;

    for (std::size_t i = 0; i < doorButtons_List.size(); ++i) {
        if (focused == doorButtons_List[i] && currentEvent == InteractionEvent::Up) {
            vibrate();
            pressedButtons[i] = !pressedButtons[i];
        }
    }

    bool matches = true;
    bool matchesOthers = true;
    for (std::size_t i = 0; i < doorButtons_List.size(); ++i) {
        AnimatedElement* button = doorButtons_List[i];
        const float step = Time::deltaTime() * BUTTON_SPEED * (pressedButtons[i] ? 1.0f : -1.0f);
        button->current = std::clamp(button->current + step, 0.0f, 1.0f);
        lightBtn_List[i]->current = button->current;
        const float in = isInCode(i) ? 1.0f : 0.0f;
        matches = matches && button->current == in;
        matchesOthers = matchesOthers && button->current == 1 - in;
    }
    if (!matches && !matchesOthers) return;

    play(doorEnd1, 1, 1);
    play(doorEnd2, 1, 1);
    alien_10->usable = true;
    finishQuest("doorButtons");
}

// Two pieces unlock two sliders, which must change ends by way of a rotator that turns half a turn.
void Level11::sliderPuzzle() {
    if (alien_4->usable) return;

    if (checkPlaceItem(itemThree1, placeItemhere2)) {
        placed_1->visible = true;
        play(placed_1, 1, 1);
    }
    if (checkPlaceItem(itemThree2, placeItemhere1)) {
        placed_2->visible = true;
        play(placed_2, 1, 1);
    }
    if (placed_1->current == 1 && !snakers_2->usable) {
        play(placers_2, 1, 1);
        snakers_2->usable = true;
    }
    if (placed_2->current == 1 && !snakers_1->usable) {
        play(placers_1, 1, 1);
        snakers_1->usable = true;
    }

    rotateAbove(midRotator, -1);
    const bool thirdIsLow = getPosition(empSnakes_3).y < SNAKE_MIDDLE_HEIGHT;
    const Element* lowerPoint = thirdIsLow ? empSnakes_3 : empSnakes_4;
    const Element* upperPoint = thirdIsLow ? empSnakes_4 : empSnakes_3;
    updateSnaker(snakers_1, snakers_2, lowerPoint, upperPoint);
    updateSnaker(snakers_2, snakers_1, lowerPoint, upperPoint);

    if (!closeEnough(snakers_1, empSnakes_1) || !closeEnough(snakers_2, empSnakes_6)) return;
    play(windowDoor, 1, 1);
    alien_4->usable = true;
    finishQuest("solvePlacedItems");
}

void Level11::updateSnaker(Element* snaker, const Element* otherSnaker, const Element* lowerPoint,
                           const Element* upperPoint) {
    if (focused != snaker) return;

    const float height = getPosition(snaker).y;
    const float otherHeight = getPosition(otherSnaker).y;
    if (height < SNAKE_MIDDLE_HEIGHT && otherHeight > SNAKE_MIDDLE_HEIGHT) {
        dragFromTo(snaker->object(), getPosition(empSnakes_6), getPosition(lowerPoint));
    } else if (height > SNAKE_MIDDLE_HEIGHT && otherHeight < SNAKE_MIDDLE_HEIGHT) {
        dragFromTo(snaker->object(), getPosition(empSnakes_1), getPosition(upperPoint));
    }

    // Left on a point of the rotator, a slider turns with it.
    const bool onRotator = closeEnough(snaker, empSnakes_3) || closeEnough(snaker, empSnakes_4);
    snaker->object()->setParent((onRotator ? midRotator : placers_2)->object());
}

}  // namespace tambrel
