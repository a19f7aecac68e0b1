/*
 * Checks the binding made from one level's list against expected values: element counts and ids,
 * how many paths lie under a given parent, and the makeup and kind of the arrays. The tests share
 * a fixture that names the list, and they read the binding without changing it, so they do not
 * depend on running in a certain order. The figures belong to that list, so adding, dropping or
 * moving an element there means revising them here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "level_binding.h"

// The mill's list fixes the ids that its snapshots are read back by.
namespace tambrel {
namespace {

using testing::ElementsAreArray;

class MillBinding : public LevelBindingTest {
protected:
    MillBinding() : LevelBindingTest("LevelBase11.txt") {}
};

TEST_F(MillBinding, HasItsElementsAtTheirIds) {
    EXPECT_EQ(binding.fields.size(), 276U);
    EXPECT_EQ(std::ranges::count(binding.fields, true, &BindingEntry::animated), 75);
    EXPECT_EQ(binding.arrays.size(), 50U);
    // Ids count from 0, so windowKliker at 275 is the last of the 276 fields. The two Grass_01
    // entries go by names that spell out their parents, which is what tells them apart.
    const std::pair<std::string_view, std::ptrdiff_t> ids[] = {
        {"woodMillParts_2", 0}, {"alien_1", 57},
        {"post_germany4", 218}, {"rootObject_buildingBaseEmpty_rotator_Grass_01", 229},
        {"itemHook", 261},      {"rootObject_buildingBaseEmpty_rotator_water_Grass_01", 262},
        {"windowKliker", 275},
    };
    for (const auto& [name, id] : ids) EXPECT_EQ(idOf(name), id) << name;
}

// The rotating mill and the river group carry most of the tree, and the script finds its parts under them.
TEST_F(MillBinding, HangsItsPartsUnderTheTurntableTheRiverAndTheWheel) {
    const std::string turntable = "rootObject/buildingBaseEmpty/rotator#toggleGI";
    EXPECT_EQ(pathsUnder(turntable), 265);
    EXPECT_EQ(pathsUnder(turntable + "/water#toggleGI"), 146);
    EXPECT_EQ(pathsUnder(turntable + "/woodMillParts_1/woodMillParts_2#toggleGI"), 27);
}

TEST_F(MillBinding, OrdersArraysByNumberWhateverTheOrderOfRegistration) {
    // Stone_1 and Stone_01 both carry the number 1 and stay separate members, so from there on a
    // position is no longer the number minus one: Stone_2 is at index 2.
    EXPECT_THAT(membersOf("Stone_List"),
                ElementsAreArray({"Stone_1", "Stone_01", "Stone_2", "Stone_3", "Stone_4", "Stone_5",
                                  "Stone_6", "Stone_7", "Stone_8", "Stone_9", "Stone_10"}));
    EXPECT_THAT(membersOf("doorButtons_List"),
                ElementsAreArray({"doorButtons_1", "doorButtons_2", "doorButtons_3", "doorButtons_4",
                                  "doorButtons_5", "doorButtons_6", "doorButtons_7", "doorButtons_8"}));
    EXPECT_THAT(membersOf("empPath_List"),
                ElementsAreArray({"empPath_1", "empPath_2", "empPath_3", "empPath_4", "empPath_5"}));
    // The numbers 7 and 8 are absent and leave no hole: camCat9 sits at index 6.
    EXPECT_THAT(membersOf("camCatList"), ElementsAreArray({"camCat1", "camCat2", "camCat3", "camCat4",
                                                           "camCat5", "camCat6", "camCat9"}));
    EXPECT_THAT(membersOf("Grass_List"), ElementsAreArray({"Grass_02"}));
    EXPECT_THAT(membersOf("treeGoList"), ElementsAreArray({"treeGo2"}));
    EXPECT_THAT(membersOf("woodMore_List"), ElementsAreArray({"woodMore_19"}));
}

// An array is animated only when all of its members are.
TEST_F(MillBinding, TypesAMixedArrayAsPlain) {
    const auto arrayNamed = [&](std::string_view name) {
        return *std::ranges::find(binding.arrays, name, &Binding::Array::name);
    };
    EXPECT_FALSE(arrayNamed("woodMillParts_List").animated);
    EXPECT_TRUE(arrayNamed("doorButtons_List").animated);
    EXPECT_TRUE(arrayNamed("lightBtn_List").animated);
    EXPECT_FALSE(arrayNamed("cubesSwaper_List").animated);
}

}  // namespace
}  // namespace tambrel
