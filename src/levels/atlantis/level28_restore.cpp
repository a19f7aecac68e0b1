#include <algorithm>

#include "levels/atlantis/level28.h"

namespace tambrel {
namespace {

using namespace sunkenHouse;

/// The lowest stored pose above the rope's lock, 0.9: a rope locked just above it is stored below it.
constexpr float LOCKED_ROPE = 230.0f / 255;

// A saved list replaces the fresh one only when it has the same length and every entry is one that play can
// leave there.
template <class T, std::size_t N, class Valid>
void copyIfValid(const OptionalList<T>& saved, std::array<T, N>& into, Valid valid) {
    if (std::ranges::all_of(saved, valid)) saved.copyTo(into);
}

}  // namespace

// Each value of the file is checked before it is used, and one that is absent, of another length or out of
// range leaves `init`'s value. The lists are copies, not the snapshot's own, so that a later snapshot holds
// the values of its own moment.
void Level28::restoreExtras(const LevelProgressNew& snapshot) {
    snapshot.buttonStates.copyTo(buttonStates);
    copyIfValid(snapshot.likoviGoal, likoviGoal, isValidGoal);
    copyIfValid(snapshot.prevLikoviGoal, prevLikoviGoal, isValidGoal);
    // A run needs a point ahead of every piece.
    likoviPlaying =
        snapshot.likoviPlaying && std::ranges::none_of(likoviGoal, [](int p) { return p == NONE; });
    snapshot.tetrisButtonsState.copyTo(tetrisButtonsState);
    tetrisPlaying = snapshot.tetrisPlaying;
    if (isWithin(snapshot.tetrisGoal, 0, TETRIS_PLACES - 1)) tetrisGoal = snapshot.tetrisGoal;
    if (isValidPicks(snapshot.pickOrder, snapshot.currentPick, snapshot.windowsWrong)) {
        snapshot.pickOrder.copyTo(picks.order);
        picks.current = snapshot.currentPick;
        picks.wrong = snapshot.windowsWrong;
    }
    if (isWithin(snapshot.balconSelected, NONE, BALCONY_BUTTONS - 1))
        balconSelected = snapshot.balconSelected;
    if (isWithin(snapshot.roofPrevHotspot, 0, KEY_DETENTS - 1)) roofPrevHotspot = snapshot.roofPrevHotspot;
    if (isWithin(snapshot.roofIndex, 0, POOL_OPEN)) roofIndex = snapshot.roofIndex;
    copyIfValid(snapshot.rotersGoals, rotersGoals, isValidSharkGoal);
}

// A snapshot keeps no tween. Pieces at rest may have been lifted, and are put down on their marks; a run
// goes on toward its restored goals, with no swap or start until it ends; and a return that was cut short
// is finished, each piece on the mark of its exit.
void Level28::settleLabyrinth() {
    if (alien_3->usable) return;
    if (!likoviPlaying) {
        putOnNearestFreeSlots(likoviSwap);
        puzzleSwap_0->usable = true;
        return;
    }
    // A run that goes on keeps the panel shut, as the start press left it: a second press would send pieces
    // from the middle of their routes along those of the marks nearest to them, two of them perhaps to one
    // exit and then onto one mark.
    if (puzzleSwap_0->usable) {
        likoviSwap.usable = false;
        return;
    }

    std::array<int, PIECES> marks{};
    for (int i = 0; i < PIECES; ++i) marks[i] = markOfExit(likoviGoal[i]);
    std::array<int, PIECES> sorted = marks;
    std::ranges::sort(sorted);
    const bool fromExits =
        std::ranges::all_of(likoviGoal, isExit) && std::ranges::adjacent_find(sorted) == sorted.end();
    if (fromExits) {
        for (int i = 0; i < PIECES; ++i)
            setPosition(puzzleSwap_List[i], StartEmpty_List[marks[i]]->position());
    } else {
        putOnNearestFreeSlots(likoviSwap);
    }
    endLabyrinthReturn();
}

// The red piece was on its way: to the open place with the code on, or back to the first place.
void Level28::settleTetris() {
    if (!tetrisPlaying || alien_1->usable) return;

    if (tetrisButtonsState == TETRIS_CODE) {
        puzzle_1_red->object()->setLocalPosition(
            emptyPuzzle1PositionList[tetrisGoal]->object()->localPosition());
        play(windowInter_1);
        alien_1->usable = true;
        finishQuest("solvePlayTop");
        return;
    }
    puzzle_1_red->object()->setLocalPosition(emptyPuzzle1Position1->object()->localPosition());
    endTetrisReturn();
}

// Left below the lock, the rope of a locked winch would sink with no handle to wind it up again.
void Level28::settleWinch() {
    if (!insertHandle->visible || rotationHandle->usable || rope->current >= LOCKED_ROPE) return;

    rope->current = LOCKED_ROPE;
    updateAnimation(rope);
    setPosition(EmptyHook, EmptyHookRope->position());
}

}  // namespace tambrel
