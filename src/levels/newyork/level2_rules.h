#pragma once

#include <array>
#include <span>

// The street block's board rules that need no scene: what a restore makes of the memory cards, and the
// copy board's pattern.
namespace tambrel::street {

inline constexpr int MEMORY_CARDS = 6;
using Cards = std::array<bool, MEMORY_CARDS>;

/// Cards k and 5 - k show the same picture.
bool isMemoryPair(int a, int b);

/// A card index, or -1 for none.
bool isMemorySelection(int index);

struct MemoryBoard {
    Cards faceUp{};
    Cards matched{};
};

/// A snapshot keeps which cards are face up but not which are matched, nor which were still turning. Each
/// pair that shows both its cards counts as found, and every other card goes face down.
MemoryBoard settleMemoryBoard(const Cards& faceUp);

inline constexpr std::array COPY_PATTERN{0.0f, 1.0f, 1.0f, 0.0f, 1.0f, 0.0f};

/// The tiles rest exactly on the pattern, or on its complement.
bool showsCopyPattern(std::span<const float> tiles);

}  // namespace tambrel::street
