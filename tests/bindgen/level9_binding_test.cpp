/*
 * Checks the binding built from LevelBase9.txt: totals and ids, then the parents, then the order
 * within arrays, and last the order and flags of the arrays themselves. Parent checks rest on
 * paths, in which an element's ancestors stand before it, parted by slashes; isUnder accepts an
 * ancestor at any depth, not just the direct parent. Array checks rest on the number at the end of
 * a name: it decides the position, and what stands before it gives the array's name. The test
 * bodies only read the binding, so the tests are independent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "level_binding.h"

// The drone tower's list fixes the ids that its snapshots are read back by, the array positions that its
// script counts on, and the parents that carry the drone's view, the card slot and the crate.
namespace tambrel {
namespace {

using testing::ElementsAreArray;

class DroneTowerBinding : public LevelBindingTest {
protected:
    DroneTowerBinding() : LevelBindingTest("LevelBase9.txt") {}
};

TEST_F(DroneTowerBinding, HasItsElementsAtTheirIds) {
    EXPECT_EQ(binding.fields.size(), 306U);
    EXPECT_EQ(std::ranges::count(binding.fields, true, &BindingEntry::animated), 136);
    EXPECT_EQ(binding.arrays.size(), 53U);
    // daskica_09 has id 10 and daskica_01 has id 33, so ids do not follow the numbers in the
    // names, while daskica_List does. doorClick, with 305, is the last of the 306 fields.
    const std::pair<std::string_view, std::ptrdiff_t> ids[] = {
        {"Cylinder", 0},      {"rotator", 1},      {"rootObject", 3},    {"daskica_09", 10},
        {"daskica_01", 33},   {"alien_1", 52},     {"numberpad_01", 63}, {"letter4_04", 74},
        {"pipeSwaps_1", 147}, {"alien_7", 191},    {"itemBattery", 206}, {"post_tokyo4", 241},
        {"daskica_13", 298},  {"daskica_12", 304}, {"doorClick", 305},
    };
    for (const auto& [name, id] : ids) EXPECT_EQ(idOf(name), id) << name;
}

// The drone carries its own view and the card, so that the camera rides along; the rest of the model stands
// on the turntable, and the two items hang under their inventory slots.
TEST_F(DroneTowerBinding, KeepsTheParentsThatTheScriptMovesAndReads) {
    // The tag belongs to the path, so this prefix must carry it to match what pathOf returns.
    const std::string turntable = "rootObject/buildingBaseEmpty/rotator#toggleGI";
    EXPECT_EQ(pathOf("rotator"), turntable);
    EXPECT_EQ(pathOf("Cylinder"), turntable + "/Cylinder");
    EXPECT_EQ(pathsUnder(turntable + "/Cylinder"), 250);
    // These 299 include the 250 under Cylinder, since Cylinder is itself on the turntable.
    EXPECT_EQ(pathsUnder(turntable), 299);
    EXPECT_EQ(pathOf("itemCard"), "inventorySlot.002/itemCard");
    EXPECT_EQ(pathOf("itemBattery"), "inventorySlot.000/itemBattery");
    // The path starts at bases_2, outside rootObject, so bases_1 is not among the turntable's 299.
    EXPECT_EQ(pathOf("bases_1"), "bases_2#toggleGI/bases_1#toggleGI");

    for (const char* rider : {"dronBody", "dronFan_1", "dronFan_4", "cardDron", "dronZoom", "camDron"})
        EXPECT_TRUE(isUnder(rider, "empDron")) << rider;
    // The loop above already puts camDron somewhere under empDron; this adds that it is inside the
    // drone's view, so the nesting is empDron, dronZoom, camDron.
    EXPECT_TRUE(isUnder("camDron", "dronZoom"));
    for (const char* part : {"numberpad_01", "numberpad_11", "letter1_01", "letter4_10", "wrongNumbers_4",
                             "okAnswer_1", "camNumbers"})
        EXPECT_TRUE(isUnder(part, "numbersZoom")) << part;
    for (const char* part : {"pipeSwaps_1", "pipeSwaps_6", "camPipes", "doorPipes_1", "windowCat"})
        EXPECT_TRUE(isUnder(part, "pipesZoom")) << part;
    EXPECT_TRUE(isUnder("pipeBUtton_1", "doorPipes_1"));
    EXPECT_TRUE(isUnder("pipeBUtton_2", "doorPipes_2"));

    // The card turns with its dial, which stands on the door that the card opens.
    EXPECT_TRUE(isUnder("cardPath_1", "cardDoor"));
    EXPECT_TRUE(isUnder("cardPath_2", "cardDoor"));
    // The points stay off the dial: if cardPath_1 were under cardRotator, it would turn with the
    // card instead of keeping its place on the door.
    EXPECT_FALSE(isUnder("cardPath_1", "cardRotator"));
    EXPECT_TRUE(isUnder("cardRotator", "cardDoor"));
    // From the dial the chain goes on down through cardPlaced and cardPlacedStatic to cardMover,
    // so turning cardRotator carries all three.
    EXPECT_TRUE(isUnder("cardPlaced", "cardRotator"));
    EXPECT_TRUE(isUnder("cardPlacedStatic", "cardPlaced"));
    EXPECT_TRUE(isUnder("cardMover", "cardPlacedStatic"));
    EXPECT_TRUE(isUnder("placeCard", "cardZoom"));
    EXPECT_TRUE(isUnder("alien_6", "cardZoom"));

    // The lid turns with the crate, and carries its sliders and its cat.
    for (const char* part : {"crateLever", "buttonRisers", "empBtnMover_1", "boxRotator"})
        EXPECT_TRUE(isUnder(part, "catBox")) << part;
    // The nesting is empBtnMover, btnArrow, btnClickers; these two lines sample it on different
    // numbers, the lower step on 1 and the upper step on 2.
    EXPECT_TRUE(isUnder("btnClickers_1", "btnArrow_1"));
    EXPECT_TRUE(isUnder("btnArrow_2", "empBtnMover_2"));
    EXPECT_TRUE(isUnder("catBoxLid", "boxRotator"));
    EXPECT_TRUE(isUnder("crateSliders_4", "catBoxLid"));
    EXPECT_TRUE(isUnder("alien_3", "catBoxLid"));

    EXPECT_TRUE(isUnder("sliderClick", "doorMover"));
    EXPECT_TRUE(isUnder("doorMover", "doorDevice"));
    EXPECT_TRUE(isUnder("alien_7", "insideCater"));
    EXPECT_TRUE(isUnder("chargeButton", "borderButtons"));
    EXPECT_TRUE(isUnder("placeBatHere", "batteryDoor"));
    EXPECT_TRUE(isUnder("batteryPickup", "trashZoom"));
    EXPECT_TRUE(isUnder("alien_9", "cat1Zoom"));
    EXPECT_TRUE(isUnder("alien_10", "windowZoom"));
    // The numbers differ by one here: pot10_4 belongs on pot_09 and pot9_1 on pot_08. Pairing them
    // by equal numbers would break both checks.
    EXPECT_TRUE(isUnder("pot10_4", "pot_09"));
    EXPECT_TRUE(isUnder("pot9_1", "pot_08"));
    EXPECT_TRUE(isUnder("treeGo", "emptier"));
}

TEST_F(DroneTowerBinding, OrdersArraysByNumberWhateverTheOrderOfRegistration) {
    EXPECT_THAT(membersOf("pipeSwaps_List"), ElementsAreArray({"pipeSwaps_1", "pipeSwaps_2", "pipeSwaps_3",
                                                               "pipeSwaps_4", "pipeSwaps_5", "pipeSwaps_6"}));
    EXPECT_THAT(membersOf("numberpad_List"),
                ElementsAreArray({"numberpad_01", "numberpad_02", "numberpad_03", "numberpad_04",
                                  "numberpad_05", "numberpad_06", "numberpad_07", "numberpad_08",
                                  "numberpad_09", "numberpad_10", "numberpad_11"}));
    // Only the last number is cut off, so letter1_01 goes to letter1_List, and the four prefixes
    // keep four arrays apart.
    for (const char* digit : {"letter1", "letter2", "letter3", "letter4"}) {
        const auto members = membersOf(std::string(digit) + "_List");
        // The size comes first because front, back and index 5 need a filled vector. A failed
        // ASSERT leaves the whole test, so the later digits and arrays go unchecked in that run.
        ASSERT_EQ(members.size(), 10U) << digit;
        EXPECT_EQ(members.front(), std::string(digit) + "_01");
        EXPECT_EQ(members[5], std::string(digit) + "_06");
        EXPECT_EQ(members.back(), std::string(digit) + "_10");
    }
    EXPECT_THAT(membersOf("klimaSmallList"),
                ElementsAreArray({"klimaSmall1", "klimaSmall2", "klimaSmall3", "klimaSmall4"}));
    EXPECT_THAT(membersOf("dronFan_List"),
                ElementsAreArray({"dronFan_1", "dronFan_2", "dronFan_3", "dronFan_4"}));
    EXPECT_THAT(membersOf("interiorButton_List"), ElementsAreArray({"interiorButton_1", "interiorButton_3"}));
    EXPECT_THAT(membersOf("batteryDoors_List"),
                ElementsAreArray({"batteryDoors_1", "batteryDoors_2", "batteryDoors_3"}));
    // The numbers start at 4, so the index is the number less four: post_tokyo6 is at index 2.
    EXPECT_THAT(membersOf("post_tokyoList"), ElementsAreArray({"post_tokyo4", "post_tokyo5", "post_tokyo6"}));
    EXPECT_THAT(membersOf("camNumbersList"), ElementsAreArray({"camNumbers2"}));
    EXPECT_THAT(membersOf("NewYork_List"), ElementsAreArray({"NewYork_01"}));
    EXPECT_THAT(membersOf("pot_List"), ElementsAreArray({"pot_01", "pot_02", "pot_03", "pot_06", "pot_07",
                                                         "pot_08", "pot_09", "pot_13", "pot_14"}));
    EXPECT_EQ(membersOf("daskica_List").size(), 13U);
    EXPECT_EQ(membersOf("daskica_List")[8], "daskica_09");
    EXPECT_EQ(membersOf("alien_List").back(), "alien_10");
    // camNumbers2 has no underscore before its number, so its array is camNumbersList; asking for
    // a name that no array has gives an empty list.
    EXPECT_TRUE(membersOf("camNumbers_List").empty());
}

// Arrays come in the order of their first member's registration, and are animated only when all their
// members are.
TEST_F(DroneTowerBinding, BuildsItsArraysInOrderAndTypesThem) {
    std::vector<std::string> names;
    for (const auto& array : binding.arrays) names.push_back(array.name);
    // The match is exact, so an added, dropped or moved array fails. The order is not that of the
    // names: letter4_List precedes letter1_List because a letter4 member is registered before the
    // first letter1 member.
    EXPECT_THAT(names, ElementsAreArray({"bases_List",        "daskica_List",
                                         "klimaSmallList",    "doorList",
                                         "rings_List",        "boxi_List",
                                         "camAnim_List",      "newCom_List",
                                         "dronFan_List",      "alien_List",
                                         "camCatList",        "code_List",
                                         "numberpad_List",    "letter4_List",
                                         "letter1_List",      "letter2_List",
                                         "letter3_List",      "camNumbersList",
                                         "stuffInside_List",  "btnArrow_List",
                                         "empBtnMover_List",  "btnClickers_List",
                                         "crateSliders_List", "pipeSwaps_List",
                                         "doorPipes_List",    "pipeBUtton_List",
                                         "insideGi_List",     "cardPath_List",
                                         "moreStatic_List",   "interiorButton_List",
                                         "batteryDoors_List", "commercialRotators_List",
                                         "topDoors_List",     "windowRotators_List",
                                         "windowBlocks_List", "buttonsWindow_List",
                                         "wrongNumbers_List", "okAnswer_List",
                                         "post_tokyoList",    "NewYork_List",
                                         "pot10_List",        "pot14_List",
                                         "pot15_List",        "pot1_List",
                                         "pot2_List",         "pot3_List",
                                         "pot7_List",         "pot8_List",
                                         "pot9_List",         "pot_List",
                                         "blockMain_List",    "Grass_List",
                                         "TokyoHit_List"}));
    // Returns a copy, since the lambda's deduced return type drops the reference; that is enough
    // to read a flag.
    const auto arrayNamed = [&](std::string_view name) {
        return *std::ranges::find(binding.arrays, name, &Binding::Array::name);
    };
    EXPECT_EQ(std::ranges::count(binding.arrays, true, &Binding::Array::animated), 29);
    EXPECT_TRUE(arrayNamed("camAnim_List").animated);
    EXPECT_TRUE(arrayNamed("interiorButton_List").animated);
    EXPECT_FALSE(arrayNamed("pipeSwaps_List").animated);
    EXPECT_FALSE(arrayNamed("pot_List").animated);
    // The id is also the index into fields, so this reads Sphere's own flag rather than that of an
    // array.
    EXPECT_FALSE(binding.fields[idOf("Sphere")].animated);
}

}  // namespace
}  // namespace tambrel
