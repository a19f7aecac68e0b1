#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "levels/tokyo/level25_rules.h"

namespace tambrel::factory {
namespace {

constexpr Vec2 RIGHT{1, 0};
constexpr Vec2 LEFT{-1, 0};
constexpr Vec2 UP{0, 1};
constexpr Vec2 DOWN{0, -1};

// The board's edges and its three fixed walls stop a swipe before the stick tilts; every other swipe aims at
// the neighbour and tilts the stick toward it.
TEST(Level25RulesTest, SwipesStopAtTheEdgesAndTheFixedWalls) {
    struct Case {
        int point;
        Vec2 direction;
        std::optional<int> target;
    };
    const Case cases[] = {
        {4, RIGHT, {}},  {10, LEFT, {}}, {2, UP, {}},   {22, DOWN, {}}, {11, RIGHT, {}},
        {12, LEFT, {}},  {11, UP, {}},   {7, DOWN, {}}, {0, RIGHT, 1},  {0, DOWN, 5},
        {12, RIGHT, 13}, {11, LEFT, 10}, {12, UP, 7},   {2, DOWN, 7},   {16, DOWN, 21},
        {23, RIGHT, 24}, {19, DOWN, 24}, {6, RIGHT, 7}, {17, UP, 12},   {13, LEFT, 12},
    };
    for (const Case& each : cases) {
        const auto swipe = swipeFrom(each.point, each.direction);
        const std::string name = std::to_string(each.point) + " (" + std::to_string(each.direction.x) + ", " +
                                 std::to_string(each.direction.y) + ")";
        ASSERT_EQ(swipe.has_value(), each.target.has_value()) << name;
        if (swipe) {
            EXPECT_EQ(swipe->target, *each.target) << name;
        }
    }
    EXPECT_EQ(swipeFrom(0, RIGHT)->tilt, (Vec3{0, 0, -30}));
    EXPECT_EQ(swipeFrom(1, LEFT)->tilt, (Vec3{0, 0, 30}));
    EXPECT_EQ(swipeFrom(5, UP)->tilt, (Vec3{30, 0, 0}));
    EXPECT_EQ(swipeFrom(0, DOWN)->tilt, (Vec3{-30, 0, 0}));
    EXPECT_FALSE(swipeFrom(0, Vec2{0, 0}).has_value());
}

// The middle point is reached only by riding the rotor; on its blocking detent a rotor point lets the mover
// in and out only by its free neighbour, and on any other detent it is open.
TEST(Level25RulesTest, RotorPointsOnTheirBlockingDetentOpenOnlyToTheirFreeNeighbour) {
    struct Case {
        int from;
        int to;
        int detent;
        bool refused;
    };
    const Case cases[] = {
        {13, 12, 0, true},  {7, 12, 1, true},   {17, 12, 3, true},  {2, 7, 3, false},   {6, 7, 3, true},
        {6, 7, 2, false},   {7, 2, 3, false},   {7, 8, 3, true},    {7, 6, 0, false},   {10, 11, 0, false},
        {6, 11, 0, true},   {11, 10, 0, false}, {11, 16, 0, true},  {11, 16, 1, true},  {12, 13, 2, false},
        {12, 17, 2, true},  {12, 17, 3, false}, {21, 16, 1, false}, {15, 16, 1, true},  {16, 15, 1, true},
        {16, 21, 1, false}, {16, 15, 2, false}, {0, 1, 0, false},   {23, 24, 3, false},
    };
    for (const Case& each : cases)
        EXPECT_EQ(moveRefused(each.from, each.to, each.detent), each.refused)
            << each.from << " to " << each.to << " on detent " << each.detent;
    for (int point : {7, 11, 12, 16}) EXPECT_TRUE(isRotorPoint(point)) << point;
    for (int point : {0, 2, 10, 13, 21, 24}) EXPECT_FALSE(isRotorPoint(point)) << point;
}

// The goal lies eight steps from the start, so six moves reach it only with a ride on the middle piece:
// right, right, down onto 7, a quarter turn that carries the mover to 13, right, down, down.
TEST(Level25RulesTest, SixSwipesAndOneRideReachTheGoal) {
    int point = START_POINT;
    int moves = 0;
    const auto swipe = [&](Vec2 direction, int detent) {
        const auto aimed = swipeFrom(point, direction);
        ASSERT_TRUE(aimed.has_value()) << point;
        ASSERT_FALSE(moveRefused(point, aimed->target, detent)) << point << " to " << aimed->target;
        point = aimed->target;
        ++moves;
    };
    swipe(RIGHT, 0);
    swipe(RIGHT, 0);
    swipe(DOWN, 0);
    EXPECT_EQ(point, 7);
    // The turn carries the point above the middle to the one on its right.
    point = 13;
    swipe(RIGHT, 1);
    swipe(DOWN, 1);
    swipe(DOWN, 1);
    EXPECT_EQ(point, GOAL_POINT);
    EXPECT_EQ(moves, BATTERY_LIGHTS);
}

TEST(Level25RulesTest, ASnapshotMayHoldNoMoreMovesThanLights) {
    for (int count : {0, 3, 6}) EXPECT_TRUE(isValidMoveCount(count)) << count;
    for (int count : {-1, 7, 1000}) EXPECT_FALSE(isValidMoveCount(count)) << count;
}

// Of the 32 ways to leave the five levers, only levers 1, 3 and 4 switched an odd number of times light
// every true lamp.
TEST(Level25RulesTest, OnlyOneWayOfSwitchingTheLeversLightsEveryTrueLamp) {
    int solutions = 0;
    for (int switched = 0; switched < 1 << LEVERS; ++switched) {
        std::array<bool, LEVERS> lamps{};
        for (int lever = 0; lever < LEVERS; ++lever) {
            if (!(switched & (1 << lever))) continue;
            for (int lamp = 0; lamp < LEVERS; ++lamp)
                if (flips(lever, lamp)) lamps[lamp] = !lamps[lamp];
        }
        if (std::ranges::all_of(lamps, [](bool lit) { return lit; })) {
            ++solutions;
            EXPECT_EQ(switched, 0b01101);
        }
    }
    EXPECT_EQ(solutions, 1);
    EXPECT_FALSE(flips(5, 0));
    EXPECT_FALSE(flips(0, -1));
}

// The last pin rises first and the first only at the rotor's end, so held short of its snap the lock keeps
// the lid shut.
TEST(Level25RulesTest, ThePinsRiseFromTheLastToTheFirstAsTheLockTurns) {
    EXPECT_EQ(pinTarget(LOCK_PINS - 1, 0), 0);
    EXPECT_EQ(pinTarget(LOCK_PINS - 1, 1.0f / LOCK_PINS), 1);
    for (int pin = 1; pin < LOCK_PINS; ++pin) EXPECT_EQ(pinTarget(pin, 0.95f), 1) << pin;
    EXPECT_EQ(pinTarget(0, 0.95f), 0);
    EXPECT_EQ(pinTarget(0, 1), 1);
    for (int pin = 0; pin < LOCK_PINS; ++pin) EXPECT_EQ(pinTarget(pin, 0), 0) << pin;
}

/// Piece i on slot `slotOf[i]`.
template <std::size_t N>
Stands layout(const std::array<int, N>& slotOf) {
    return [slotOf](int piece, int slot) { return slotOf.at(piece) == slot; };
}

// Each two pieces that belong together must share one slot pair, in either order, whichever pair it is.
TEST(Level25RulesTest, BatteryPiecesJoinInPairsOnAnyPairOfSlots) {
    struct Case {
        std::string name;
        std::array<int, ELECTRIC_PIECES> slotOf;
        bool joined;
    };
    const Case cases[] = {
        {"as made", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, true},
        {"each pair turned round", {8, 5, 9, 4, 3, 1, 7, 6, 0, 2}, true},
        {"pairs on each other's slots", {1, 0, 2, 3, 4, 8, 6, 7, 5, 9}, true},
        {"the placed pieces' pairs traded", {0, 1, 2, 6, 7, 5, 3, 4, 8, 9}, true},
        {"two pieces of different pairs traded", {0, 8, 2, 3, 4, 5, 6, 7, 1, 9}, false},
        {"one pair split over two", {0, 1, 2, 3, 5, 4, 6, 7, 8, 9}, false},
    };
    for (const Case& each : cases)
        EXPECT_EQ(electricPairsJoin(layout(each.slotOf)), each.joined) << each.name;
}

TEST(Level25RulesTest, TheLowerDoorsTakeTheirTwoAlikePiecesEitherWayRound) {
    EXPECT_TRUE(doorPiecesInOrder(layout(std::array{0, 1, 2, 3, 4, 5, 6, 7})));
    EXPECT_TRUE(doorPiecesInOrder(layout(std::array{0, 1, 2, 3, 4, 6, 5, 7})));
    EXPECT_FALSE(doorPiecesInOrder(layout(std::array{0, 1, 2, 3, 5, 4, 6, 7})));
    EXPECT_FALSE(doorPiecesInOrder(layout(std::array{0, 1, 2, 3, 4, 7, 6, 5})));
    EXPECT_FALSE(doorPiecesInOrder(layout(std::array{1, 0, 2, 3, 4, 5, 6, 7})));
}

// The two rings share three slots, so a step of the upper ring moves pieces of the lower one too.
TEST(Level25RulesTest, RingsStepRoundTheirSlotsAndShareTheMiddleRow) {
    EXPECT_EQ(ringStepTarget(UPPER_RING, 0, 1), 1);
    EXPECT_EQ(ringStepTarget(UPPER_RING, RING_LENGTH - 1, 1), 0);
    EXPECT_EQ(ringStepTarget(UPPER_RING, 0, -1), 3);
    EXPECT_EQ(ringStepTarget(LOWER_RING, 0, -1), 8);
    EXPECT_EQ(ringStepTarget(LOWER_RING, 3, 1), 12);
    int shared = 0;
    for (int slot : UPPER_RING) shared += static_cast<int>(std::ranges::count(LOWER_RING, slot));
    EXPECT_EQ(shared, 3);

    // The start: pieces 8 to 11 where 0, 1, 2 and 6 belong, and those in their places.
    std::array<int, BIRD_SLOTS> start{8, 9, 10, 3, 4, 5, 11, 7, 0, 1, 2, 6, 12};
    EXPECT_FALSE(birdsInTheirHalves(layout(start)));
    EXPECT_TRUE(birdsInTheirHalves(layout(std::array{7, 6, 5, 4, 3, 2, 1, 0, 12, 11, 10, 9, 8})));

    // Stepping the upper ring forward and back leaves every piece where it was.
    std::array<int, BIRD_SLOTS> stepped = start;
    const auto step = [&](const std::array<int, RING_LENGTH>& ring, int direction) {
        std::array<int, BIRD_SLOTS> next = stepped;
        for (int piece = 0; piece < BIRD_SLOTS; ++piece) {
            const auto* found = std::ranges::find(ring, stepped[piece]);
            if (found != ring.end())
                next[piece] = ringStepTarget(ring, static_cast<int>(found - ring.begin()), direction);
        }
        stepped = next;
    };
    step(UPPER_RING, 1);
    EXPECT_EQ(stepped[11], 5);
    step(UPPER_RING, -1);
    EXPECT_EQ(stepped, start);
}

// Played on a small model of the board: a tapped piece hops into the one free slot. The six hops 3, 1, 3, 4,
// 2, 4 (counted from 1) bring the pairs round, and the board is not solved before the last.
TEST(Level25RulesTest, SixHopsBringTheTonacPairsRound) {
    std::array<int, TONAC_PIECES> slotOf{9, 8, 6, 5};
    const auto freeSlot = [&] {
        for (int slot = TONAC_FIRST_SLOT; slot < TONAC_FIRST_SLOT + TONAC_SLOTS; ++slot)
            if (std::ranges::find(slotOf, slot) == slotOf.end()) return slot;
        return -1;
    };
    EXPECT_EQ(freeSlot(), 7);
    const int hops[] = {2, 0, 2, 3, 1, 3};
    for (int hop = 0; hop < 6; ++hop) {
        EXPECT_FALSE(tonacPairsChangedSides(layout(slotOf))) << hop;
        slotOf[hops[hop]] = freeSlot();
    }
    EXPECT_TRUE(tonacPairsChangedSides(layout(slotOf)));
    EXPECT_TRUE(tonacPairsChangedSides(layout(std::array{6, 5, 9, 8})));
    EXPECT_FALSE(tonacPairsChangedSides(layout(std::array{5, 8, 6, 9})));
}

}  // namespace
}  // namespace tambrel::factory
