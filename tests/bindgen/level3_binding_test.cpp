#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "level_binding.h"

// The building site's list fixes the ids that its snapshots are read back by, and the array positions that
// its script counts on: the maze by point number, the chain by link number.
namespace tambrel {
namespace {

using testing::ElementsAreArray;

class SiteBinding : public LevelBindingTest {
protected:
    SiteBinding() : LevelBindingTest("LevelBase3.txt") {}

    const Binding::Array& arrayNamed(std::string_view name) const {
        return *std::ranges::find(binding.arrays, name, &Binding::Array::name);
    }
};

TEST_F(SiteBinding, HasItsElementsAtTheirIds) {
    EXPECT_EQ(binding.fields.size(), 297U);
    EXPECT_EQ(std::ranges::count(binding.fields, true, &BindingEntry::animated), 78);
    EXPECT_EQ(binding.arrays.size(), 41U);
    const std::pair<std::string_view, std::ptrdiff_t> ids[] = {
        {"truckStaticParts_6", 0}, {"Object", 11},        {"post_ny4", 18},       {"rootObject", 60},
        {"chainRiser_1", 84},      {"alien_1", 125},      {"chainRiser_13", 175}, {"chainRiser_36", 198},
        {"chainRiser_37", 199},    {"moverBattery", 228}, {"alien_10", 282},      {"dikDoorClick", 296},
    };
    for (const auto& [name, id] : ids) EXPECT_EQ(idOf(name), id) << name;
}

// The items hang under their inventory slots, the statue and the upper turntable under the level root; all
// else is on the turntable, and the chain nests link in link down from the boom.
TEST_F(SiteBinding, HangsItsPartsWhereTheScriptMovesThem) {
    const std::string turntable = "rootObject/buildingBaseEmpty/rotator#toggleGI";
    EXPECT_EQ(pathsUnder(turntable), 287);
    EXPECT_EQ(pathsUnder("rootObject/rotator2#toggleGI"), 1);
    EXPECT_EQ(pathsUnder("inventorySlot.002"), 1);
    const auto pathOf = [&](std::string_view name) { return binding.fields[idOf(name)].path; };
    EXPECT_TRUE(pathOf("chainRiser_1").ends_with("/chainRiser_3/chainRiser_2/chainRiser_1"));
    // The chain carries its 36 lower links, and the hook with its view, camera, magnet and magnet place.
    EXPECT_EQ(pathsUnder(pathOf("chainRiser_37")), 36 + 5);
    // The turning crane: boom, chain, levers, lamps, two views, buttons, fan and maze.
    EXPECT_EQ(pathsUnder(pathOf("craneAnim")), 2 + 41 + 1 + 6 + 10 + 4 + 4 + 1 + 19);
    // The battery moves in the points' own frame.
    const auto parentOf = [&](std::string_view name) {
        const std::string& path = pathOf(name);
        return path.substr(0, path.rfind('/'));
    };
    EXPECT_EQ(parentOf("moverBattery"), parentOf("empHiderPath_1"));
    EXPECT_EQ(pathOf("smallSliders_3"),
              pathOf("centerRotator") + "/smallSliders_3#collisionBox-toggleStatic");
    EXPECT_EQ(parentOf("polugicaProzor"), pathOf("truckStaticParts_9"));
    EXPECT_EQ(parentOf("alien_6"), pathOf("cat1Zoom"));
}

TEST_F(SiteBinding, OrdersArraysByNumberWhateverTheOrderOfRegistration) {
    std::vector<std::string> points, links;
    for (int i = 1; i <= 16; ++i) points.push_back("empHiderPath_" + std::to_string(i));
    for (int i = 1; i <= 37; ++i) links.push_back("chainRiser_" + std::to_string(i));
    EXPECT_THAT(membersOf("empHiderPath_List"), ElementsAreArray(points));
    EXPECT_THAT(membersOf("chainRiser_List"), ElementsAreArray(links));
    EXPECT_THAT(membersOf("pathDoors_List"), ElementsAreArray({"pathDoors_1", "pathDoors_2", "pathDoors_3"}));
    EXPECT_THAT(membersOf("hook_List"), ElementsAreArray({"hook_1", "hook_2", "hook_3", "hook_4"}));
    EXPECT_THAT(membersOf("pot_List"), ElementsAreArray({"pot_01", "pot_06", "pot_07", "pot_10", "pot_13"}));
    EXPECT_THAT(membersOf("useWrench_List"), ElementsAreArray({"useWrench_2", "useWrench_3"}));
    EXPECT_THAT(membersOf("rotatorList"), ElementsAreArray({"rotator2", "rotator3"}));
    EXPECT_THAT(membersOf("bucketAnimList"), ElementsAreArray({"bucketAnim22"}));
    EXPECT_THAT(membersOf("PlaneList"), ElementsAreArray({"Plane33"}));
    EXPECT_THAT(membersOf("StatueOfLibertyList"), ElementsAreArray({"StatueOfLiberty2"}));
    EXPECT_EQ(membersOf("camCatList").size(), 19U);
}

// Arrays come in the order of their first member's registration, which is the order that the level declares.
TEST_F(SiteBinding, DeclaresItsArraysInTheLevelsOrder) {
    std::vector<std::string> names;
    for (const auto& array : binding.arrays) names.push_back(array.name);
    EXPECT_THAT(names, ElementsAreArray({"truckStaticParts_List",
                                         "hook_List",
                                         "useWrench_List",
                                         "rotatorList",
                                         "post_nyList",
                                         "pot11_List",
                                         "pot14_List",
                                         "pot1_List",
                                         "pot7_List",
                                         "pot8_List",
                                         "pot_List",
                                         "NewYork_List",
                                         "blockMeSando_List",
                                         "clickSmeceList",
                                         "topHatList",
                                         "StatueOfLibertyList",
                                         "wheels_List",
                                         "daskica_List",
                                         "chainRiser_List",
                                         "craneList",
                                         "ketchup_List",
                                         "colorBucket_List",
                                         "colorBucketRope_List",
                                         "hookMain_List",
                                         "bucketAnimList",
                                         "dikList",
                                         "alien_List",
                                         "camCatList",
                                         "PlaneList",
                                         "yellowHat_List",
                                         "yellowHatEmpty_List",
                                         "dizalicaLevers_List",
                                         "offlineGlowers_List",
                                         "onlineGlowers_List",
                                         "empHiderPath_List",
                                         "diznaClicks_List",
                                         "klasikButtons_List",
                                         "doorBtn_List",
                                         "smallSliders_List",
                                         "empPathDoor_List",
                                         "pathDoors_List"}));
}

// An array is animated only when all of its members are: of the chain, only its root link is.
TEST_F(SiteBinding, TypesAMixedArrayAsPlain) {
    EXPECT_FALSE(arrayNamed("chainRiser_List").animated);
    EXPECT_FALSE(arrayNamed("truckStaticParts_List").animated);
    EXPECT_TRUE(arrayNamed("hookMain_List").animated);
    EXPECT_TRUE(arrayNamed("pathDoors_List").animated);
    EXPECT_TRUE(arrayNamed("daskica_List").animated);
    EXPECT_TRUE(arrayNamed("dikList").animated);
}

}  // namespace
}  // namespace tambrel
