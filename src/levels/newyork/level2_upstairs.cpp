#include "engine/render/camera.h"
#include "level/secret_code.h"
#include "levels/newyork/level2.h"

namespace tambrel {
namespace {

constexpr float DIAL_RADIUS = 0.1f;

// The window's wheels show the hub's secret code, which is where a player can learn it.
constexpr auto WINDOW_CODE = SECRET_CODE;
constexpr float WHEEL_SPEED = 2;
constexpr float RISER_AJAR = 0.1f;
constexpr float RISER_OPEN = 0.35f;

// Detents 0.1, 0.5 and 0.9, numbered 0 to 2.
constexpr std::array LADDER_CODE{0, 1, 0, 2, 2};
constexpr std::array SYMBOL_CODE{3, 0, 5, 4};
constexpr float SYMBOL_SPEED = -1.5f;
constexpr float LADDER_DOOR_OPEN = 0.6f;

constexpr std::array PICTURE_CODE{0, 0, 0, 0, 0};
constexpr float WATER_DOORS_OPEN = 0.5f;

constexpr std::size_t SHORT_SNAKE = 3;
constexpr float SNAKE_BOARD_RAISED = 0.7f;
constexpr float SAFE_AJAR = 0.1f;
constexpr float SAFE_OPEN = 0.7f;

}  // namespace

// Four wheels on the window's riser; on the code the riser comes loose and can be pulled up.
void Level2::combinationLockPuzzle() {
    if (!windowClicker->usable) {
        for (auto* wheel : numbers_List) rotateFacing(wheel, UP, DIAL_RADIUS, WHEEL_SPEED);
        vibrateOnHotspotList(numbers_List);
        if (isOneFocused(numbers_List) || !restOn(numbers_List, WINDOW_CODE)) return;
        play(windowRiser, 1, RISER_AJAR);
        windowClicker->usable = true;
        return;
    }

    dragLinear(windowRiser);
    if (focused == windowRiser || windowRiser->current <= RISER_OPEN) return;
    play(windowRiser);
    alien_1->usable = true;
    windowRiser->usable = false;
    finishQuest("windowCode");
}

// Five ladder sliders turn the ladder round; four symbols on the top door open it. Neither waits for the
// other: the scene decides what can be reached.
void Level2::ladderInteraction() {
    if (ladderTurner->current == 0) {
        for (auto* slider : sliderLadder_List) dragLinear(slider);
        if (focused == nullptr && restOn(sliderLadder_List, LADDER_CODE)) play(ladderTurner);
    }
    if (topDoor->current == 0) {
        const Vec3 screenUp = sceneCamera->object()->up();
        for (auto* symbol : symbolRotator_List) rotateFacing(symbol, screenUp, DIAL_RADIUS, SYMBOL_SPEED);
        vibrateOnHotspotList(symbolRotator_List);
        if (focused == nullptr && restOn(symbolRotator_List, SYMBOL_CODE)) {
            play(topDoor);
            finishQuest("ladders");
        }
    }
    alien_4->usable = topDoor->current > LADDER_DOOR_OPEN;
}

// A handle winds the tower round to face the street; then its five picture strips must show the whole
// picture, which lets the water out and the doors open.
void Level2::vodotoranjPuzzle() {
    if (waterMovers1->current == 0) {
        if (waterTowerRotator->current != 1) {
            rotateAbove(rotatorVodotoranj, -1);
            waterTowerRotator->current = rotatorVodotoranj->current;
        }
        if (waterTowerRotator->current != 1) return;
        for (auto* picture : rotatorPictureTower_List) rotateFacing(picture, UP, DIAL_RADIUS, 1);
        if (focused != nullptr || !restOn(rotatorPictureTower_List, PICTURE_CODE)) return;
        play(waterMovers1);
        play(waterMovers2);
        return;
    }

    if (waterMovers1->current == 1 && smallDoorWater_1->current == 0) {
        for (auto* door : smallDoorWater_List) play(door);
    }
    if (smallDoorWater_1->current <= WATER_DOORS_OPEN) return;
    makeUnusable(rotatorPictureTower_List);
    alien_5->usable = true;
    finishQuest("waterTower");
}

// Two pieces of track trade places until the groove runs through; the slider's way then reaches the end,
// and the board rises on the safe.
void Level2::snakePuzzle() {
    updateSwapPuzzle(snakeSwapper);
    updateSnakePuzzle(snakePuzzle1);
    if (snakeSwapper.finished && snakePuzzle1.snakePoints.size() == SHORT_SNAKE) {
        snakePuzzle1.snakePoints = empSnake_List;
        snakePuzzle1.canFinish = true;
    }
    if (snakePuzzle1.finished && snakeHolder->current == 0) {
        play(snakeHolder);
        testHere->visible = true;
        switchZoomCamera(camTestHere);
        bankWindowZoom->visible = false;
    }
    if (snakeHolder->current > SNAKE_BOARD_RAISED) safePuzzle();
}

// A dial winds the safe's bolt back; the door then swings open under the finger.
void Level2::safePuzzle() {
    if (rotatorSafe->current < 1) rotateAbove(rotatorSafe, -1);
    if (rotatorSafe->current == 1 && safe->current == 0) play(safe, 1, SAFE_AJAR);
    if (rotatorSafe->current != 1) return;

    if (safe->current <= SAFE_OPEN) safeClick->usable = true;
    rotateFacing(safe, -UP, DIAL_RADIUS, 1);
    if (safe->current <= SAFE_OPEN || focused == safe) return;
    alien_9->usable = true;
    makeUnusable({safeClick, safe});
    play(safe);
    finishQuest("safe");
}

// The swapper is rebuilt unsolved at every start, so a board that the snapshot holds solved, with both its
// pieces made unusable by the solving swap, is counted solved again; the path grows on the next frame.
void Level2::restoreSnake() {
    if (std::ranges::none_of(snakeSwapper.pieces, &Element::usable)) snakeSwapper.finished = true;
}

}  // namespace tambrel
