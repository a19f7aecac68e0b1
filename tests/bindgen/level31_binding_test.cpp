/*
 * Checks the binding built from LevelBase31.txt against literal counts, ids, array contents and
 * paths. The fixture passes the list's name to LevelBindingTest, and the test bodies only read the
 * resulting binding, so they need no order among themselves. A field's id is its position in
 * binding.fields, and an array's members are such ids, which membersOf gives back as names.
 * Moving, renaming or reparenting a checked element in the list therefore shows up here as a
 * failed expectation.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "level_binding.h"

// The winter cabin's list fixes the ids that its snapshots are read back by, the arrays that its script
// counts on, and the parents that its tokens glide in and its hidden things ride on.
namespace tambrel {
namespace {

using testing::ElementsAreArray;

class WinterCabinBinding : public LevelBindingTest {
protected:
    WinterCabinBinding() : LevelBindingTest("LevelBase31.txt") {}

    // Cuts the path at its last slash, so "inventorySlot.006/itemMop" gives "inventorySlot.006".
    // Tags on the parent stay, as they do in pathOf, so the two results can be compared directly.
    // A path without a slash comes back whole, since substr then gets npos as its length.
    std::string parentOf(std::string_view name) const {
        const std::string path = pathOf(name);
        return path.substr(0, path.rfind('/'));
    }
};

TEST_F(WinterCabinBinding, HasItsElementsAtTheirIds) {
    EXPECT_EQ(binding.fields.size(), 347U);
    EXPECT_EQ(std::ranges::count(binding.fields, true, &BindingEntry::animated), 73);
    EXPECT_EQ(binding.arrays.size(), 73U);
    EXPECT_EQ(std::ranges::count(binding.arrays, true, &Binding::Array::animated), 19);
    // The ids 0 and 346 pin both ends of the 347 fields; an element inserted between them shifts
    // the ids behind it and fails the checks there.
    const std::pair<std::string_view, std::ptrdiff_t> ids[] = {
        {"teddy", 0},      {"jelkica", 10},   {"itemCarrot", 75}, {"jelka1", 97},   {"jelka2", 98},
        {"jelka1_1", 110}, {"jelka2_1", 111}, {"alien_2", 271},   {"camCat1", 281}, {"pot_15", 346},
    };
    for (const auto& [name, id] : ids) EXPECT_EQ(idOf(name), id) << name;
    EXPECT_EQ(pathOf("waterMain"), "rootObject/buildingBaseEmpty/rotator#toggleGI/waterMain#toggleStatic");
    EXPECT_EQ(pathsUnder(pathOf("waterMain")), 331);
    EXPECT_EQ(pathOf("itemMop"), "inventorySlot.006/itemMop");
}

TEST_F(WinterCabinBinding, OrdersArraysByNumberWhateverTheOrderOfRegistration) {
    EXPECT_THAT(membersOf("p7token_List"),
                ElementsAreArray({"p7token_1", "p7token_2", "p7token_3", "p7token_4", "p7token_5",
                                  "p7token_6", "p7token_7", "p7token_8"}));
    EXPECT_THAT(membersOf("p3part_List"), ElementsAreArray({"p3part_1", "p3part_2", "p3part_3", "p3part_4"}));
    // Number 5 is missing, so p7emptseg_6 sits at index 4: gaps close up, and an index need not be
    // the number less one.
    EXPECT_THAT(membersOf("p7emptseg_List"),
                ElementsAreArray({"p7emptseg_1", "p7emptseg_2", "p7emptseg_3", "p7emptseg_4", "p7emptseg_6",
                                  "p7emptseg_7", "p7emptseg_8", "p7emptseg_9"}));
    EXPECT_THAT(membersOf("emptpList"),
                ElementsAreArray({"emptp6", "emptp7", "emptp8", "emptp9", "emptp11"}));
    EXPECT_THAT(membersOf("p11token_List"), ElementsAreArray({"p11token_1", "p11token_2", "p11token_3"}));
    EXPECT_THAT(membersOf("p8tokenList"), ElementsAreArray({"p8token1", "p8token2", "p8token3"}));
    EXPECT_THAT(membersOf("icce_List"),
                ElementsAreArray({"icce_1", "icce_2", "icce_3", "icce_4", "icce_5", "icce_6"}));
    EXPECT_THAT(membersOf("pot_List"), ElementsAreArray({"pot_09", "pot_15"}));
    EXPECT_THAT(membersOf("jelkaList"), ElementsAreArray({"jelka1", "jelka2"}));
    EXPECT_THAT(membersOf("jelka1_List"), ElementsAreArray({"jelka1_1"}));
    EXPECT_THAT(membersOf("mopList"), ElementsAreArray({"mop2"}));
    EXPECT_THAT(membersOf("mop2_List"), ElementsAreArray({"mop2_2"}));
    // Case counts: interxmas1 and interXmas2 land in two arrays, not one.
    EXPECT_THAT(membersOf("interxmasList"), ElementsAreArray({"interxmas1"}));
    EXPECT_THAT(membersOf("interXmasList"), ElementsAreArray({"interXmas2"}));
    EXPECT_THAT(membersOf("p9snowflakeList"), ElementsAreArray({"p9snowflake2"}));
    // The size is asserted first because the indexing below would read past the end of a shorter
    // list. Number 3 is absent, which puts camCat4 at index 2.
    const auto cameras = membersOf("camCatList");
    ASSERT_EQ(cameras.size(), 24U);
    EXPECT_EQ(cameras[1], "camCat2");
    EXPECT_EQ(cameras[2], "camCat4");
    EXPECT_EQ(cameras.back(), "camCat25");
    EXPECT_EQ(membersOf("emptp4__List").size(), 12U);
    EXPECT_EQ(membersOf("p5empt_List").size(), 16U);
    EXPECT_EQ(membersOf("empt11_List").size(), 9U);
    for (const char* loner : {"p9snowflake", "rotator", "p3main", "Cube", "snowman_nose", "emptigloo_main"}) {
        // A missing name has id -1, which the cast below turns into a huge value that no array
        // holds, so this check keeps an absent loner from passing as one outside the arrays.
        EXPECT_GE(idOf(loner), 0) << loner;
        EXPECT_TRUE(std::ranges::none_of(binding.arrays, [&](const Binding::Array& array) {
            return std::ranges::count(array.members, static_cast<std::size_t>(idOf(loner))) > 0;
        })) << loner;
    }
}

// Tokens glide to their points' local positions, so each shares its points' parent; what a puzzle frees
// rides on what it plays.
TEST_F(WinterCabinBinding, KeepsTheParentsThatTheScriptReliesOn) {
    const std::pair<std::string_view, std::string_view> boards[] = {
        {"p4token1", "emptp4__00"},   {"p4token2", "emptp4__11"}, {"p5sliderr", "p5empt_16"},
        {"p7token_8", "p7emptseg_9"}, {"p8token3", "p8empt_4"},   {"p11token_2", "empt11_8"},
    };
    for (const auto& [token, point] : boards) EXPECT_EQ(parentOf(token), parentOf(point)) << token;
    // The pairs above would still match if a token and its point moved together to another parent,
    // so the parent itself is fixed too.
    EXPECT_EQ(parentOf("p4token1"), pathOf("emptp4_main1"));
    EXPECT_EQ(parentOf("p5sliderr"), pathOf("p5empt_main"));
    EXPECT_EQ(parentOf("p7token_1"), pathOf("emptp7"));
    EXPECT_EQ(parentOf("p8token1"), pathOf("emptp8"));
    EXPECT_EQ(parentOf("p11token_1"), pathOf("emptp11"));

    // Some pairs form chains: snowman2_2 rides on icetop, which rides on emptigloo4.
    const std::pair<std::string_view, std::string_view> riders[] = {
        {"snowman2_2", "icetop"},      {"snowman2_1", "p11main"}, {"p11main", "emptp11"},
        {"p3carot", "emptp3main"},     {"p7item", "emptp7"},      {"snowman_nose", "emptsman1"},
        {"btn1_3", "emptsman2"},       {"btn2_1", "emptsman3"},   {"btn3_2", "emptsman4"},
        {"alien_10", "empt10hat"},     {"alien_9", "p5lift"},     {"alien_6", "emptcat6"},
        {"alien_7", "emptcat2"},       {"dragster2", "Cube1"},    {"p6rotator", "emptp6handle"},
        {"p9snowflake", "emptp9"},     {"putxmas_5", "p9main"},   {"p9main", "emptp9"},
        {"graveCode_4", "interxmas1"}, {"alien_3", "interxmas1"}, {"rokos_1", "emptigloo2"},
        {"rokos_3", "emptigloo4"},     {"icetop", "emptigloo4"},  {"baza", "emptigloo1"},
        {"emptp8", "p8door"},          {"snowman2_3", "jelka1"},  {"p9snowflake2", "jelka2"},
        {"mop2_2", "snowman2"},        {"camCat11", "cat11Zoom"}, {"camHal2", "hal2Zoom"},
    };
    for (const auto& [child, parent] : riders) EXPECT_TRUE(isUnder(child, parent)) << child;
    // emptp8 does ride on this door, but alien_1 must not, or it would swing away with it.
    EXPECT_FALSE(isUnder("alien_1", "p8door")) << "The door swings open in front of cat 1";
}

}  // namespace
}  // namespace tambrel
