#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <set>
#include <string>

#include "levels/seasonal/level31_rules.h"

namespace tambrel::winterCabin {
namespace {

constexpr Nest GATHERED{NEST_GOAL, NEST_GOAL, NEST_GOAL};

Direction directionOf(char letter) {
    switch (letter) {
        case 'U': return Direction::Up;
        case 'D': return Direction::Down;
        case 'L': return Direction::Left;
        default: return Direction::Right;
    }
}

/// Every arrangement that moves can reach from `start`.
std::set<Nest> reachable(const Nest& start) {
    std::set<Nest> seen{start};
    std::queue<Nest> open;
    open.push(start);
    while (!open.empty()) {
        const Nest nest = open.front();
        open.pop();
        for (int token = 0; token < NEST_TOKENS; ++token) {
            for (char letter : std::string("UDLR")) {
                const auto move = nestMove(nest, token, directionOf(letter));
                if (!move) continue;
                Nest next = nest;
                next[move->token] = move->slot;
                if (seen.insert(next).second) open.push(next);
            }
        }
    }
    return seen;
}

// Moves such as "3R" for token 3 to the right, from the slots of tokens 1, 2 and 3 counted from 1.
Nest play(Nest nest, const std::vector<std::string>& moves) {
    for (const std::string& move : moves) {
        const auto made = nestMove(nest, move[0] - '1', directionOf(move[1]));
        if (!made) {
            ADD_FAILURE() << move << " is refused";
            return nest;
        }
        nest[made->token] = made->slot;
    }
    return nest;
}

// From the scene's start, slots 3, 1 and 4, the tokens gather by the nine moves of the clue, and every
// arrangement that play reaches can still gather them: the four dead ends are refused on the way in.
TEST(Level31Rules, TheNestingTokensCanAlwaysStillGather) {
    const Nest start{2, 0, 3};
    EXPECT_EQ(play(start, {"3R", "3U", "1U", "1L", "3D", "2D", "3D", "1R", "3U"}), GATHERED);
    const std::set<Nest> all = reachable(start);
    EXPECT_EQ(all.size(), 44u);
    for (const Nest& nest : all) {
        EXPECT_FALSE(isDeadEnd(nest)) << nest[0] << nest[1] << nest[2];
        EXPECT_TRUE(reachable(nest).contains(GATHERED)) << nest[0] << nest[1] << nest[2];
    }
    EXPECT_EQ(reachable({2, 3, 0}).size(), 1u) << "The start 3, 4, 1 is itself a dead end";
}

// Who moves, and where, when tokens share a slot; and what the target refuses.
TEST(Level31Rules, NestingMovesFollowTheTokensThatShareASlot) {
    struct Case {
        const char* name;
        Nest slots;
        int focused;
        Direction direction;
        std::optional<std::pair<int, int>> move;
    };
    const Case cases[] = {
        {"token 3 lets token 1 out upward", {2, 3, 2}, 2, Direction::Up, std::pair{0, 1}},
        {"and token 2 rather than token 1", {2, 2, 2}, 2, Direction::Up, std::pair{1, 1}},
        {"token 3 holding token 1 stays sideways", {1, 0, 1}, 2, Direction::Left, {}},
        {"token 2 lets token 1 out to the left", {1, 1, 2}, 1, Direction::Left, std::pair{0, 3}},
        {"token 2 holding token 3 stays put", {0, 1, 1}, 1, Direction::Down, {}},
        {"token 2 holding token 1 goes nowhere but left", {1, 1, 3}, 1, Direction::Up, {}},
        {"token 1 comes down onto token 3", {1, 0, 2}, 0, Direction::Down, std::pair{0, 2}},
        {"but not onto token 2", {1, 2, 3}, 0, Direction::Down, {}},
        {"token 3 comes up onto either", {0, 3, 1}, 2, Direction::Up, std::pair{2, 0}},
        {"token 2 moves right only into an empty slot", {1, 3, 0}, 1, Direction::Right, {}},
        {"no slot lies right of the middle", {2, 1, 0}, 1, Direction::Right, {}},
        {"into the dead end 3, 4, 2", {1, 3, 1}, 0, Direction::Down, {}},
        {"a touch on no token", {2, 0, 3}, NONE, Direction::Up, {}},
    };
    for (const Case& c : cases) {
        const auto move = nestMove(c.slots, c.focused, c.direction);
        ASSERT_EQ(move.has_value(), c.move.has_value()) << c.name;
        if (!move) continue;
        EXPECT_EQ(move->token, c.move->first) << c.name;
        EXPECT_EQ(move->slot, c.move->second) << c.name;
    }
}

// A press moves the token nearest the side pressed first, so that the others follow into the points it
// frees; a token on no point stays where it is.
TEST(Level31Rules, MirrorPressesMoveTheFrontTokenFirst) {
    EXPECT_EQ(mirrorOrder(std::array{0, 3, 4}, Direction::Right), (std::vector{2, 1, 0}));
    EXPECT_EQ(mirrorOrder(std::array{0, 3, 4}, Direction::Up), (std::vector{0, 1, 2}));
    EXPECT_EQ(mirrorOrder(std::array{4, 4, 1}, Direction::Down), (std::vector{0, 1, 2})) << "Ties keep order";
    EXPECT_EQ(mirrorTarget(2, Direction::Right), NONE);
    EXPECT_EQ(mirrorTarget(3, Direction::Left), NONE);
    EXPECT_EQ(mirrorTarget(5, Direction::Down), 8);
    EXPECT_EQ(mirrorTarget(6, Direction::Down), NONE);
    EXPECT_EQ(mirrorTarget(NONE, Direction::Left), NONE);
    EXPECT_EQ(mirrorTarget(NONE, Direction::Down), NONE);
}

TEST(Level31Rules, RejectsWhatNoPlayLeaves) {
    EXPECT_TRUE(isValidMirrorGoals(std::array{1, 3, 5}));
    EXPECT_TRUE(isValidMirrorGoals(std::array{8, 0, 6}));
    for (const std::vector<int>& goals : std::vector<std::vector<int>>{
             {}, {1, 3}, {1, 3, 5, 0}, {1, 3, 9}, {-1, 3, 5}, {2, 3, 5}, {1, 7, 5}, {1, 1, 5}}) {
        EXPECT_FALSE(isValidMirrorGoals(goals)) << goals.size();
    }
    EXPECT_TRUE(isValidTriangleCount(3, false));
    EXPECT_FALSE(isValidTriangleCount(4, false));
    EXPECT_TRUE(isValidTriangleCount(4, true));
    EXPECT_FALSE(isValidTriangleCount(-1, true));
    EXPECT_FALSE(isNextTriangle(4, 0));
    EXPECT_TRUE(isNextTriangle(2, 2));
}

}  // namespace
}  // namespace tambrel::winterCabin
