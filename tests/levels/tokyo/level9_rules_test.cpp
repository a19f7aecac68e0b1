#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/tokyo/level9_rules.h"

namespace tambrel::droneTower {
namespace {

// The segments of each key, read off the display as a seven-bar digit whose bars are the segment pairs.
TEST(Level9RulesTest, EachKeyDrawsItsDigitOnTheDisplay) {
    // Bars: top-left, top, top-right, middle, bottom-left, bottom, bottom-right.
    const auto bars = [](int key) {
        std::string drawn;
        const auto both = [&](int a, int b) { return segmentLit(key, a) && segmentLit(key, b); };
        drawn += segmentLit(key, 0) ? 'a' : '.';
        drawn += both(1, 2) ? 'b' : '.';
        drawn += segmentLit(key, 3) ? 'c' : '.';
        drawn += both(4, 5) ? 'd' : '.';
        drawn += segmentLit(key, 6) ? 'e' : '.';
        drawn += both(7, 8) ? 'f' : '.';
        drawn += segmentLit(key, 9) ? 'g' : '.';
        return drawn;
    };
    const std::string expected[DIGIT_KEYS] = {
        "..c...g",  // 1
        ".bcdef.",  // 2
        ".bcd.fg",  // 3
        "a.cd..g",  // 4
        "ab.d.fg",  // 5
        "ab.defg",  // 6
        ".bc...g",  // 7
        "abcdefg",  // 8
        "abcd.fg",  // 9
        "abc.efg",  // 0
    };
    for (int key = 0; key < DIGIT_KEYS; ++key) EXPECT_EQ(bars(key), expected[key]) << key;
    // The code's keys show 1 2 0 7.
    EXPECT_EQ(bars(DOOR_CODE[0]), expected[0]);
    EXPECT_EQ(bars(DOOR_CODE[2]), "abc.efg");
    for (int segment = 0; segment < DIGIT_SEGMENTS; ++segment) {
        EXPECT_FALSE(segmentLit(-1, segment));
        EXPECT_FALSE(segmentLit(CLEAR_KEY, segment));
    }
}

TEST(Level9RulesTest, KeysFillTheEntryInOrderUntilItIsFull) {
    Entry entry = EMPTY_ENTRY;
    for (int place = 0; place < CODE_LENGTH; ++place) {
        EXPECT_FALSE(isFull(entry));
        EXPECT_EQ(enterKey(entry, DOOR_CODE[place]), place);
    }
    EXPECT_TRUE(isFull(entry));
    EXPECT_EQ(entry, DOOR_CODE);
    EXPECT_EQ(enterKey(entry, 3), -1);
    EXPECT_EQ(entry, DOOR_CODE);
}

// A saved entry is taken back only if typing could have left it.
TEST(Level9RulesTest, OnlyAnEntryOfKeysThenGapsIsValid) {
    struct Case {
        std::vector<int> entry;
        bool valid;
    };
    const Case cases[] = {
        {{-1, -1, -1, -1}, true},
        {{0, 1, -1, -1}, true},
        {{0, 1, 9, 6}, true},
        {{9, 9, 9, -1}, true},
        {{}, false},
        {{0, 1, 9}, false},
        {{0, 1, 9, 6, 5}, false},
        {{10, -1, -1, -1}, false},
        {{-2, -1, -1, -1}, false},
        {{-1, 3, -1, -1}, false},
        {{0, -1, 2, -1}, false},
        {{0, 1, 9, 2147483647}, false},
    };
    for (const auto& [entry, valid] : cases) {
        EXPECT_EQ(isValidEntry(entry), valid) << testing::PrintToString(entry);
    }
}

// Pieces 1 and 4, and 2 and 6, look alike; the others must stand on their own slots.
TEST(Level9RulesTest, ThePipesJoinWithAlikePiecesOnEachOthersSlots) {
    const std::vector<Vec3> slots{{0, 0.1f, 0},  {0.04f, 0.1f, 0},  {0.08f, 0.1f, 0},
                                  {0, 0.14f, 0}, {0.04f, 0.14f, 0}, {0.08f, 0.14f, 0}};
    struct Case {
        std::vector<int> slotOfPiece;
        bool joined;
    };
    const Case cases[] = {
        {{0, 1, 2, 3, 4, 5}, true},  {{3, 1, 2, 0, 4, 5}, true},  {{0, 5, 2, 3, 4, 1}, true},
        {{3, 5, 2, 0, 4, 1}, true},  {{0, 1, 4, 3, 2, 5}, false}, {{1, 0, 2, 3, 4, 5}, false},
        {{0, 3, 2, 1, 4, 5}, false}, {{5, 1, 2, 3, 4, 0}, false}, {{1, 2, 3, 4, 5, 0}, false},
    };
    for (const auto& [slotOfPiece, joined] : cases) {
        std::vector<Vec3> positions;
        for (int slot : slotOfPiece) positions.push_back(slots[slot]);
        EXPECT_EQ(pipesJoin(positions, slots), joined) << testing::PrintToString(slotOfPiece);
    }

    // Within the tolerance only; a lifted or passing piece is not on its slot.
    std::vector<Vec3> near = slots;
    near[4].z -= 5e-6f;
    EXPECT_TRUE(pipesJoin(near, slots));
    near[4].z -= 1e-4f;
    EXPECT_FALSE(pipesJoin(near, slots));
    EXPECT_FALSE(pipesJoin(std::span(slots).first(5), slots));
    EXPECT_FALSE(pipesJoin({}, {}));
}

TEST(Level9RulesTest, CrateSlidersStepWithinTheirGroove) {
    EXPECT_EQ(stepCrateSlider(5, 1), 6);
    EXPECT_EQ(stepCrateSlider(5, -1), 4);
    EXPECT_EQ(stepCrateSlider(CRATE_TOP_STEP, 1), CRATE_TOP_STEP);
    EXPECT_EQ(stepCrateSlider(0, -1), 0);
}

// A restore takes back locks and crate steps only of the right size and, for steps, within the groove.
TEST(Level9RulesTest, ARestoreTakesOnlyArraysThatAPlayCouldSave) {
    EXPECT_TRUE(isValidCrateState(std::vector<int>{8, 3, 9, 1}));
    EXPECT_TRUE(isValidCrateState(std::vector<int>{0, 10, 0, 10}));
    EXPECT_FALSE(isValidCrateState(std::vector<int>{}));
    EXPECT_FALSE(isValidCrateState(std::vector<int>{5, 5, 5}));
    EXPECT_FALSE(isValidCrateState(std::vector<int>{5, 5, 5, 5, 5}));
    EXPECT_FALSE(isValidCrateState(std::vector<int>{5, 11, 5, 5}));
    EXPECT_FALSE(isValidCrateState(std::vector<int>{5, 5, -1, 5}));

    EXPECT_TRUE(isValidLockState({false, true, false}));
    EXPECT_FALSE(isValidLockState({}));
    EXPECT_FALSE(isValidLockState({true, true}));
    EXPECT_FALSE(isValidLockState({true, true, true, true}));
}

// The pilot's achievement needs more than seven seconds in the drone's camera at a stretch, and comes once.
TEST(Level9RulesTest, TheDroneRideCountsFromTheLastFrameOutsideTheDrone) {
    DroneRide ride;
    EXPECT_FALSE(ride.update(false, 10));
    EXPECT_FALSE(ride.update(true, 15));
    // Leaving begins the count again.
    EXPECT_FALSE(ride.update(false, 16));
    EXPECT_FALSE(ride.update(true, 20));
    EXPECT_FALSE(ride.update(true, 23));
    EXPECT_FALSE(ride.achieved());
    EXPECT_TRUE(ride.update(true, 23.5f));
    EXPECT_TRUE(ride.achieved());
    EXPECT_FALSE(ride.update(true, 30));
    EXPECT_FALSE(ride.update(false, 31));
    EXPECT_TRUE(ride.achieved());
}

}  // namespace
}  // namespace tambrel::droneTower
