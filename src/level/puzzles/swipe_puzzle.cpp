/*
 * Moves sliders between the points of a grid, one neighbouring point per swipe, and checks whether
 * the required ones are in place. The first `updateSwipePuzzle` sets the board up; later calls
 * turn the swipe direction into a target point, which `tryMove` accepts or refuses. Two flags hold
 * back further moves: `resetMove` until the pointer is released, and `usable` until the running
 * tween arrives.
 */
#include "level/level.h"

namespace tambrel {
namespace {

constexpr int NO_POINT = -1;
constexpr float MOVE_SECONDS = 0.2f;

// The first point that the element stands on.
int pointUnder(const Level& level, const SwipePuzzle& puzzle, const Element* element) {
    for (int point = 0; point < std::ssize(puzzle.points); ++point) {
        if (level.closeEnough(element, puzzle.points[point])) return point;
    }
    return NO_POINT;
}

// Rows run downwards, so up subtracts `width`. With a width of 3, point 4 has 5 on its right, 3 on
// its left, 1 above and 7 below, while point 5 has nothing on its right. A slider that stands on
// no point has no neighbour.
int neighbourOf(const SwipePuzzle& puzzle, int point, Vec2 direction) {
    const int width = puzzle.width;
    const int count = static_cast<int>(puzzle.points.size());
    if (point == NO_POINT || width < 1) return NO_POINT;

    if (direction.x > 0 && ((point + 1) % width != 0 || point == 0) && point + 1 < count) return point + 1;
    if (direction.x < 0 && point % width != 0) return point - 1;
    if (direction.y > 0 && point >= width) return point - width;
    if (direction.y < 0 && point + width < count) return point + width;
    return NO_POINT;
}

Vec3 goalOf(const SwipePuzzle& puzzle, std::size_t requirement) {
    return puzzle.points.at(puzzle.correctPositions.at(requirement))->position();
}

void setUp(SwipePuzzle& puzzle) {
    // Filled in before the shuffle, because `goalOf` reads this list. When shuffling, it needs an
    // entry for each slider, not just for the required ones.
    if (!puzzle.correctPositions.isPresent()) {
        for (int k = 0; k < std::ssize(puzzle.requiredSliders); ++k) puzzle.correctPositions.push_back(k);
    }
    if (puzzle.shuffle) {
        const std::vector<Element*> shuffled = Level::shuffle(puzzle.sliders);
        for (std::size_t k = 0; k < shuffled.size(); ++k) Level::setPosition(shuffled[k], goalOf(puzzle, k));
    }
    puzzle.init = true;
}

bool canMoveToPoint(const Level& level, const SwipePuzzle& puzzle, const Element* point) {
    return std::ranges::none_of(puzzle.sliders,
                                [&](auto* slider) { return level.closeEnough(slider, point); });
}

void tryMove(Level& level, SwipePuzzle& puzzle, Element* slider, const Element* target) {
    // Set before the tests, so that a refused swipe is spent too and is not tried again in every
    // frame until release.
    puzzle.resetMove = true;
    if (!canMoveToPoint(level, puzzle, target)) return;
    if (joins(puzzle.blockedPaths, pointUnder(level, puzzle, slider), pointUnder(level, puzzle, target)))
        return;

    Level::playOneShotAudioEvent(slider, PlayEvent::Play);
    puzzle.usable = false;
    // The callback holds a reference, so the puzzle must stay at the same address until the tween
    // has ended.
    const auto arrive = [&puzzle] { puzzle.usable = true; };
    if (puzzle.globalPosMove) {
        ZelmTween::tweenPos(level.twPlayer, slider->object(), target->position(), MOVE_SECONDS, arrive);
    } else {
        ZelmTween::tweenLocPos(level.twPlayer, slider->object(), target->object()->localPosition(),
                               MOVE_SECONDS, arrive);
    }
}

// With no required sliders this is true at once.
bool isSolved(const Level& level, const SwipePuzzle& puzzle) {
    for (std::size_t k = 0; k < puzzle.requiredSliders.size(); ++k) {
        const Element* slider = puzzle.sliders.at(puzzle.requiredSliders[k]);
        if (pointUnder(level, puzzle, slider) != puzzle.correctPositions.at(k)) return false;
    }
    return true;
}

}  // namespace

// A slider left between two points would have no neighbour and could not be swiped again.
void bringToRest(const SwipePuzzle& board) {
    if (!board.finished) putOnNearestFreeSlots(board.sliders, board.points);
}

void Level::updateSwipePuzzle(SwipePuzzle& puzzle) {
    if (!puzzle.init) setUp(puzzle);
    if (currentEvent == InteractionEvent::Up) puzzle.resetMove = false;
    if (puzzle.finished) return;

    const bool held = isOneFocused(puzzle.sliders);
    if (held && puzzle.usable && !puzzle.resetMove) {
        const int target = neighbourOf(puzzle, pointUnder(*this, puzzle, focused), dirSwipe4);
        if (target != NO_POINT) tryMove(*this, puzzle, focused, puzzle.points[target]);
    }
    if (!puzzle.customSolution) puzzle.finished = isSolved(*this, puzzle);

    // This comes after the test, so the board counts as solved in the next call.
    if (held && debugSolvePuzzle) {
        for (std::size_t k = 0; k < puzzle.requiredSliders.size(); ++k) {
            setPosition(puzzle.sliders.at(puzzle.requiredSliders[k]), goalOf(puzzle, k));
        }
    }
}

}  // namespace tambrel
