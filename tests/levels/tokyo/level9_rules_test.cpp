#include <gtest/gtest.h>

#include <vector>

#include "levels/tokyo/level9_rules.h"

namespace tambrel::droneTower {
namespace {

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
