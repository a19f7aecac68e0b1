/*
 * Compares the binding built from LevelBase33.txt with literal totals, ids, names, parents and
 * array shapes. Names lead to ids through idOf and to paths through pathOf; membersOf gives an
 * array's contents as names, and arrayNamed gives the array itself with its animated flag. Ids and
 * array positions are two separate orders, so they are checked apart. The test bodies change
 * nothing in the binding, and a failed EXPECT lets the checks after it run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "level_binding.h"

// The summer beach's list fixes the ids that its snapshots are read back by, the arrays that its script
// counts on, the names of the objects whose plain names clash, and the parents that carry the anchor star and
// the star's view.
namespace tambrel {
namespace {

using testing::ElementsAreArray;

class SummerBeachBinding : public LevelBindingTest {
protected:
    SummerBeachBinding() : LevelBindingTest("LevelBase33.txt") {}

    // Searches by name and returns a reference into binding, so the result lasts only as long as
    // binding does. Unlike membersOf, it lets a caller read the animated flag.
    const Binding::Array& arrayNamed(std::string_view name) const {
        const auto found = std::ranges::find(binding.arrays, name, &Binding::Array::name);
        EXPECT_NE(found, binding.arrays.end()) << name;
        return *found;
    }
};

TEST_F(SummerBeachBinding, HasItsElementsAtTheirIds) {
    EXPECT_EQ(binding.fields.size(), 465U);
    EXPECT_EQ(std::ranges::count(binding.fields, true, &BindingEntry::animated), 133);
    EXPECT_EQ(binding.arrays.size(), 108U);
    // Sums the lengths of the arrays. A member lost from one array changes this total even when
    // the number of arrays stays at 108.
    std::size_t slots = 0;
    for (const auto& array : binding.arrays) slots += array.members.size();
    EXPECT_EQ(slots, 330U);

    // camCat11 has id 117, directly before cat1Zoom, yet camCatList holds it at index 10, right
    // after camCat10: an id says nothing about the position in an array.
    const std::pair<std::string_view, std::ptrdiff_t> ids[] = {
        {"waterMain", 0}, {"rootObject", 3}, {"itemKey", 77},       {"itemToken2", 82},    {"alien_1", 83},
        {"alien_10", 92}, {"camCat1", 99},   {"camCat11", 117},     {"cat1Zoom", 118},     {"cat19Zoom", 136},
        {"camHal1", 452}, {"hal3Zoom", 457}, {"post_summer1", 462}, {"post_summer3", 464},
    };
    for (const auto& [name, id] : ids) EXPECT_EQ(idOf(name), id) << name;
    EXPECT_EQ(pathOf("rootObject"), "rootObject");
    EXPECT_EQ(pathOf("itemToken1"), "inventorySlot.004/itemToken1");
    EXPECT_EQ(pathOf("waterMain"), "rootObject/buildingBaseEmpty/rotator#toggleGI/waterMain");
    EXPECT_EQ(pathsUnder(pathOf("waterMain")), 453);
}

// Objects whose plain names clash are named by their whole paths; a suffix behind a tag goes with the tag.
TEST_F(SummerBeachBinding, NamesClashingObjectsByTheirPaths) {
    // Neighbouring literals without a comma join into one name, so the long names here run over
    // several lines. In such a name the slashes of the path become underscores and the tags drop
    // out: rotator#toggleGI/waterMain gives rotator_waterMain.
    for (const char* name : {"rootObject_buildingBaseEmpty_rotator_waterMain_emptumbrellabase_"
                             "emptumbrellaparts_5_umbrellaparts_1",
                             "rootObject_buildingBaseEmpty_rotator_waterMain_emptumbrellabase_"
                             "emptumbrellaparts_4_umbrellaparts_8_"
                             "umbrellaparts_8",
                             "rootObject_buildingBaseEmpty_rotator_waterMain_summerfloorframe_summerhouse_4_"
                             "frames_2_emptp6mainhint_"
                             "p6frame",
                             "umbrellaparts_1Dot", "interXmas2", "frames_6A", "rotator"})
        EXPECT_GE(idOf(name), 0) << name;
    // An id of -1 means that no field has the name: where names clash, none of the objects keeps
    // the plain one.
    EXPECT_EQ(idOf("p6frame"), -1);
    EXPECT_EQ(idOf("umbrellaparts_1"), -1);
    // The underscore in front limits the count to longer names built from a path; a plain
    // p9frameout would not match, nor does p9frameout2, which ends in a digit.
    EXPECT_EQ(
        std::ranges::count_if(
            binding.fields, [](const Binding::Field& field) { return field.name.ends_with("_p9frameout"); }),
        4);
}

// The anchor star comes into view with the lighthouse door, and the star's view hangs from the lighthouse.
TEST_F(SummerBeachBinding, KeepsTheParentsThatTheScriptReliesOn) {
    for (const char* part :
         {"p8tiles_1", "p8empt_01", "p8empt_13", "p8tilebig_2", "p8empL", "anchordooranim", "placeSidro"})
        EXPECT_TRUE(isUnder(part, "lighthousedooranimframe")) << part;
    EXPECT_TRUE(isUnder("camCat11", "lighthousemain"));
    // This camera does not hang from the view of its own number, which is why the loop below skips
    // 11.
    EXPECT_FALSE(isUnder("camCat11", "cat11Zoom"));
    for (int k = 1; k <= 19; ++k) {
        const std::string number = std::to_string(k);
        EXPECT_TRUE(pathOf("cat" + number + "Zoom").ends_with("#area")) << k;
        if (k != 11) {
            EXPECT_TRUE(isUnder("camCat" + number, "cat" + number + "Zoom")) << k;
        }
    }
    // The token row turns and moves as one panel.
    for (const char* part : {"p1tokenrot_1", "p1token_3", "emptp1road_5", "keypickup"})
        EXPECT_TRUE(isUnder(part, "emptp1main")) << part;
    EXPECT_TRUE(isUnder("p5rotpieces_2", "EmptyRot_2"));
    EXPECT_TRUE(isUnder("p2box_3", "p2TileMover_3"));
}

TEST_F(SummerBeachBinding, OrdersAndTypesItsArraysByTheirNumbers) {
    const auto cameras = membersOf("camCatList");
    ASSERT_EQ(cameras.size(), 19U);
    // Numeric order puts camCat10 at index 9; sorted as text it would come right behind camCat1,
    // at index 1.
    EXPECT_EQ(cameras[9], "camCat10");
    EXPECT_EQ(cameras[10], "camCat11");
    EXPECT_FALSE(arrayNamed("camCatList").animated) << "It mixes camCat11 with plain cameras";
    EXPECT_EQ(membersOf("alien_List")[9], "alien_10");
    EXPECT_THAT(membersOf("summerhouse_List"),
                ElementsAreArray({"summerhouse_1", "summerhouse_2", "summerhouse_3", "summerhouse_4"}));
    EXPECT_THAT(membersOf("krov_List"), ElementsAreArray({"krov_1", "krov_3", "krov_4", "krov_5"}));
    EXPECT_THAT(membersOf("pot_List"), ElementsAreArray({"pot_09", "pot_14", "pot_15"}));
    EXPECT_THAT(membersOf("rotatorList"), ElementsAreArray({"rotator2"}));
    EXPECT_THAT(membersOf("p9frameoutList"), ElementsAreArray({"p9frameout2"}));
    EXPECT_EQ(membersOf("frames_List").size(), 7U);
    EXPECT_EQ(membersOf("p8empt_List")[12], "p8empt_13");
    EXPECT_EQ(binding.arrays.front().name, "rotatorList");
    EXPECT_EQ(binding.arrays.back().name, "post_summerList");

    // The arrays that the script reads, with their lengths and whether they are animated.
    const std::tuple<std::string_view, std::size_t, bool> read[] = {
        {"emptp1road_List", 5, false},  {"p1token_List", 3, false},          {"EmptyRot_List", 3, true},
        {"p2box_List", 5, true},        {"p2TileMover_List", 5, true},       {"p3token_List", 3, false},
        {"emptp3inner_List", 8, false}, {"p5rotpieces_List", 3, true},       {"p6emptd_List", 3, false},
        {"p6column1_List", 3, false},   {"p6column2_List", 3, false},        {"p6column3_List", 3, false},
        {"p7tiles_List", 3, false},     {"p7column1_List", 3, false},        {"p7column2_List", 3, false},
        {"p7column3_List", 3, false},   {"p8tiles_List", 4, false},          {"p8empt_List", 13, false},
        {"p9rot_List", 3, true},        {"emptumbrellaparts_List", 8, true}, {"keyDoors_List", 6, true},
        {"sunbtn_List", 8, true},
    };
    for (const auto& [name, size, animated] : read) {
        EXPECT_EQ(arrayNamed(name).members.size(), size) << name;
        EXPECT_EQ(arrayNamed(name).animated, animated) << name;
    }
}

}  // namespace
}  // namespace tambrel
