#include "levels/seasonal/level32.h"

namespace tambrel {
namespace {

using namespace waterTown;

}  // namespace

// Each value of the file is checked before it is used, and one that is absent, of another length or out of
// range leaves `init`'s value. The lists are copies, not the snapshot's own, so that a later snapshot holds
// the values of its own moment.
void Level32::restoreExtras(const LevelProgressNew& snapshot) {
    if (isValidDonut(snapshot.selectedDonut)) selectedDonut = snapshot.selectedDonut;
    if (isValidLightStates(snapshot.bulbStates)) snapshot.bulbStates.copyTo(bulbStates);
    if (isValidLiftGoal(snapshot.br1Goal)) br1Goal = snapshot.br1Goal;
    if (isValidLiftGoal(snapshot.br2Goal)) br2Goal = snapshot.br2Goal;
    if (isValidSnake(snapshot.snakePositions)) snapshot.snakePositions.copyTo(snakePositions);
    startOnce = snapshot.startOnce;
    if (isValidBridgeParents(snapshot.bridgeParents)) snapshot.bridgeParents.copyTo(bridgeParents);
}

// Each tile rides the lift that the list names, or lies on the row.
void Level32::seatBridgeTiles() {
    for (int i = 0; i < BRIDGE_TILES; ++i) {
        Element* holder = bridgeParents[i] == NONE ? emptp9s_1 : p9lift_List[bridgeParents[i]];
        p9tiles_List[i]->object()->setParent(holder->object());
    }
}

// The routine that bursts the statue does not run again: a statue that has burst, or was about to, stands
// broken, with its cat out unless it has been taken.
void Level32::settleStatue() {
    if (!startOnce) return;
    showStatueBurst();
    if (Elements(collectedCats).contains(alien_10)) alien_10->visible = false;
}

// A slide that a snapshot cut short ends on the field nearest to the coin, lit as the slide would have lit
// it; the buttons are free again.
void Level32::settleCoin() {
    moveUsable = true;
    Element* field = getClosestElement(p5coin1, p5empts_List);
    if (!field || isNear(p5coin1, field)) return;
    setPosition(p5coin1, field->position());
    p5lights_List[Elements(p5empts_List).indexOf(field)]->current = 1;
}

}  // namespace tambrel
