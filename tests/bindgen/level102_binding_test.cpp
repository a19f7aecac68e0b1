/*
 * Pins down what is derived from the list of one level: the id of a field, the path of its object,
 * and the make-up and order of the arrays. The fixture's base loads the list, and the tests ask it
 * for ids, paths and members by field name. An id is a place in the field list, so an entry that
 * is added, removed or moved shifts those after it, and the checks are spread over the list to
 * catch that.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "level_binding.h"

// The secret yard's list fixes the ids that its snapshots are read back by, the lock that rides on the tower
// door, and the pots whose pieces are numbered apart from them.
namespace tambrel {
namespace {

using testing::ElementsAreArray;

class SecretYardBinding : public LevelBindingTest {
protected:
    SecretYardBinding() : LevelBindingTest("LevelBase102.txt") {}

    // The name must be that of an existing array, since the place found is read without a further
    // look.
    const Binding::Array& arrayNamed(std::string_view name) const {
        return *std::ranges::find(binding.arrays, name, &Binding::Array::name);
    }
};

TEST_F(SecretYardBinding, HasItsElementsAtTheirIds) {
    EXPECT_EQ(binding.fields.size(), 170U);
    EXPECT_EQ(std::ranges::count(binding.fields, true, &BindingEntry::animated), 67);
    EXPECT_EQ(binding.arrays.size(), 37U);
    // The ids run from 0 to 169, and the last field is checked too. The pieces of the pots fill 44
    // to 98, and the pots themselves follow from 99 to 115.
    const std::pair<std::string_view, std::ptrdiff_t> ids[] = {
        {"buildingBaseEmpty", 0}, {"rootObject", 1},      {"emp_scaleAnim", 4}, {"rotator", 9},
        {"GreeceStone_5", 12},    {"clock", 17},          {"strelice", 19},     {"Stone_01", 43},
        {"pot10_1", 44},          {"pot9_3", 98},         {"pot_01", 99},       {"pot_15", 113},
        {"pot_32", 115},          {"alien_1", 116},       {"alien_8", 137},     {"cat10Zoom", 145},
        {"Grass_036", 149},       {"doorAtlantida", 162}, {"camCat11", 164},    {"numbers_1", 165},
        {"numbers_4", 168},       {"windowRiser", 169},
    };
    for (const auto& [name, id] : ids) EXPECT_EQ(idOf(name), id) << name;

    // Whether a field is animated is part of what the list fixes. The pieces of a pot are animated
    // while the pot that holds them is not, as pot16_4 and pot_09 show.
    for (const char* name : {"fanTop", "klimaSmall1", "klimaSmall2", "okretac", "strelice", "roster",
                             "Seaweed_G_7an", "doorAtlantida", "numbers_3", "pot16_4", "pot32_1"})
        EXPECT_TRUE(binding.fields[idOf(name)].animated) << name;
    for (const char* name : {"clock", "kokoRoto", "pot_09", "alien_8", "cat8Zoom", "windowRiser", "camCat11"})
        EXPECT_FALSE(binding.fields[idOf(name)].animated) << name;
}

TEST_F(SecretYardBinding, StandsOnTheTurntableAroundTheTower) {
    const std::string turntable = "rootObject/buildingBaseEmpty/rotator#toggleGI";
    // A path keeps the tag that the field's name has dropped, so the field "rotator" stands for an
    // object whose full name is "rotator#toggleGI".
    EXPECT_EQ(pathOf("rotator"), turntable);
    EXPECT_EQ(pathOf("rootObject"), "rootObject");
    EXPECT_EQ(pathOf("emp_scaleAnim"), "emp_scaleAnim");
    EXPECT_EQ(pathOf("bases_1"), "bases_2#toggleGI/bases_1#toggleGI");
    // All but the five objects of the level's root stand on the turntable.
    EXPECT_EQ(pathsUnder(turntable), 170 - 6);

    for (const char* part : {"columnAqua_17", "Coral3_G1_1", "Coral4_Branch_G1", "Coral4_Branch_G1_3",
                             "frameTowerPuzz", "roofExtra_5", "roofSMALL_2", "Seaweed_G_7an", "tower2_center",
                             "tower2_centerInner", "doorAtlantida"})
        EXPECT_TRUE(isUnder(part, "buildingsFrame_3")) << part;
    // The wheels ride on the door's riser, and so open with the door.
    EXPECT_TRUE(isUnder("windowRiser", "doorAtlantida"));
    // Each wheel is below the riser and the riser below the door, so moving either entry out of
    // this chain would leave the wheels behind when the door opens.
    for (const char* wheel : {"numbers_1", "numbers_2", "numbers_3", "numbers_4"})
        EXPECT_TRUE(isUnder(wheel, "windowRiser")) << wheel;

    // The zoom object is the parent of both the alien and the camera of the same number, for the
    // cats from 1 to 10. The eleventh has a camera without an alien and is checked after the loop.
    for (int cat = 1; cat <= 10; ++cat) {
        const std::string number = std::to_string(cat);
        EXPECT_TRUE(isUnder("alien_" + number, "cat" + number + "Zoom")) << cat;
        EXPECT_TRUE(isUnder("camCat" + number, "cat" + number + "Zoom")) << cat;
    }
    EXPECT_TRUE(isUnder("camCat11", "cat11Zoom"));
    // Zoom cameras carry no tag: their quests match the whole name.
    for (int camera = 1; camera <= 11; ++camera) {
        const std::string name = "camCat" + std::to_string(camera);
        // The slash makes this a match of the whole last name, and a tag after the name would make
        // it fail.
        EXPECT_TRUE(pathOf(name).ends_with("/" + name)) << name;
    }
}

// Each pot holds its own pieces, whose numbers skip the sixth and follow the pots' 22 and 32.
TEST_F(SecretYardBinding, PutsEachPotsPiecesInIt) {
    // Up to pot_05 the pieces carry the pot's own number. From pot_06 to pot_15 they are one
    // ahead, so pot_06 holds pot7_1 and pot_15 holds pot16_1. With 22 and 32 the numbers agree
    // again.
    const std::pair<const char*, std::vector<std::string>> pots[] = {
        {"pot_01", {"pot1_1", "pot1_2", "pot1_3"}},
        {"pot_05", {"pot5_1", "pot5_2", "pot5_3"}},
        {"pot_06", {"pot7_1", "pot7_2", "pot7_3"}},
        {"pot_08", {"pot9_1", "pot9_2", "pot9_3"}},
        {"pot_09", {"pot10_1", "pot10_2", "pot10_3", "pot10_4"}},
        {"pot_15", {"pot16_1", "pot16_2", "pot16_3", "pot16_4"}},
        {"pot_22", {"pot22_1", "pot22_2", "pot22_3"}},
        {"pot_32", {"pot32_1", "pot32_2", "pot32_3"}},
    };
    for (const auto& [pot, pieces] : pots) {
        // Comparing whole paths shows that the piece is a direct child of its pot and that neither
        // of the two has a tag of its own after its name.
        for (const auto& piece : pieces) EXPECT_EQ(pathOf(piece), pathOf(pot) + "/" + piece) << piece;
    }
    long pieces = 0;
    // Adds up what lies in all 17 pots. The sum equals the number of ids from 44 to 98, so no
    // piece has been left outside a pot.
    for (const auto& pot : membersOf("pot_List")) pieces += pathsUnder(pathOf(pot));
    EXPECT_EQ(pieces, 55);
}

TEST_F(SecretYardBinding, OrdersArraysByNumberThenByRegistration) {
    // GreeceStone_5 and GreeceStone_05 both count as number 5, and the one that was registered
    // first comes first. The padding has no say in the order.
    EXPECT_THAT(membersOf("GreeceStone_List"),
                ElementsAreArray({"GreeceStone_01", "GreeceStone_02", "GreeceStone_03", "GreeceStone_04",
                                  "GreeceStone_5", "GreeceStone_05", "GreeceStone_06", "GreeceStone_07",
                                  "GreeceStone_08", "GreeceStone_09", "GreeceStone_10", "GreeceStone_11",
                                  "GreeceStone_12", "GreeceStone_13"}));
    EXPECT_THAT(membersOf("Grass_List"), ElementsAreArray({"Grass_01", "Grass_02", "Grass_034", "Grass_035",
                                                           "Grass_036", "Grass_037"}));
    // One numbered field is enough for an array, and its number need not be 1.
    EXPECT_THAT(membersOf("brownDoorList"), ElementsAreArray({"brownDoor2"}));
    // An array's name is not a field, so it has no id and the lookup gives -1.
    EXPECT_EQ(idOf("brownDoorList"), -1);
    EXPECT_THAT(membersOf("klimaSmallList"), ElementsAreArray({"klimaSmall1", "klimaSmall2"}));
    // The stem is what stands before the last digits. Coral4_Branch_G1 therefore belongs to
    // "Coral4_Branch_G", while its namesakes with _1 and _3 have the stem "Coral4_Branch_G1_" and
    // make a second array.
    EXPECT_THAT(membersOf("Coral4_Branch_GList"), ElementsAreArray({"Coral4_Branch_G1"}));
    EXPECT_THAT(membersOf("Coral4_Branch_G1_List"),
                ElementsAreArray({"Coral4_Branch_G1_1", "Coral4_Branch_G1_3"}));
    EXPECT_THAT(membersOf("numbers_List"),
                ElementsAreArray({"numbers_1", "numbers_2", "numbers_3", "numbers_4"}));
    const auto pots = membersOf("pot_List");
    // The size is asserted first because the last members are read by index. Place 14 holds
    // pot_15, but the next two hold pot_22 and pot_32, so a place in the array is not the pot's
    // number less one.
    ASSERT_EQ(pots.size(), 17U);
    EXPECT_EQ(pots[14], "pot_15");
    EXPECT_EQ(pots[15], "pot_22");
    EXPECT_EQ(pots[16], "pot_32");
    const auto cameras = membersOf("camCatList");
    ASSERT_EQ(cameras.size(), 11U);
    EXPECT_EQ(cameras.back(), "camCat11");
    EXPECT_EQ(membersOf("alien_List").size(), 10U);
}

// Arrays come in the order of their first member's registration, and are animated only when all their
// members are.
TEST_F(SecretYardBinding, BuildsItsArraysInOrderAndTypesThem) {
    std::vector<std::string> names;
    for (const auto& array : binding.arrays) names.push_back(array.name);
    // The whole order is compared. pot10_List comes before pot1_List because its first piece was
    // registered earlier, and the numbers within the stems play no part.
    EXPECT_THAT(names, ElementsAreArray({"klimaSmallList",
                                         "bases_List",
                                         "Grass_List",
                                         "GreeceStone_List",
                                         "brownDoorList",
                                         "leaks_List",
                                         "Sand_List",
                                         "Stone_List",
                                         "Water_List",
                                         "pot10_List",
                                         "pot11_List",
                                         "pot12_List",
                                         "pot13_List",
                                         "pot14_List",
                                         "pot15_List",
                                         "pot16_List",
                                         "pot1_List",
                                         "pot22_List",
                                         "pot2_List",
                                         "pot32_List",
                                         "pot3_List",
                                         "pot4_List",
                                         "pot5_List",
                                         "pot7_List",
                                         "pot8_List",
                                         "pot9_List",
                                         "pot_List",
                                         "alien_List",
                                         "camCatList",
                                         "buildingsFrame_List",
                                         "columnAqua_List",
                                         "Coral3_G1_List",
                                         "Coral4_Branch_GList",
                                         "Coral4_Branch_G1_List",
                                         "roofExtra_List",
                                         "roofSMALL_List",
                                         "numbers_List"}));
    // One member that is not animated is enough to make the whole array count as not animated, so
    // these four show that none of their members has lost its mark.
    for (const char* array : {"klimaSmallList", "pot10_List", "pot9_List", "numbers_List"})
        EXPECT_TRUE(arrayNamed(array).animated) << array;
    for (const char* array : {"bases_List", "pot_List", "alien_List", "camCatList", "Coral3_G1_List"})
        EXPECT_FALSE(arrayNamed(array).animated) << array;
}

}  // namespace
}  // namespace tambrel
