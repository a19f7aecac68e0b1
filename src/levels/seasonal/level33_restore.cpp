#include "level/puzzles/free_slots.h"
#include "levels/seasonal/level33.h"

namespace tambrel {

using namespace summerBeach;

// Each value of the file is checked before it is used, and one that is absent, of another length or out of
// range leaves `init`'s value. The lists are copies, not the snapshot's own, so that a later snapshot holds
// the values of its own moment.
void Level33::restoreExtras(const LevelProgressNew& snapshot) {
    if (isValidRows(snapshot.slidersPosIndex)) snapshot.slidersPosIndex.copyTo(slidersPosIndex);
    if (isValidRows(snapshot.trisPosIndex)) snapshot.trisPosIndex.copyTo(trisPosIndex);
    if (isValidTurns(snapshot.rotPuzzleRotations)) snapshot.rotPuzzleRotations.copyTo(rotPuzzleRotations);
    // The turn button would index the pieces with none.
    if (isValidSelection(snapshot.rotPuzzleSelected, p5token->usable || alien_4->usable))
        rotPuzzleSelected = snapshot.rotPuzzleSelected;
}

// A snapshot keeps no tween, so a token that was on its way between two points is restored there, where no
// swipe can move it again. The row is not left to the controller's restore: while the turntables turn, the
// tokens on them are on their way by right, and ride on to the points that the turn ends on.
void Level33::settleTokenRow() {
    const float turn = p1tokenrot_1->current;
    if (turn == 0 || turn == 1) putOnNearestFreeSlots(p1token_List, emptp1road_List);
}

// The buttons toggle by their stop target, which a snapshot does not keep: a button restored up would take
// its first press for a press up.
void Level33::settleSunButtons() {
    for (auto* button : sunbtn_List) {
        const bool up = button->playing ? button->playSpeed >= 0 : button->current > 0.5f;
        button->stopTarget = up ? 1 : 0;
    }
}

}  // namespace tambrel
