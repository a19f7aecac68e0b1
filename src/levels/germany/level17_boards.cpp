#include "engine/core/time.h"
#include "levels/germany/level17.h"

namespace tambrel {
namespace {

constexpr float LEVER_SNAP = 0.9f;
constexpr float FLIP_SPEED = 3;
constexpr float MOVE_SECONDS = 0.2f;
constexpr float OPEN_DELAY = 0.35f;

/// What the arrows of buttons 1 to 4 do to the mover's cell: down a row, right, up a row, left.
constexpr std::array BUTTON_STEPS{Level17::GRID_SIDE, 1, -Level17::GRID_SIDE, -1};

constexpr float CHARGE_TURNS = 3;
constexpr float MARK_SPEED = 3;

constexpr std::array DROPPER_GOALS{1, 3, 4, 2, 0, 1};
constexpr float DROPPER_STEP = 0.25f;
constexpr float TOWER_SPEED = -0.3f;
constexpr float SIDEWAYS = 0.001f;
constexpr float COLUMN_SPEED = 3;

constexpr Level17::LetterBoard board(std::string_view tiles) {
    Level17::LetterBoard raised{};
    for (std::size_t i = 0; i < raised.size(); ++i) raised[i] = tiles[i] == '1';
    return raised;
}

}  // namespace

// A C, an A and a T on three wide by four high, each also as its complement.
const std::array<Level17::LetterBoard, 2 * Level17::LETTER_PATTERNS> Level17::LETTER_SOLUTIONS{
    board("111100100111"), board("000011011000"), board("000010000010"),
    board("111101111101"), board("000101101101"), board("111010010010"),
};

bool Level17::walkDone(const std::vector<bool>& flipped, int current) {
    int done = 0;
    for (std::size_t i = 0; i < flipped.size(); ++i) done += flipped[i] || static_cast<int>(i) == current;
    return done == GRID_CELLS;
}

int Level17::stepFrom(int cell, int button) {
    const int step = BUTTON_STEPS[button];
    const bool leavesRow =
        (step == 1 && (cell + 1) % GRID_SIDE == 0) || (step == -1 && cell % GRID_SIDE == 0);
    const int target = cell + step;
    return leavesRow || target < 0 || target >= GRID_CELLS ? -1 : target;
}

// The lever turns the panel into place. Each move flips the tile that the mover leaves; the window opens once
// every tile but the mover's own is flipped.
void Level17::windowPuzzle() {
    if (alien_8->usable) return;

    if (dragSnapToEnd(leverOpenWindow, LEVER_SNAP)) play(windowRot);
    if (windowRot->current == 1 && currentEvent == InteractionEvent::Up) {
        for (std::size_t i = 0; i < buttonsForAuto_List.size(); ++i) {
            auto* button = buttonsForAuto_List[i];
            if (button != focused) continue;
            playButton(button);
            const int target = stepFrom(currentPoint, static_cast<int>(i));
            if (target >= 0) tryMove(target);
        }
    }
    for (std::size_t i = 0; i < soloRots_List.size(); ++i) {
        moveCurrentTowards(soloRots_List[i], windowPuzzleStates[i] ? 1.0f : 0.0f,
                           FLIP_SPEED * Time::deltaTime());
    }
}

void Level17::tryMove(int target) {
    makeUnusable(buttonsForAuto_List);
    ZelmTween::tweenPos(twPlayer, sliderMoverAuto->object(), soloRots_List[target]->position() + startDiff,
                        MOVE_SECONDS, [this, target] { finishMove(target); });
}

void Level17::finishMove(int target) {
    windowPuzzleStates[currentPoint] = !windowPuzzleStates[currentPoint];
    currentPoint = target;
    shareBoardsWithSnapshot();
    countFlippedCells();
}

void Level17::countFlippedCells() {
    if (!walkDone(windowPuzzleStates, currentPoint)) {
        makeUsable(buttonsForAuto_List);
        return;
    }
    ZelmTween::tweenTime(twPlayer, OPEN_DELAY, [this] {
        play(empOpenToncek);
        play(lift8);
        makeUsable({alien_8, pot_06});
        finishQuest("openWindowSolve");
    });
}

// The rotor charges the bar that raises the tower; up there, the letter board takes three words in turn.
void Level17::roterInteraction() {
    if (alien_10->usable) return;

    if (checkPlaceItem(itemRoter, placeRoterHere)) {
        placedRoter->visible = true;
        play(empRotPlaced);
        placeRoterHere->usable = false;
    }
    rotateAbove(placedRoter);
    // The jump across the seam of a full turn is no turn.
    const float turned = stepThisFrame(placedRoter);
    if (std::abs(turned) < 0.5f) loadBar->current = clamp01(loadBar->current + turned / CHARGE_TURNS);
    if (loadBar->current == 1 && riserTower->current == 0) {
        zoomOutCamera();
        play(riserTower);
        makeUsable({cat23Zoom, post_germany9, cat18Zoom, cat19Zoom});
        finishQuest("placeUseRotator");
    }
    if (riserTower->current != 1) return;

    for (std::size_t i = 0; i < catLetters_List.size(); ++i) {
        if (isReleased(catLetters_List[i])) {
            catLettersStates[i] = !catLettersStates[i];
            shareBoardsWithSnapshot();
        }
        moveCurrentTowards(catLetters_List[i], catLettersStates[i] ? 1.0f : 0.0f,
                           FLIP_SPEED * Time::deltaTime());
    }
    if (catLettersSolutionIndex < LETTER_PATTERNS &&
        (checkSolution(2 * catLettersSolutionIndex) || checkSolution(2 * catLettersSolutionIndex + 1))) {
        ++catLettersSolutionIndex;
    }
    for (int i = 0; i < LETTER_PATTERNS; ++i) {
        if (i < catLettersSolutionIndex) offsetCurrent(catCorrect_List[i], MARK_SPEED * Time::deltaTime());
    }
    if (!areCurrent(catCorrect_List, 1)) return;

    play(doorCatNumb);
    alien_10->usable = true;
    finishQuest("solvecat");
}

bool Level17::checkSolution(int row) const {
    return std::ranges::equal(catLettersStates, LETTER_SOLUTIONS[row]);
}

// Sideways drags turn the tower, and the dropper that faces the camera may be dragged to the height that the
// gauge on the tower shows for it.
void Level17::kulaPuzzle() {
    if (alien_3->usable) return;

    const float speed = std::abs(changeRelative.x) > SIDEWAYS ? TOWER_SPEED : 0;
    rotateFacing(rotatorTower, UP, 0.1f, speed);
    const int detent = getHotspot(rotatorTower);
    const int facing = detent % 2 == 0 ? detent / 2 : -1;
    if (facing >= 0) {
        autoDroppers->current =
            moveTowards(autoDroppers->current, DROPPER_STEP * DROPPER_GOALS[facing], Time::deltaTime());
    }
    for (int i = 0; i < static_cast<int>(dropTowr_List.size()); ++i) {
        if (i == facing) dragLinear(empDropr_List[i]);
        offsetCurrent(dropTowr_List[i], (i == facing ? COLUMN_SPEED : -COLUMN_SPEED) * Time::deltaTime());
    }
    for (std::size_t i = 0; i < empDropr_List.size(); ++i) {
        if (empDropr_List[i] == focused || !isAtHotspot(empDropr_List[i], DROPPER_GOALS[i])) return;
    }

    play(riserMeBoy);
    switchZoomCamera(camCat5);
    cat4Zoom->usable = false;
    alien_3->usable = true;
    finishQuest("solveRoundTower");
}

}  // namespace tambrel
