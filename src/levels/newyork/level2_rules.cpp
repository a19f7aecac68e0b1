/*
 * Decides from card and tile states alone which cards pair up, what a restored board keeps and
 * whether the tiles fit.
 */
#include "levels/newyork/level2_rules.h"

#include <algorithm>

namespace tambrel::street {

bool isMemoryPair(int a, int b) {
    // Partners add up to 5, as 1 and 4 do, so bounding a bounds b as well.
    return a >= 0 && a < MEMORY_CARDS && b == MEMORY_CARDS - 1 - a;
}

bool isMemorySelection(int index) {
    return index >= -1 && index < MEMORY_CARDS;
}

MemoryBoard settleMemoryBoard(const Cards& faceUp) {
    MemoryBoard board;
    for (int card = 0; card < MEMORY_CARDS; ++card) {
        const int partner = MEMORY_CARDS - 1 - card;
        const bool found = faceUp[card] && faceUp[partner];
        board.faceUp[card] = board.matched[card] = found;
    }
    return board;
}

bool showsCopyPattern(std::span<const float> tiles) {
    if (tiles.size() != COPY_PATTERN.size()) return false;
    const bool direct = std::ranges::equal(tiles, COPY_PATTERN);
    // Exact equality keeps a tile still turning, say at 0.4, from matching either side.
    const bool complement =
        std::ranges::equal(tiles, COPY_PATTERN, [](float tile, float wanted) { return tile == 1 - wanted; });
    return direct || complement;
}

}  // namespace tambrel::street
