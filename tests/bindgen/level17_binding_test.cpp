/*
 * Checks one level's binding by its counts, sample ids and array members, with most care for a
 * name that several branches of the tree use. Where the short name would be ambiguous, elements go
 * by a longer name made from their parents' names, and the arrays are then formed per branch. The
 * fixture supplies the list's name, and the tests only read the binding.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "level_binding.h"

// The castle's list fixes the ids that its snapshots are read back by.
namespace tambrel {
namespace {

using testing::ElementsAreArray;

class CastleBinding : public LevelBindingTest {
protected:
    CastleBinding() : LevelBindingTest("LevelBase17.txt") {}
};

TEST_F(CastleBinding, HasItsElementsAtTheirIds) {
    EXPECT_EQ(binding.fields.size(), 328U);
    EXPECT_EQ(std::ranges::count(binding.fields, true, &BindingEntry::animated), 130);
    EXPECT_EQ(binding.arrays.size(), 40U);
    // The last two samples are parts whose names carry their whole branch. The path's objects are
    // joined with underscores, and the # suffixes seen in paths do not appear.
    const std::pair<std::string_view, std::ptrdiff_t> ids[] = {
        {"Stone_1", 0},
        {"rootObject", 15},
        {"alien_1", 69},
        {"alien_10", 244},
        {"post_germany7", 282},
        {"windowClick", 327},
        {"rootObject_buildingBaseEmpty_rotator_riserTower_towerParts_1_towerParts_2", 20},
        {"rootObject_buildingBaseEmpty_rotator_Grass_01_riserMeBoy_towerParts_13", 87},
    };
    for (const auto& [name, id] : ids) EXPECT_EQ(idOf(name), id) << name;
}

TEST_F(CastleBinding, OrdersArraysByNumberWhateverTheOrderOfRegistration) {
    EXPECT_THAT(membersOf("labSwappers_List"),
                ElementsAreArray({"labSwappers_1", "labSwappers_2", "labSwappers_3", "labSwappers_4",
                                  "labSwappers_5", "labSwappers_6", "labSwappers_7", "labSwappers_8"}));
    EXPECT_THAT(membersOf("buttonsForAuto_List"), ElementsAreArray({"buttonsForAuto_1", "buttonsForAuto_2",
                                                                    "buttonsForAuto_3", "buttonsForAuto_4"}));
    EXPECT_THAT(membersOf("shielder_List"),
                ElementsAreArray({"shielder_1", "shielder_2", "shielder_3", "shielder_4"}));
    EXPECT_THAT(membersOf("triRots_List"), ElementsAreArray({"triRots_1", "triRots_2", "triRots_3"}));
    EXPECT_THAT(membersOf("clickSphereList"),
                ElementsAreArray({"clickSphere2", "clickSphere3", "clickSphere4"}));
    EXPECT_THAT(membersOf("rotatorList"), ElementsAreArray({"rotator2"}));
}

TEST_F(CastleBinding, KeepsTheTowerPartsOfEachBranchApart) {
    // Number 1 and the numbers 17 to 27 go by the short name. The numbers 2 to 16 occur in both
    // branches below, so those parts need the long form, and this array must hold none of them.
    std::vector<std::string> shortNamed{"towerParts_1"};
    for (int n = 17; n <= 27; ++n) shortNamed.push_back("towerParts_" + std::to_string(n));
    EXPECT_THAT(membersOf("towerParts_List"), ElementsAreArray(shortNamed));

    const std::string riser = "rootObject_buildingBaseEmpty_rotator_riserTower_towerParts_1_towerParts_";
    std::vector<std::string> riserParts;
    // 13, 15 and 16 are left out because those parts hang one level deeper, under number 14. Only
    // the closing number is taken off a name, so "14_towerParts_13" belongs to the array
    // "14_towerParts_List" and not to this one.
    for (int n : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14}) riserParts.push_back(riser + std::to_string(n));
    EXPECT_THAT(membersOf(riser + "List"), ElementsAreArray(riserParts));
    EXPECT_THAT(membersOf(riser + "14_towerParts_List"),
                ElementsAreArray(
                    {riser + "14_towerParts_13", riser + "14_towerParts_15", riser + "14_towerParts_16"}));

    const std::string round = "rootObject_buildingBaseEmpty_rotator_Grass_01_riserMeBoy_towerParts_";
    std::vector<std::string> roundParts;
    for (int n = 2; n <= 16; ++n) roundParts.push_back(round + std::to_string(n));
    EXPECT_THAT(membersOf(round + "List"), ElementsAreArray(roundParts));
}

}  // namespace
}  // namespace tambrel
