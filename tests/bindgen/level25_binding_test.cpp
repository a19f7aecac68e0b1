/*
 * Compares the binding made from LevelBase25.txt with fixed counts, ids, paths and array contents.
 * The fixture names the list, and the tests look elements up by name through the helpers of
 * LevelBindingTest. Most of the checks concern the hierarchy: parts that must travel with a moving
 * parent are expected under it, and a few that must stay behind are expected not to be. The array
 * tests then fix the positions inside the arrays, the order of the arrays and which of them are
 * animated.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "level_binding.h"

// The factory's list fixes the ids that its snapshots are read back by, the array positions that its script
// counts on, and the parents that carry the chimney's grid, the bird board, the battery door and the sign.
namespace tambrel {
namespace {

using testing::ElementsAreArray;

class FactoryBinding : public LevelBindingTest {
protected:
    FactoryBinding() : LevelBindingTest("LevelBase25.txt") {}
};

TEST_F(FactoryBinding, HasItsElementsAtTheirIds) {
    EXPECT_EQ(binding.fields.size(), 342U);
    EXPECT_EQ(std::ranges::count(binding.fields, true, &BindingEntry::animated), 113);
    EXPECT_EQ(binding.arrays.size(), 50U);
    // Ids follow the list and not the numbers in the names: empjoPath_25 has 198, empjoPath_16 has
    // 199 and empjoPath_13 only 330. The array test below expects the same points in order of
    // their numbers. With 342 fields, cat30Zoom at 341 is the last.
    const std::pair<std::string_view, std::ptrdiff_t> ids[] = {
        {"rotator", 0},        {"buildingBaseEmpty", 1}, {"rootObject", 2},     {"alien_1", 8},
        {"moverSolo", 183},    {"empjoPath_01", 184},    {"empjoPath_25", 198}, {"empjoPath_16", 199},
        {"turnOnBat_1", 208},  {"alien_10", 293},        {"daskica_04", 324},   {"empjoPath_13", 330},
        {"post_tokyo10", 333}, {"cat30Zoom", 341},
    };
    for (const auto& [name, id] : ids) EXPECT_EQ(idOf(name), id) << name;
}

// Twelve objects stand off the turntable; of the rest, all but a hundred stand on the building's body.
TEST_F(FactoryBinding, StandsOnTheTurntableAndTheBuilding) {
    const std::string turntable = "rootObject/buildingBaseEmpty/rotator#toggleGI";
    EXPECT_EQ(pathOf("rotator"), turntable);
    // The turntable's own field is not counted, so 329, rotator and the twelve others make 342.
    // The twelve can be read off this test: rootObject, buildingBaseEmpty, bases_1, bases_2,
    // camCat9, kolajderUp, colajderDown and the five items in their slots.
    EXPECT_EQ(pathsUnder(turntable), 329);
    EXPECT_EQ(pathsUnder(turntable + "/Cylinder.021"), 229);
    EXPECT_EQ(pathOf("bases_1"), "bases_2#toggleGI/bases_1#toggleGI");
    EXPECT_EQ(pathOf("camCat9"), "camCat9");
    EXPECT_EQ(pathOf("kolajderUp"), "kolajderUp#area");
    EXPECT_EQ(pathOf("colajderDown"), "colajderDown#area");
    const std::pair<std::string_view, std::string_view> items[] = {
        {"itemRecycle_1", "inventorySlot.002"}, {"itemRecycle_2", "inventorySlot.000"},
        {"itemRecycle_3", "inventorySlot.001"}, {"itemS1", "inventorySlot.003"},
        {"itemS2", "inventorySlot.004"},
    };
    // Equality puts each item directly in its slot. The slot's number does not follow from the
    // item's: itemRecycle_1 lies in slot 002 and itemRecycle_2 in slot 000.
    for (const auto& [item, slot] : items)
        EXPECT_EQ(pathOf(item), std::string(slot) + "/" + std::string(item));
}

// The parents that the script moves, turns or re-parents the children with.
TEST_F(FactoryBinding, KeepsTheParentsThatTheScriptMoves) {
    // An ancestor at any depth will do, and the two groups build on each other: sevenDoor is under
    // chimneyRiser, so the parts listed under sevenDoor rise with the chimney too, as does
    // empjoPath_13, which only the second group names.
    for (const char* part :
         {"chimneyTop", "chimneyDoorSmall", "alien_7", "sevenDoor", "moverSolo", "rotosMid", "joyStick",
          "rotosWhite", "empjoPath_01", "empjoPath_25", "turnOnBat_6"})
        EXPECT_TRUE(isUnder(part, "chimneyRiser")) << part;
    for (const char* part : {"moverSolo", "rotosMid", "empjoPath_13", "turnOnBat_1", "rotosWhite"})
        EXPECT_TRUE(isUnder(part, "sevenDoor")) << part;
    EXPECT_FALSE(isUnder("empjoPath_08", "rotosMid"));
    // The lever's place is on an object directly below the turntable, so it neither rises with
    // chimneyRiser nor turns with sevenDoor.
    EXPECT_TRUE(pathOf("leverPlaced").ends_with("rotator#toggleGI/Cube.041/leverPlaced"));

    for (const char* part : {"rotos_1", "rotos_2", "birdMovers_01", "birdMovers_13", "alien_4"})
        EXPECT_TRUE(isUnder(part, "birdieRiser")) << part;
    for (const char* part : {"moveMeTonac_1", "moveMeTonac_4", "empMoveLine_01", "empMoveLine_10"})
        EXPECT_TRUE(isUnder(part, "Cube")) << part;
    // Ties the group above to openControl: what is under Cube is under openControl as well.
    EXPECT_TRUE(isUnder("Cube", "openControl"));
    EXPECT_TRUE(isUnder("signer_1", "signAuto"));
    EXPECT_TRUE(isUnder("signAuto", "signControler"));
    // These three complete a chain: signer_2 is under signer_1, that under signAuto, and that
    // under signControler, so moving any of the upper ones carries signer_2.
    for (const char* part : {"signer_2", "signer_3", "motoric", "camRender"})
        EXPECT_TRUE(isUnder(part, "signer_1")) << part;

    // The two placed battery pieces travel with their click areas, which are swap pieces themselves.
    EXPECT_TRUE(isUnder("swappersElectric_04", "empSPlaced1"));
    EXPECT_TRUE(isUnder("empSPlaced1", "swapClick_1"));
    EXPECT_TRUE(isUnder("swappersElectric_07", "empSPlaced2"));
    EXPECT_TRUE(isUnder("empSPlaced2", "swapClick_2"));
    // Through this link swappersElectric_07 moves with the door as well, by way of empSPlaced2 and
    // swapClick_2.
    EXPECT_TRUE(isUnder("swapClick_2", "batteryDoor"));
    EXPECT_TRUE(isUnder("swappersElectric_10", "batteryDoor"));

    // The numbers do not tell which half a piece belongs to: staters_1 is on DoorsUp and staters_3
    // on DoorsDown, and the doorSwappers pieces are split as well. Each half therefore needs its
    // own list of names.
    for (const char* part : {"doorRotos", "staters_1", "sttt_4", "doorSwappers_2", "doorSwappers_5"})
        EXPECT_TRUE(isUnder(part, "DoorsUp")) << part;
    for (const char* part :
         {"DoorsPull_1", "staters_3", "sttt_1", "doorSwappers_1", "doorSwappers_6", "doorSwappers_8"})
        EXPECT_TRUE(isUnder(part, "DoorsDown")) << part;
    EXPECT_TRUE(isUnder("leverno_1", "aa"));
    EXPECT_TRUE(isUnder("leverno_2", "bb"));
    EXPECT_TRUE(isUnder("lockos_12", "openWireBox"));
    EXPECT_TRUE(isUnder("lockosRotos", "openWireBox"));
    EXPECT_FALSE(isUnder("leverSmall_1", "openWireBox"));
    for (const char* part : {"snakeRoters_1", "snakeSlider", "empSnakePath_4", "recPickup3"})
        EXPECT_TRUE(isUnder(part, "boxRiser")) << part;
    EXPECT_TRUE(isUnder("boxRiser", "cat7Zoom"));
    EXPECT_TRUE(isUnder("goTop", "rotoKotao"));
    EXPECT_TRUE(isUnder("openTop", "OpenTopDoors"));
    EXPECT_TRUE(isUnder("OpenTopDoors", "OpenTopLift"));
    // The two placed pieces do not share a parent here: moving or hiding cat3Zoom affects the
    // first and leaves the second alone.
    EXPECT_TRUE(isUnder("recyclePlaced_1", "cat3Zoom"));
    EXPECT_FALSE(isUnder("recyclePlaced_2", "cat3Zoom"));

    // The hook hangs from its chain, and the box that it lifts carries the eighth cat.
    EXPECT_TRUE(isUnder("h1", "h3"));
    EXPECT_TRUE(isUnder("box2Vis", "h4"));
    EXPECT_TRUE(isUnder("h4", "h5"));
    EXPECT_TRUE(isUnder("h5", "h6"));
    EXPECT_FALSE(isUnder("h7", "h6"));
    EXPECT_TRUE(isUnder("alien_8", "boxSmaller"));
    EXPECT_TRUE(isUnder("stuffers_5", "stuffers_1"));
    EXPECT_TRUE(isUnder("engines", "comeAllStuff"));
    EXPECT_TRUE(isUnder("doorSecond_5", "doorSecond_2"));

    EXPECT_TRUE(isUnder("alien_3", "cat12Zoom"));
    EXPECT_TRUE(isUnder("alien_9", "cat12Zoom"));
    EXPECT_TRUE(isUnder("pot10_4", "pot_09"));
    EXPECT_TRUE(isUnder("pot15_3", "pot_14"));
    for (int camera = 1; camera <= 30; ++camera) {
        // Of the three numbers left out, 9 has a camera that hangs on nothing, as its path above
        // shows. The 27 cameras checked here and camCat9 make up the 28 members of camCatList, so
        // there is no camera 2 or 4 in it.
        if (camera == 2 || camera == 4 || camera == 9) continue;
        const std::string number = std::to_string(camera);
        EXPECT_TRUE(isUnder("camCat" + number, "cat" + number + "Zoom")) << camera;
    }
}

TEST_F(FactoryBinding, OrdersArraysByNumberWhateverTheOrderOfRegistration) {
    const auto path = membersOf("empjoPath_List");
    // ASSERT ends the test at a wrong length, so that the loop does not go on to compare shifted
    // names. The later size checks guard the indexing after them in the same way.
    ASSERT_EQ(path.size(), 25U);
    for (std::size_t k = 0; k < path.size(); ++k) {
        const std::string number = std::to_string(k + 1);
        // The index counts from 0 and the names from 1, padded to two digits: k = 8 gives
        // empjoPath_09 and k = 9 gives empjoPath_10. At k = 12 comes empjoPath_13, although it is
        // registered long after empjoPath_25.
        EXPECT_EQ(path[k], "empjoPath_" + std::string(k + 1 < 10 ? "0" : "") + number);
    }
    const auto pins = membersOf("lockos_List");
    ASSERT_EQ(pins.size(), 12U);
    EXPECT_EQ(pins[1], "lockos_02");
    EXPECT_EQ(pins.back(), "lockos_12");
    EXPECT_EQ(membersOf("birdMovers_List").size(), 13U);
    EXPECT_EQ(membersOf("birdMovers_List")[8], "birdMovers_09");
    EXPECT_THAT(membersOf("pot_List"),
                ElementsAreArray({"pot_01", "pot_02", "pot_03", "pot_08", "pot_09", "pot_14"}));
    const auto cameras = membersOf("camCatList");
    ASSERT_EQ(cameras.size(), 28U);
    EXPECT_EQ(cameras[0], "camCat1");
    // Without a camCat2 the third camera moves up to position 1, so the number less one is not the
    // position in this array.
    EXPECT_EQ(cameras[1], "camCat3");
    EXPECT_EQ(cameras.back(), "camCat30");
    EXPECT_THAT(membersOf("joyStickList"), ElementsAreArray({"joyStick2"}));
    EXPECT_THAT(membersOf("openCat2_List"),
                ElementsAreArray({"openCat2_1", "openCat2_2", "openCat2_3", "openCat2_4"}));
    // The hierarchy has no say in the order: bases_1 is the child of bases_2 and still comes
    // first.
    EXPECT_THAT(membersOf("bases_List"), ElementsAreArray({"bases_1", "bases_2"}));
    EXPECT_THAT(membersOf("post_tokyoList"),
                ElementsAreArray({"post_tokyo10", "post_tokyo11", "post_tokyo12"}));
}

// Arrays come in the order of their first member's registration, and are animated only when all their
// members are.
TEST_F(FactoryBinding, BuildsItsArraysInOrderAndTypesThem) {
    std::vector<std::string> names;
    for (const auto& array : binding.arrays) names.push_back(array.name);
    // The earliest member places the whole array. empjoPath_List comes before turnOnBat_List
    // because empjoPath_01 has id 184 and turnOnBat_1 has 208; that empjoPath_13 follows only at
    // 330 does not move it back.
    EXPECT_THAT(names, ElementsAreArray({"bases_List",
                                         "liveCommercials_List",
                                         "fanList",
                                         "alien_List",
                                         "camCatList",
                                         "doorSecond_List",
                                         "daskica_List",
                                         "hList",
                                         "recyclePlaced_List",
                                         "placeRec_List",
                                         "itemRecycle_List",
                                         "recPickupList",
                                         "snakeRoters_List",
                                         "empSnakePath_List",
                                         "openCat2_List",
                                         "leverno_List",
                                         "DoorsPull_List",
                                         "staters_List",
                                         "sttt_List",
                                         "doorSwappers_List",
                                         "rotos_List",
                                         "birdMovers_List",
                                         "stopWater_List",
                                         "catRotos_List",
                                         "leverSmall_List",
                                         "trueLever_List",
                                         "wrongLever_List",
                                         "lockos_List",
                                         "empjoPath_List",
                                         "turnOnBat_List",
                                         "stuffers_List",
                                         "signer_List",
                                         "moveMeTonac_List",
                                         "empMoveLine_List",
                                         "joyStickList",
                                         "swappersElectric_List",
                                         "swapClick_List",
                                         "empSPlacedList",
                                         "itemSList",
                                         "NewYork_List",
                                         "pot10_List",
                                         "pot15_List",
                                         "pot1_List",
                                         "pot2_List",
                                         "pot3_List",
                                         "pot9_List",
                                         "pot_List",
                                         "blokosPod_List",
                                         "empLineLaser_List",
                                         "post_tokyoList"}));
    // Each call returns a copy of the array, since auto drops the reference.
    const auto arrayNamed = [&](std::string_view name) {
        return *std::ranges::find(binding.arrays, name, &Binding::Array::name);
    };
    for (const char* array : {"fanList", "doorSecond_List", "daskica_List", "hList", "lockos_List",
                              "joyStickList", "empSPlacedList", "pot10_List", "catRotos_List"})
        EXPECT_TRUE(arrayNamed(array).animated) << array;
    for (const char* array :
         {"alien_List", "birdMovers_List", "empjoPath_List", "pot_List", "swapClick_List"})
        EXPECT_FALSE(arrayNamed(array).animated) << array;
    // This does not clash with the animated joyStickList above: the name has no number, so the
    // element is not a member, and joyStick2 alone decides the array's type.
    EXPECT_FALSE(binding.fields[idOf("joyStick")].animated);
    EXPECT_FALSE(binding.fields[idOf("moverSolo")].animated);
}

}  // namespace
}  // namespace tambrel
