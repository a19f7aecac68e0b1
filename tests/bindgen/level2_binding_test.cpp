/*
 * Checks the binding read from LevelBase2.txt: the ids of sampled objects, how the floors and
 * moving parts nest, and which arrays are formed, in what order and with which flag. The fixture
 * supplies the list's name and a lookup for arrays, while the base class supplies the binding and
 * the lookups for objects. Ids index the fields, and the arrays' order and contents follow from
 * them together with the numbers in the names. Each test just reads the binding and stands on its
 * own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "level_binding.h"

// The street block's list fixes the ids that its snapshots are read back by, and the array positions that
// its script counts on.
namespace tambrel {
namespace {

using testing::ElementsAreArray;

// Carries no state beyond the base class, and the framework creates a new one for each test.
class StreetBlockBinding : public LevelBindingTest {
protected:
    StreetBlockBinding() : LevelBindingTest("LevelBase2.txt") {}

    // Returns a reference into the binding, not a copy. The name must match an existing array
    // exactly, because the search result is dereferenced without a further test.
    const Binding::Array& arrayNamed(std::string_view name) const {
        return *std::ranges::find(binding.arrays, name, &Binding::Array::name);
    }
};

TEST_F(StreetBlockBinding, HasItsElementsAtTheirIds) {
    EXPECT_EQ(binding.fields.size(), 246U);
    EXPECT_EQ(std::ranges::count(binding.fields, true, &BindingEntry::animated), 117);
    EXPECT_EQ(binding.arrays.size(), 43U);
    // Parents need not come before their children: rootObject has 100, while emp_scaleAnim, which
    // lies below it, has 0. With 246 fields, empWaldo at 245 closes the table, so an entry added
    // in front of it shifts at least this row.
    const std::pair<std::string_view, std::ptrdiff_t> ids[] = {
        {"emp_scaleAnim", 0},   {"camHidrant", 4},   {"hidrantZoom", 5},  {"sliderLadder_2", 29},
        {"sliderLadder_5", 35}, {"waldoClick", 94},  {"rootObject", 100}, {"daskica_01", 101},
        {"memory_1", 158},      {"alien_7", 193},    {"alien_1", 199},    {"daskica_10", 207},
        {"post_ny1", 209},      {"daskica_07", 240}, {"daskica_09", 241}, {"empWaldo", 245},
    };
    for (const auto& [name, id] : ids) EXPECT_EQ(idOf(name), id) << name;
}

// The floors nest, so the upper two ride on the first; the far roots and the items lie outside the turntable.
TEST_F(StreetBlockBinding, HangsItsPartsUnderTheTurntableAndItsFloors) {
    const std::string turntable = "rootObject/buildingBaseEmpty/rotator#toggleGI";
    // Each floor's path runs through the floor below it, so moving the first moves the others too.
    const std::string floor1 = turntable + "/emp_scaleAnim/empFloor_1";
    EXPECT_EQ(pathsUnder(turntable), 236);
    // Just the order of the sizes is fixed, not the counts, so furnishing a floor does not break
    // the test. Since a count is never below zero, the next line also forces empFloor_2 to hold
    // something at exactly this nested path.
    EXPECT_GT(pathsUnder(floor1), pathsUnder(floor1 + "/empFloor_2"));
    EXPECT_GT(pathsUnder(floor1 + "/empFloor_2"), pathsUnder(floor1 + "/empFloor_2/empFloor_3"));
    EXPECT_EQ(pathsUnder(turntable + "/Cylinder/Cube.042/semaforRotator#collisionBox"), 13);
    EXPECT_EQ(pathsUnder("inventorySlot.000"), 1);
    EXPECT_EQ(pathsUnder("inventorySlot.002"), 1);
}

// Each snake point that a swapper piece carries must travel with it.
TEST_F(StreetBlockBinding, CarriesTheMovingPartsOnTheirParents) {
    // Returns the bare name of the direct parent, without its path or suffix, by cutting out the
    // segment between the last two slashes. In "rootObject/buildingBaseEmpty/rotator#toggleGI" the
    // slashes are at 10 and 28, so 17 characters from 11 give "buildingBaseEmpty".
    const auto parentOf = [&](std::string_view name) {
        const auto& path = binding.fields[static_cast<std::size_t>(idOf(name))].path;
        const auto end = path.rfind('/');
        // When the parent is a root there is no earlier slash: rfind gives npos, adding 1 wraps it
        // to 0, and the segment starts at the beginning of the path.
        const auto begin = path.rfind('/', end - 1) + 1;
        const auto parent = path.substr(begin, end - begin);
        // Without a '#', find gives npos and the name stays whole; with one, "rotator#toggleGI"
        // becomes "rotator".
        return parent.substr(0, parent.find('#'));
    };
    // The numbers of child and parent often differ, so the pairs cannot be worked out from the
    // names: point 4 rides on swapper 2, point 5 on swapper 1, and pot8_2 on pot_07.
    const std::pair<std::string_view, std::string_view> parents[] = {
        {"empSnake_4", "snakeSwapper_2"},
        {"empSnake_5", "snakeSwapper_1"},
        {"alien_6", "empFIreCatHolder"},
        {"smallDoorWater_10", "rotatorPictureTower_5"},
        {"sliderLadderClick_3", "sliderLadder_3"},
        {"windowClicker", "prozorRiser"},
        {"keyPlaced", "empKeyIn"},
        {"camLock3", "lockZoom"},
        {"pot8_2", "pot_07"},
        {"alien_10", "d4Zoom"},
        {"rotator3", "rotator2"},
    };
    for (const auto& [child, parent] : parents) EXPECT_EQ(parentOf(child), parent) << child;
}

TEST_F(StreetBlockBinding, OrdersArraysByNumberWhateverTheOrderOfRegistration) {
    EXPECT_THAT(membersOf("memory_List"),
                ElementsAreArray({"memory_1", "memory_2", "memory_3", "memory_4", "memory_5", "memory_6"}));
    // With no zero in front, text order would place smallDoorWater_10 right behind the first; by
    // value it comes last.
    EXPECT_THAT(
        membersOf("smallDoorWater_List"),
        ElementsAreArray({"smallDoorWater_1", "smallDoorWater_2", "smallDoorWater_3", "smallDoorWater_4",
                          "smallDoorWater_5", "smallDoorWater_6", "smallDoorWater_7", "smallDoorWater_8",
                          "smallDoorWater_9", "smallDoorWater_10"}));
    EXPECT_THAT(membersOf("symbolRotator_List"), ElementsAreArray({"symbolRotator_1", "symbolRotator_2",
                                                                   "symbolRotator_3", "symbolRotator_4"}));
    EXPECT_THAT(membersOf("sliderLadder_List"),
                ElementsAreArray({"sliderLadder_1", "sliderLadder_2", "sliderLadder_3", "sliderLadder_4",
                                  "sliderLadder_5"}));
    // daskica_07 and daskica_09 are registered at 240 and 241, after daskica_10 at 207, and still
    // take positions 6 and 8.
    EXPECT_THAT(membersOf("daskica_List"),
                ElementsAreArray({"daskica_01", "daskica_02", "daskica_03", "daskica_04", "daskica_05",
                                  "daskica_06", "daskica_07", "daskica_08", "daskica_09", "daskica_10"}));
    // Positions are counted from the members present. There is no first camLock here, so camLock2
    // stands at position 0.
    EXPECT_THAT(membersOf("camLockList"), ElementsAreArray({"camLock2", "camLock3"}));
    EXPECT_THAT(membersOf("doorSliderList"), ElementsAreArray({"doorSlider2"}));
    // The turntable itself is called rotator, without a number, and so is no member.
    EXPECT_THAT(membersOf("rotatorList"), ElementsAreArray({"rotator2", "rotator3"}));
    EXPECT_THAT(membersOf("pot_List"), ElementsAreArray({"pot_01", "pot_06", "pot_07", "pot_10", "pot_13"}));
}

// Arrays come in the order of their first member's registration.
TEST_F(StreetBlockBinding, BuildsItsArraysInTheOrderOfTheirFirstMembers) {
    // An array's place comes from its earliest member: daskica_List is placed by an id no later
    // than 101, that of daskica_01, and so precedes memory_List even though daskica_07 comes as
    // late as 240. Comparing the full sequence also fixes the 43 names themselves.
    std::vector<std::string> names;
    for (const auto& array : binding.arrays) names.push_back(array.name);
    EXPECT_THAT(names, ElementsAreArray({"empFloor_List",
                                         "hidrantDoorList",
                                         "trafficLightB_List",
                                         "trafficLightC_List",
                                         "trafficLightA_List",
                                         "doorHintOpenList",
                                         "sliderLadder_List",
                                         "numbers_List",
                                         "camTruckList",
                                         "camLockList",
                                         "camDList",
                                         "placeItemList",
                                         "sliderLadderClick_List",
                                         "camCatList",
                                         "clickSmeceList",
                                         "YorkGrass_List",
                                         "daskica_List",
                                         "klimaSmallList",
                                         "klimicaList",
                                         "vazeList",
                                         "vazaNOGIList",
                                         "symbolRotator_List",
                                         "snakeSwapper_List",
                                         "empSnake_List",
                                         "memory_List",
                                         "doorSliderList",
                                         "redGreen_List",
                                         "itemSquareList",
                                         "alien_List",
                                         "rotatorPictureTower_List",
                                         "smallDoorWater_List",
                                         "waterMoversList",
                                         "rotatorList",
                                         "post_nyList",
                                         "topHatList",
                                         "NewYork_List",
                                         "stoneBLock_List",
                                         "pot11_List",
                                         "pot14_List",
                                         "pot1_List",
                                         "pot7_List",
                                         "pot8_List",
                                         "pot_List"}));
}

// An array is animated only when all of its members are.
TEST_F(StreetBlockBinding, TypesAMixedArrayAsPlain) {
    EXPECT_TRUE(arrayNamed("memory_List").animated);
    EXPECT_TRUE(arrayNamed("topHatList").animated);
    EXPECT_TRUE(arrayNamed("pot8_List").animated);
    // The three false cases need just one plain member each; they do not say that the other
    // members are plain too.
    EXPECT_FALSE(arrayNamed("snakeSwapper_List").animated);
    EXPECT_FALSE(arrayNamed("pot_List").animated);
    EXPECT_FALSE(arrayNamed("alien_List").animated);
}

}  // namespace
}  // namespace tambrel
