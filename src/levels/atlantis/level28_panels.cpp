#include <algorithm>

#include "engine/core/time.h"
#include "levels/atlantis/level28.h"

namespace tambrel {
namespace {

using namespace sunkenHouse;

constexpr float BUTTON_SPEED = 2;
constexpr float PIECE_SPEED = 0.5f;
constexpr float ON_POINT = 0.001f;
constexpr float GLIDE_SECONDS = 0.5f;
constexpr float FLOOR_RETURN_SECONDS = 0.3f;

}  // namespace

// Eight toggles; the door opens once those of the code are on and the others off.
void Level28::doorButtons() {
    if (!alien_2->usable) {
        for (int i = 0; i < DOOR_BUTTONS; ++i) {
            if (!isReleased(doorButtons_List[i])) continue;
            vibrate();
            buttonStates[i] = !buttonStates[i];
        }
        if (buttonStates == DOOR_CODE) {
            play(doorEnd2);
            play(doorFrontEnd1_1);
            alien_2->usable = true;
            finishQuest("solveDoorDown");
        }
    }
    for (int i = 0; i < DOOR_BUTTONS; ++i) {
        const float target = buttonStates[i] ? 1 : 0;
        approach(doorButtons_List[i], target, BUTTON_SPEED);
        approach(lightBtn_List[i], target, BUTTON_SPEED);
    }
}

// Four pieces are swapped on their start marks; the start button sends them one after another along the
// routes that leave their marks. Each route ends at its own exit, and the cat is free once every piece has
// reached the exit of its colour.
void Level28::labirintSwap() {
    updateSwapPuzzle(likoviSwap);
    if (likoviSwap.usable && focused == buttonsLeft_2 && likoviSwap.selected2 == NONE) startLabyrinth();

    const auto heading = likoviGoal;
    if (likoviPlaying && puzzleSwap_0->usable) {
        // A piece sets off only once the one before it stands on its exit.
        bool go = true;
        for (int i = 0; i < PIECES && go; ++i) go = stepPiece(i);
    }
    for (int i = 0; i < PIECES; ++i) {
        if (likoviGoal[i] != heading[i]) prevLikoviGoal[i] = heading[i];
    }
}

// A half-made selection is dropped, and its piece sinks back before it sets off. Each run starts with no
// point behind any piece, even if the last run's were kept.
void Level28::startLabyrinth() {
    likoviSwap.usable = false;
    likoviSwap.lastSelected1 = likoviSwap.selected1;
    likoviSwap.selected1 = NONE;
    for (int i = 0; i < PIECES; ++i) {
        const Element* mark = getClosestElement(puzzleSwap_List[i], StartEmpty_List);
        likoviGoal[i] = START_POINTS[Elements(StartEmpty_List).indexOf(mark)];
    }
    prevLikoviGoal.fill(NONE);
    likoviPlaying = true;
}

bool Level28::stepPiece(int piece) {
    Element* moving = puzzleSwap_List[piece];
    const int point = likoviGoal[piece];

    const Vec3 target = EmptyPuzzleCat3Board_List[point]->position();
    setPosition(moving,
                moveTowards(moving->position(), target, PIECE_SPEED * levelScale * Time::deltaTime()));
    if (!closeEnough(moving->position(), target, ON_POINT)) return false;

    const bool onExit = isExit(point);
    if (piece == 0 && onExit) checkLabyrinth();
    likoviGoal[piece] = nextPoint(point, prevLikoviGoal[piece]);
    return onExit;
}

void Level28::checkLabyrinth() {
    const auto onExit = [&](const Element* piece) {
        for (int exit = FIRST_EXIT; exit < LABYRINTH_POINTS; ++exit) {
            if (closeEnough(piece, EmptyPuzzleCat3Board_List[exit])) return true;
        }
        return false;
    };
    if (!std::ranges::all_of(puzzleSwap_List, onExit)) return;

    puzzleSwap_0->usable = false;
    bool solved = true;
    for (int i = 0; i < PIECES; ++i)
        solved = solved && closeEnough(puzzleSwap_List[i], EmptyPuzzleCat3Board_List[SOLUTION_EXITS[i]]);
    if (!solved) return returnLabyrinthPieces();

    play(WallPuzzleBoardMain);
    alien_3->usable = true;
    finishQuest("symbolsPath");
}

// Each piece goes back to the mark numbered like its exit, which trades the pieces of marks 1 and 4 and
// those of marks 2 and 3.
void Level28::returnLabyrinthPieces() {
    for (int i = 0; i < PIECES; ++i) {
        Element* piece = puzzleSwap_List[i];
        int mark = 0;
        for (int exit = FIRST_EXIT; exit < LABYRINTH_POINTS; ++exit) {
            if (closeEnough(piece, EmptyPuzzleCat3Board_List[exit])) mark = markOfExit(exit);
        }
        ZelmTween::Callback onEnd;
        if (i == 0) onEnd = [this] { endLabyrinthReturn(); };
        ZelmTween::tweenPos(twPlayer, piece->object(), StartEmpty_List[mark]->position(), GLIDE_SECONDS,
                            std::move(onEnd));
    }
}

void Level28::endLabyrinthReturn() {
    puzzleSwap_0->usable = true;
    likoviPlaying = false;
    likoviSwap.usable = true;
    likoviGoal.fill(NONE);
    prevLikoviGoal.fill(NONE);
}

// Buttons that stay on once pressed; the go button sends the red piece to the place that they open, and it
// comes back with all the buttons cleared unless they were those of the code.
void Level28::tetrisPuzzla() {
    if (tetrisPlaying || alien_1->usable) return;

    for (int i = 0; i < TETRIS_BUTTONS; ++i) {
        if (isReleased(puzzleButton_List[i])) {
            vibrate();
            tetrisButtonsState[i] = true;
        }
        approach(puzzleButton_List[i], tetrisButtonsState[i] ? 1 : 0, BUTTON_SPEED);
    }
    if (!isReleased(buttonsLeft_1)) return;

    vibrate();
    playButton(buttonsLeft_1);
    tetrisGoal = tetrisPlace(tetrisButtonsState);
    tetrisPlaying = true;
    ZelmTween::tweenLocPos(twPlayer, puzzle_1_red->object(),
                           emptyPuzzle1PositionList[tetrisGoal]->object()->localPosition(), GLIDE_SECONDS,
                           [this] { judgeTetris(); });
}

void Level28::judgeTetris() {
    if (tetrisButtonsState == TETRIS_CODE) {
        switchZoomCamera(camCat1);
        play(windowInter_1);
        alien_1->usable = true;
        finishQuest("solvePlayTop");
        return;
    }
    ZelmTween::tweenLocPos(twPlayer, puzzle_1_red->object(), emptyPuzzle1Position1->object()->localPosition(),
                           GLIDE_SECONDS, [this] { endTetrisReturn(); });
}

void Level28::endTetrisReturn() {
    tetrisButtonsState = {};
    tetrisPlaying = false;
    play(buttonsLeft_1, -1);
}

// One slider on a grid with hidden traps: a trap sends it back to the return point, and the goal opens the
// foot door with the anchor handle.
void Level28::floor2Puzzle() {
    if (pickupAnchorHandle->usable) return;

    updateSwipePuzzle(floor2Swipe);
    for (int i = 0; i < FLOOR_POINTS; ++i) {
        if (!closeEnough(puzzleFloor2Interac, emptyPuzzleFloor2Board_List[i])) continue;
        // Once the step onto a trap has ended, the slider glides back.
        if (floor2Swipe.usable && std::ranges::find(FLOOR_TRAPS, i) != FLOOR_TRAPS.end()) {
            floor2Swipe.usable = false;
            ZelmTween::tweenPos(twPlayer, puzzleFloor2Interac->object(),
                                emptyPuzzleFloor2Board_List[FLOOR_RETURN]->position(), FLOOR_RETURN_SECONDS,
                                [this] { floor2Swipe.usable = true; });
        }
        if (i == FLOOR_GOAL) {
            play(footDoor1_Anim);
            pickupAnchorHandle->visible = pickupAnchorHandle->usable = true;
            finishQuest("solveMinesweper");
        }
    }
}

}  // namespace tambrel
