#include "engine/core/time.h"
#include "levels/newyork/level2.h"
#include "levels/newyork/level2_rules.h"

namespace tambrel {
namespace {

constexpr float FLIP_SPEED = 2;
constexpr float PICKUP_REACHABLE = 0.8f;
constexpr float SQUARE_HOME = 0.9f;
constexpr float FRONT_WINDOW_OPEN = 0.5f;

// Cards and tiles turn toward the side that their state wants, at a steady pace.
template <std::size_t N>
void flip(AnimatedElements parts, const std::array<bool, N>& faceUp) {
    for (std::size_t i = 0; i < N; ++i) approach(parts[i], faceUp[i] ? 1 : 0, FLIP_SPEED);
}

}  // namespace

// Turn two cards at a time. A pair stays up; two cards that differ turn the whole board back down.
void Level2::memoryPuzzle() {
    flip(memory_List, memoryState);
    if (doorSlider->current == 0) {
        if (currentEvent == InteractionEvent::Up) {
            for (int card = 0; card < street::MEMORY_CARDS; ++card) turnMemoryCard(card);
        }

        const auto isLoose = [&](int card) {
            return !memoryCorrectStates[card] && memory_List[static_cast<std::size_t>(card)]->current == 1;
        };
        int looseUp = 0;
        for (int card = 0; card < street::MEMORY_CARDS; ++card) looseUp += isLoose(card) ? 1 : 0;
        if (looseUp == 2) {
            memoryState.fill(false);
            memoryCorrectStates.fill(false);
            makeUsable(memory_List);
            memorySelected1 = memorySelected2 = -1;
        }

        const bool allUp = std::ranges::all_of(memory_List, [](auto* card) { return card->current >= 1; });
        const bool allMatched = std::ranges::all_of(memoryCorrectStates, std::identity{});
        if (allUp && allMatched) play(doorSlider);
    }
    square2Pickup->usable = doorSlider->current > PICKUP_REACHABLE;
}

void Level2::turnMemoryCard(int card) {
    auto* tapped = memory_List[static_cast<std::size_t>(card)];
    if (focused != tapped || memoryCorrectStates[card]) return;
    if (memorySelected1 != -1 && memorySelected2 != -1) return;

    playClickSound();
    if (card == memorySelected1) return;
    memoryState[card] = !memoryState[card];
    if (memorySelected1 == -1) {
        memorySelected1 = card;
        return;
    }

    memorySelected2 = card;
    const auto first = static_cast<std::size_t>(memorySelected1);
    makeUnusable({memory_List[first], tapped});
    if (!street::isMemoryPair(memorySelected1, memorySelected2)) return;
    memoryCorrectStates[first] = memoryCorrectStates[card] = true;
    memorySelected1 = memorySelected2 = -1;
}

// Six two-sided tiles copy a pattern, or its reverse.
void Level2::copyBoardPuzzle() {
    flip(redGreen_List, copyBoardState);
    if (doorSlider2->current == 0) {
        if (currentEvent == InteractionEvent::Up) {
            for (std::size_t i = 0; i < redGreen_List.size(); ++i) {
                if (focused != redGreen_List[i]) continue;
                playClickSound();
                copyBoardState[i] = !copyBoardState[i];
            }
        }
        std::array<float, street::MEMORY_CARDS> tiles{};
        std::ranges::transform(redGreen_List, tiles.begin(), &AnimatedElement::current);
        if (street::showsCopyPattern(tiles)) play(doorSlider2);
    }
    square1Pickup->usable = doorSlider2->current > PICKUP_REACHABLE;
    placeSquares();
}

// The two squares go into the front window, and pushed home they open it.
void Level2::placeSquares() {
    if (checkPlaceItem(itemSquare1, placeItem1)) square1Placed->visible = true;
    if (checkPlaceItem(itemSquare2, placeItem2)) square2Placed->visible = true;
    if (square1Placed->current == 1 && square2Placed->current == 1 && windowFront->current == 0) {
        play(windowFront);
        finishQuest("placeOpenMemory");
    }
    alien_10->usable = windowFront->current > FRONT_WINDOW_OPEN;
}

void Level2::itemSlider() {
    dragLinear(square2Placed);
    dragLinear(square1Placed);
    for (auto* square : {square1Placed, square2Placed}) {
        if (square->current <= SQUARE_HOME || focused == square) continue;
        play(square);
        square->usable = false;
    }
}

// A snapshot knows which cards were face up, but not which of them were matched or which were the two of an
// attempt, and it may be younger than its selections. Before the board is solved, found pairs stay up and
// every other card goes back down, with no attempt open.
void Level2::restoreMemoryBoard() {
    if (doorSlider->current != 0) return;
    const street::MemoryBoard board = street::settleMemoryBoard(memoryState);
    memoryState = board.faceUp;
    memoryCorrectStates = board.matched;
    for (std::size_t card = 0; card < memory_List.size(); ++card)
        memory_List[card]->usable = !board.matched[card];
    memorySelected1 = memorySelected2 = -1;
}

}  // namespace tambrel
