/*
 * Plain functions that keep no state between calls: the caller owns the walk, the cells and the
 * entry, and passes them in. One moves a walk on or settles it, and a validator tests a walk
 * against the same rules. The span functions look round a block's cell through the caller's
 * `taken` and give the two ends of a drag, or nothing when the way is shut.
 */
#include "levels/atlantis/level29_rules.h"

#include <algorithm>

namespace tambrel::sunkentower {

// Called once for each point reached. With point 0 and goal 3, three calls walk to 3, the fourth
// finds the trap and leaves point 2 with goal 0, two more walk to 0, and the next frees the dice.
// Traps merely passed do nothing, since they are looked up only on the goal.
Arrival arrive(Walk& walk) {
    if (walk.point != walk.goal) {
        walk.point += walk.returning ? -1 : 1;
        return Arrival::Walks;
    }
    walk.usable = true;
    walk.returning = false;
    // A trap turns the marker back a point at once, so that it is not found on the trap again.
    if (std::ranges::count(TRAPS, walk.point) > 0) {
        walk.usable = false;
        walk.goal = 0;
        walk.point -= 1;
        walk.returning = true;
        return Arrival::Trapped;
    }
    return walk.point == FINISH ? Arrival::Finishes : Arrival::Stops;
}

bool isValidWalk(const Walk& walk, int pipsLeft) {
    const auto onTrack = [](int point) { return point >= 0 && point <= FINISH; };
    // The goal has its own test against 0, since the pips could hide a negative one: -1 with 5
    // left gives 4, which is on the track.
    if (!onTrack(walk.point) || !onTrack(walk.goal + pipsLeft) || walk.goal < 0) return false;
    if (walk.returning) return walk.goal == 0 && !walk.usable;
    return walk.usable ? walk.point == walk.goal : walk.point <= walk.goal;
}

namespace {

constexpr int COLUMNS = 2;

int rowOf(int cell) {
    return cell / COLUMNS;
}

// The other cell of the row.
int besideOf(int cell) {
    return cell % COLUMNS == 1 ? cell - 1 : cell + 1;
}

// Up or down the column from a cell of row 0, 1 or 2: whether each way is open, and how far it goes, in
// whatever stops the caller counts (cells or rail points).
struct Column {
    bool upOpen;
    bool downOpen;
    bool upFar;
    bool downFar;
};

Column columnFrom(int cell, const Taken& taken) {
    const auto freeAt = [&](int other) { return other >= 0 && other < CELLS && !taken(other); };
    // The far cells are tested without regard to the near ones, so callers must check the near
    // cell first: from cell 0 with 2 taken and 4 free, downFar is true though the way is shut.
    return {freeAt(cell - COLUMNS), freeAt(cell + COLUMNS), freeAt(cell - 2 * COLUMNS),
            freeAt(cell + 2 * COLUMNS)};
}

}  // namespace

std::optional<Span> blockSpan(int block, int cell, const Taken& taken) {
    if (block != 0) {
        const int beside = besideOf(cell);
        if (taken(beside)) return {};
        return Span{cell, beside};
    }
    const Column way = columnFrom(cell, taken);
    switch (rowOf(cell)) {
        case 0:
            if (!way.downOpen) return {};
            return Span{cell, way.downFar ? cell + 2 * COLUMNS : cell + COLUMNS};
        case 1:
            if (!way.upOpen && !way.downOpen) return {};
            return Span{way.upOpen ? cell - COLUMNS : cell, way.downOpen ? cell + COLUMNS : cell};
        default:
            if (!way.upOpen) return {};
            // Here the drag starts at the bottom and runs up: cell 4 with 2 free and 0 taken gives
            // {4, 2}, and railSpan gives {2, 1}.
            return Span{cell, way.upFar ? cell - 2 * COLUMNS : cell - COLUMNS};
    }
}

std::optional<Span> railSpan(int rail, int cell, const Taken& taken) {
    if (rail == 0) {
        if (taken(besideOf(cell))) return {};
        return Span{0, 1};
    }
    const Column way = columnFrom(cell, taken);
    switch (rowOf(cell)) {
        case 0:
            if (!way.downOpen) return {};
            return Span{0, way.downFar ? 2 : 1};
        case 1:
            if (!way.upOpen && !way.downOpen) return {};
            return Span{way.upOpen ? 0 : 1, way.downOpen ? 2 : 1};
        default:
            if (!way.upOpen) return {};
            return Span{2, way.upFar ? 0 : 1};
    }
}

bool isValidEntry(std::span<const int> presses) {
    return presses.size() < LIGHT_SEQUENCE.size() &&
           std::ranges::all_of(presses, [](int button) { return button >= 0 && button < ANSWER_BUTTONS; });
}

bool isValidShowStep(int step) {
    // Without the cast, -1 would be compared as a huge unsigned number and NO_SHOW refused.
    return step >= NO_SHOW && step < static_cast<int>(LIGHT_SEQUENCE.size());
}

}  // namespace tambrel::sunkentower
