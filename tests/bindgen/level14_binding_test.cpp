/*
 * Pins down the binding of one level by its counts, sample ids, subtree sizes and arrays. The
 * fixture names the list and adds a lookup of arrays by name to the queries that come from its
 * base. Exact totals stand beside named samples throughout: a total notices a change anywhere in
 * the list, and the samples help to show where it happened.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "level_binding.h"

// The cinema's list fixes the ids that its snapshots are read back by, and the array positions that its
// script counts on.
namespace tambrel {
namespace {

using testing::ElementsAreArray;

class CinemaBinding : public LevelBindingTest {
protected:
    CinemaBinding() : LevelBindingTest("LevelBase14.txt") {}

    // Returns a reference into the binding, so nothing is copied and the result is valid as long
    // as the fixture's arrays stay in place. The name must belong to an existing array, because
    // the search result is dereferenced as it is.
    const Binding::Array& arrayNamed(std::string_view name) const {
        return *std::ranges::find(binding.arrays, name, &Binding::Array::name);
    }
};

TEST_F(CinemaBinding, HasItsElementsAtTheirIds) {
    EXPECT_EQ(binding.fields.size(), 391U);
    EXPECT_EQ(std::ranges::count(binding.fields, true, &BindingEntry::animated), 111);
    EXPECT_EQ(binding.arrays.size(), 61U);
    // The samples show that ids do not follow the numbers in the names: rotator6 has id 266 and
    // rotator2 has 305. The array test below expects those two in the opposite order.
    const std::pair<std::string_view, std::ptrdiff_t> ids[] = {
        {"buildingBaseEmpty", 0},  {"rootObject", 20},       {"alien_1", 33},
        {"itemStar", 44},          {"snakeSliders", 76},     {"empRoundSnake_2", 79},
        {"empRoundSnake_51", 127}, {"sliderStar", 169},      {"rotator6", 266},
        {"roundDoor", 268},        {"empColorPath_13", 283}, {"empColorPath_14", 286},
        {"alien_10", 288},         {"rotator2", 305},        {"laserStops_17", 313},
        {"cameraRot_1", 348},      {"post_ny7", 349},        {"secretDoor", 356},
        {"clickRoof", 390},
    };
    for (const auto& [name, id] : ids) EXPECT_EQ(idOf(name), id) << name;
}

// Twelve objects hang elsewhere: the roots, the far turntable, the rig and the five items in their slots.
TEST_F(CinemaBinding, HangsItsPartsUnderTheTurntableAndTheBase) {
    const std::string turntable = "rootObject/buildingBaseEmpty/rotator#toggleGI";
    EXPECT_EQ(pathsUnder(turntable), 379);
    // The counts take in deeper levels too, so they overlap: the 2 under rotator6 are among the 21
    // under roundDoor, and those are among the 281 under Cylinder. The 81 under riserTrash are a
    // separate branch of the same Cylinder.
    EXPECT_EQ(pathsUnder(turntable + "/Cylinder"), 281);
    EXPECT_EQ(pathsUnder(turntable + "/Cylinder/Plane.009/roundDoor"), 21);
    EXPECT_EQ(pathsUnder(turntable + "/Cylinder/Plane.009/roundDoor/rotator6"), 2);
    EXPECT_EQ(pathsUnder(turntable + "/Cylinder/riserTrash"), 81);
    for (const char* slot : {"inventorySlot.000", "inventorySlot.001", "inventorySlot.002",
                             "inventorySlot.003", "inventorySlot.004"}) {
        EXPECT_EQ(pathsUnder(slot), 1) << slot;
    }
}

TEST_F(CinemaBinding, OrdersArraysByNumberWhateverTheOrderOfRegistration) {
    // Builds the expected names as stem plus number, so stem "kuglof_" with {1, 2} gives kuglof_1
    // and kuglof_2. It adds no leading zeros, which is why names such as daskica_01 and pot_01 are
    // written out below.
    const auto numbered = [](const std::string& stem, std::initializer_list<int> numbers) {
        std::vector<std::string> names;
        for (int number : numbers) names.push_back(stem + std::to_string(number));
        return names;
    };
    // A number inside the stem takes no part in the grouping. The 1 in pano1Numbers_10 stays in
    // the array's name, and just the closing 10 decides the position.
    EXPECT_THAT(membersOf("pano1Numbers_List"),
                ElementsAreArray(numbered("pano1Numbers_", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10})));
    EXPECT_THAT(membersOf("pano3Numbers_List"),
                ElementsAreArray(numbered("pano3Numbers_", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10})));
    EXPECT_THAT(membersOf("empSnakeOn_List"),
                ElementsAreArray(numbered("empSnakeOn_", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10})));
    EXPECT_THAT(membersOf("empColorPath_List"),
                ElementsAreArray(numbered("empColorPath_", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})));
    EXPECT_THAT(membersOf("kuglof_List"), ElementsAreArray(numbered("kuglof_", {1, 2, 3, 4})));
    EXPECT_THAT(membersOf("empShakers_List"), ElementsAreArray(numbered("empShakers_", {1, 2, 3, 4})));
    // With 3 absent, starPartsPlaced_4 moves up to index 2. In the same way laserStops_17 is at
    // index 15, because 16 is absent.
    EXPECT_THAT(membersOf("starPartsPlaced_List"), ElementsAreArray(numbered("starPartsPlaced_", {1, 2, 4})));
    EXPECT_THAT(
        membersOf("laserStops_List"),
        ElementsAreArray(numbered("laserStops_", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17})));
    EXPECT_THAT(membersOf("rotatorList"), ElementsAreArray({"rotator2", "rotator3", "rotator6"}));
    EXPECT_THAT(membersOf("camCatList"),
                ElementsAreArray({"camCat1", "camCat5", "camCat6", "camCat7", "camCat8"}));
    EXPECT_THAT(membersOf("daskica_List"),
                ElementsAreArray({"daskica_01", "daskica_02", "daskica_03", "daskica_04", "daskica_05"}));
    EXPECT_THAT(membersOf("pot_List"), ElementsAreArray({"pot_01", "pot_06", "pot_07", "pot_10", "pot_13"}));
    EXPECT_THAT(membersOf("bList"), ElementsAreArray({"b1"}));
    EXPECT_THAT(membersOf("post_nyList"), ElementsAreArray({"post_ny7", "post_ny8", "post_ny9"}));
    EXPECT_THAT(membersOf("riserTrashList"), ElementsAreArray({"riserTrash2"}));
}

// The arrays that the script reads, and the animated ones among them: an array is animated only when all of
// its members are.
TEST_F(CinemaBinding, TypesAMixedArrayAsPlain) {
    for (const char* name :
         {"klimaSmall_List", "bulbAnimation_List", "slidersSnake_List", "glowersStar_List",
          "rotatorsStar_List", "empShakers_List", "panelRotators_List", "panelsPosters_List",
          "starPartsPlaced_List", "kuglof_List", "daskica_List", "clivkersPano_List"}) {
        EXPECT_TRUE(arrayNamed(name).animated) << name;
    }
    for (const char* name : {"mondoLetters_List", "shakerCol_List", "pano1Numbers_List", "itemStarParts_List",
                             "empRoundSnake_List", "slidersRound_List", "rotatorList", "alien_List"}) {
        EXPECT_FALSE(arrayNamed(name).animated) << name;
    }
    // The twelve arrays named above leave 14 of the 26 unnamed, so the total is what catches a
    // change of kind among those.
    EXPECT_EQ(std::ranges::count(binding.arrays, true, &Binding::Array::animated), 26);
}

}  // namespace
}  // namespace tambrel
