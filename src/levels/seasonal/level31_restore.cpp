#include <algorithm>

#include "level/puzzles/free_slots.h"
#include "levels/seasonal/level31.h"

namespace tambrel {
namespace {

using namespace winterCabin;

}  // namespace

// Each value of the file is checked before it is used, and one that is absent, of another length or out of
// range leaves `init`'s value. The goals are copied, not shared, so that the snapshot keeps those of its own
// moment.
bool Level31::restoreExtras(const LevelProgressNew& snapshot) {
    const bool goalsRestored = isValidMirrorGoals(snapshot.sliderGoals31);
    if (goalsRestored) snapshot.sliderGoals31.copyTo(sliderGoals);
    if (isValidTriangleCount(snapshot.triangleIndex, p3carot->usable)) triangleIndex = snapshot.triangleIndex;
    return goalsRestored;
}

// A snapshot keeps no tween. Taken while a nesting token glided, it holds the tokens unusable between two
// slots, and nothing would free them again: each is put on its nearest slot, and the move that was ending
// is judged.
void Level31::settleNestingTokens() {
    if (p8door->current != 0) return;

    const std::array<Element*, NEST_SLOTS> slots{p8empt_1, p8empt_2, p8empt_3, p8empt_4};
    for (auto* token : p8tokenList)
        token->object()->setLocalPosition(getClosestElement(token, slots)->object()->localPosition());
    makeUsable(p8tokenList);
    openCabinDoorOnceNested();
}

// A mirror token saved on its way stands on no point, where a press would send it nowhere. Each goes to the
// point that it was moving to, which the goals hold, and the move is judged. Without goals that play can
// leave, the tokens take the nearest free points that they may enter, and those become their goals.
void Level31::settleMirrorMovers(bool goalsRestored) {
    if (snowman2_1->usable) return;

    tripleMoversUsable = true;
    if (goalsRestored) {
        for (int token = 0; token < MIRROR_TOKENS; ++token) {
            p11token_List[token]->object()->setLocalPosition(
                empt11_List[sliderGoals[token]]->object()->localPosition());
        }
    } else {
        std::vector<Element*> open;
        for (int point = 0; point < MIRROR_POINTS; ++point) {
            if (std::ranges::find(MIRROR_DEAD, point) == MIRROR_DEAD.end())
                open.push_back(empt11_List[point]);
        }
        const std::vector<int> taken = putOnNearestFreeSlots(p11token_List, open);
        for (int token = 0; token < MIRROR_TOKENS; ++token)
            sliderGoals[token] = Elements(empt11_List).indexOf(open[taken[token]]);
    }
    checkMirrorGoals();
}

}  // namespace tambrel
