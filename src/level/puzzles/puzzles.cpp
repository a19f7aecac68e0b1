/*
 * Holds small tools for puzzles, and the lists of boards that are brought to rest after a restore.
 * The lists keep plain pointers, so a registered board must live as long as they are used.
 */
#include "engine/math/random.h"
#include "level/level.h"

namespace tambrel {
namespace {

template <class Board>
void listOnce(std::vector<Board*>& boards, Board& board) {
    // Boards are compared by address, so registering the same one again changes nothing.
    if (std::ranges::find(boards, &board) == boards.end()) boards.push_back(&board);
}

}  // namespace

// The order within a pair does not matter: a pair of 2 and 5 also joins 5 and 2.
bool joins(const IndexPairs& pairs, int a, int b) {
    return std::ranges::any_of(pairs, [=](auto pair) {
        return pair == std::pair{a, b} || pair == std::pair{b, a};
    });
}

// No entry is ever exchanged with itself, which makes the result one cycle.
std::vector<Element*> Level::shuffle(Elements list) {
    // Works on a copy, so the caller's list keeps its order. Lists of one entry or none come back
    // unchanged.
    std::vector<Element*> shuffled = list.toVector();
    for (int i = static_cast<int>(shuffled.size()) - 1; i > 0; --i)
        std::swap(shuffled[i], shuffled[Random::range(0, i)]);
    return shuffled;
}

void Level::registerPuzzle(SwapPuzzle& swapPuzzle) {
    listOnce(swapBoards, swapPuzzle);
}

void Level::registerPuzzle(SwipePuzzle& swipePuzzle) {
    listOnce(swipeBoards, swipePuzzle);
}

void Level::bringPuzzlesToRest() {
    for (SwapPuzzle* board : swapBoards) bringToRest(*board);
    for (const SwipePuzzle* board : swipeBoards) bringToRest(*board);
}

}  // namespace tambrel
