#include "levels/seasonal/level31_rules.h"

#include <algorithm>
#include <cstdlib>

namespace tambrel::winterCabin {
namespace {

constexpr int directionIndex(Direction direction) {
    return static_cast<int>(direction) - 1;
}

/// By moving token and direction (up, down, left, right): the tokens, one bit each, that the target slot
/// may not hold. So tokens share a slot only thus: token 1 come down onto token 3 or right onto token 2,
/// token 2 come down onto token 3 or left onto token 1, and token 3 come up onto either.
constexpr std::array<std::array<int, 4>, NEST_TOKENS> REFUSED{{
    {0b110, 0b010, 0b110, 0b100},
    {0b101, 0b001, 0b100, 0b101},
    {0b000, 0b011, 0b011, 0b011},
}};

// In these four token 3 stands above token 1 in the column, with token 2 beside them or between them. Token 3
// may not come down onto token 1, nor token 1 go up into it, so neither passes the other again.
constexpr std::array<Nest, 4> DEAD_ENDS{{{1, 3, 0}, {2, 1, 0}, {2, 3, 0}, {2, 3, 1}}};

int nestNeighbour(int slot, Direction direction) {
    switch (direction) {
        case Direction::Up: return slot == 1 || slot == 2 ? slot - 1 : NONE;
        case Direction::Down: return slot == 0 || slot == 1 ? slot + 1 : NONE;
        case Direction::Left: return slot == 1 ? 3 : NONE;
        case Direction::Right: return slot == 3 ? 1 : NONE;
        case Direction::None: return NONE;
    }
    return NONE;
}

bool isSideways(Direction direction) {
    return direction == Direction::Left || direction == Direction::Right;
}

}  // namespace

std::optional<NestMove> nestMove(const Nest& slots, int focused, Direction direction) {
    if (focused < 0 || focused >= NEST_TOKENS || direction == Direction::None) return {};

    const int source = slots[focused];
    const auto shares = [&](int token) { return token != focused && slots[token] == source; };
    // A token lets the one inside it out upward, and token 2 lets token 1 out to the left.
    int mover = focused;
    if (focused == 2 && direction == Direction::Up && shares(0)) mover = 0;
    if (focused == 2 && direction == Direction::Up && shares(1)) mover = 1;
    if (focused == 1 && direction == Direction::Left && shares(0)) mover = 0;
    // Holding another, a token stays put the other ways.
    if (focused == 1 && shares(2) && direction != Direction::Up) return {};
    if (focused == 2 && (shares(0) || shares(1)) && isSideways(direction)) return {};
    if (focused == 1 && shares(0) && direction != Direction::Left) return {};

    const int target = nestNeighbour(source, direction);
    if (target == NONE) return {};
    for (int token = 0; token < NEST_TOKENS; ++token) {
        const bool refused = REFUSED[mover][directionIndex(direction)] & (1 << token);
        if (token != mover && slots[token] == target && refused) return {};
    }
    Nest after = slots;
    after[mover] = target;
    if (isDeadEnd(after)) return {};
    return NestMove{mover, target};
}

bool isDeadEnd(const Nest& slots) {
    return std::ranges::find(DEAD_ENDS, slots) != DEAD_ENDS.end();
}

int mirrorTarget(int point, Direction direction) {
    if (point < 0 || point >= MIRROR_POINTS) return NONE;
    switch (direction) {
        case Direction::Right: return (point + 1) % MIRROR_WIDTH != 0 ? point + 1 : NONE;
        case Direction::Left: return point % MIRROR_WIDTH != 0 ? point - 1 : NONE;
        case Direction::Up: return point >= MIRROR_WIDTH ? point - MIRROR_WIDTH : NONE;
        case Direction::Down: return point < MIRROR_POINTS - MIRROR_WIDTH ? point + MIRROR_WIDTH : NONE;
        case Direction::None: return NONE;
    }
    return NONE;
}

std::vector<int> mirrorOrder(std::span<const int> points, Direction direction) {
    const bool towardHigher = direction == Direction::Right || direction == Direction::Down;
    std::vector<int> order;
    for (int token = 0; token < std::ssize(points); ++token) {
        const auto ahead = std::ranges::find_if(order, [&](int listed) {
            return towardHigher ? points[listed] < points[token] : points[listed] > points[token];
        });
        order.insert(ahead, token);
    }
    return order;
}

bool isValidMirrorGoals(std::span<const int> goals) {
    if (goals.size() != MIRROR_TOKENS) return false;
    for (std::size_t i = 0; i < goals.size(); ++i) {
        const int goal = goals[i];
        if (goal < 0 || goal >= MIRROR_POINTS || std::ranges::find(MIRROR_DEAD, goal) != MIRROR_DEAD.end())
            return false;
        if (std::find(goals.begin(), goals.begin() + i, goal) != goals.begin() + i) return false;
    }
    return true;
}

Paths keyStartPaths() {
    return {{0, 3}, {2, 5}, {8, 5}, {8, 11}, {6, 7}, {6, 9}, {1, 2}, {5, 4}, {10, 7}, {7, 10}};
}

Paths keyFixedPaths() {
    return {{0, 3}, {2, 5}, {8, 5}, {8, 11}, {6, 7}, {6, 9}, KEY_DOOR};
}

Paths chimneyPaths() {
    return {{5, 6}, {7, 6}, {8, 9}, {9, 10}, {10, 11}, {5, 9}, {7, 11}, {12, 8}};
}

bool areRingNeighbours(int a, int b) {
    const int apart = std::abs(a - b);
    return apart == 1 || apart == SYMBOLS - 1;
}

bool isNextTriangle(int dropped, int part) {
    return dropped >= 0 && dropped < TRIANGLES && TRIANGLE_ORDER[dropped] == part;
}

bool isValidTriangleCount(int dropped, bool solved) {
    return (dropped >= 0 && dropped < TRIANGLES) || (solved && dropped == TRIANGLES);
}

}  // namespace tambrel::winterCabin
