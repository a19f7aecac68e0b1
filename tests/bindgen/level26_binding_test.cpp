/*
 * Compares the binding that the fixture loads for LevelBase26.txt with fixed ids, paths and
 * arrays. Elements are looked up by name: idOf gives a position in binding.fields, pathOf the
 * slash-separated place in the scene, and isUnder tells whether one element lies beneath another.
 * Arrays are looked up by name through membersOf and arrayNamed, or by position in binding.arrays.
 * The tests only read the binding, so they need no order among themselves. Adding, removing or
 * moving an element in the list means changing the numbers here with it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "level_binding.h"

// The sunken city's list fixes the ids that its snapshots are read back by, the array orders that its script
// counts on, and the parents that carry the submarine, the maze, the cube window and the swap boards.
namespace tambrel {
namespace {

using testing::ElementsAreArray;

// A path written as a name: the slashes become underscores and tags are dropped, so
// "rotator#toggleGI" in the path is plain "rotator" here.
constexpr std::string_view CYLINDER = "rootObject_buildingBaseEmpty_rotator_cat6Zoom_cat6Window_cat6Cylinder";

class SunkenCityBinding : public LevelBindingTest {
protected:
    SunkenCityBinding() : LevelBindingTest("LevelBase26.txt") {}

    // Searches by the name member through a projection. The result is dereferenced without a check
    // against the end, so the name must be that of an array in the binding. The reference points
    // into the fixture's binding and lasts as long as the fixture does.
    const Binding::Array& arrayNamed(std::string_view name) const {
        return *std::ranges::find(binding.arrays, name, &Binding::Array::name);
    }
};

// Ids are positions counted from zero, so the last one checked, glowersKonj_4 at 423, is the 424
// fields less one. They do not follow the numbers in the names: alien_10 comes eight places after
// alien_1, not nine. An element inserted early would shift the ids after it, which the spread of
// samples is there to show.
TEST_F(SunkenCityBinding, HasItsElementsAtTheirIds) {
    EXPECT_EQ(binding.fields.size(), 424U);
    EXPECT_EQ(std::ranges::count(binding.fields, true, &BindingEntry::animated), 94);
    EXPECT_EQ(binding.arrays.size(), 79U);
    const std::pair<std::string_view, std::ptrdiff_t> ids[] = {
        {"insertItemDoor2Pick", 0},   {"Text", 46},        {"rotator", 100},       {"rootObject", 138},
        {"buildingBaseEmpty", 147},   {"alien_1", 242},    {"alien_10", 250},      {"snakeDrag1", 311},
        {"EmptyPuzzle1Path_01", 313}, {"cat6Cube_0", 356}, {"glowersKonj_4", 423},
    };
    for (const auto& [name, id] : ids) EXPECT_EQ(idOf(name), id) << name;
}

// Only the two objects named "cat6Cylinder" are named by their paths, and the inner one keeps its tag.
TEST_F(SunkenCityBinding, NamesTheTwoCylindersByTheirPaths) {
    // The inner name is the outer one with its own last part added, as the inner object is a child
    // of the outer. The "#area" tag shows in its path but not in its name.
    const std::string inner = std::string(CYLINDER) + "_cat6Cylinder";
    EXPECT_EQ(idOf(CYLINDER) + 1, idOf("cat6Cube_1"));
    // The two cylinders differ in this flag, so mixing them up would fail here even if both names
    // were found.
    EXPECT_TRUE(binding.fields[idOf(CYLINDER)].animated);
    EXPECT_FALSE(binding.fields[idOf(inner)].animated);
    EXPECT_EQ(pathOf(inner), pathOf(CYLINDER) + "/cat6Cylinder#area");
    EXPECT_TRUE(isUnder("cat6Cylinder2", CYLINDER));
    // The bare name belongs to two objects and so names neither; -1 is the answer for a name with
    // no element.
    EXPECT_EQ(idOf("cat6Cylinder"), -1);
    // These keep their short names. Zero is accepted because it is a real id, held by
    // insertItemDoor2Pick.
    for (const char* name : {"Text", "Plane", "Cube", "Cylinder", "SmallBlock3", "smallBlock1"})
        EXPECT_GE(idOf(name), 0) << name;
    EXPECT_EQ(pathOf("Text"), "Text");
    EXPECT_EQ(pathOf("beamsRoto"), "rootObject/rotator2#toggleGI/beamsRoto#toggleGI.007");
}

// Separates what turns with the turntable from what stays outside it: the second rotator, the
// inventory items and the empty for the submarine. The total of 413 notices an element moved off
// the turntable even when no other check names it.
TEST_F(SunkenCityBinding, StandsOnTheTurntable) {
    const std::string turntable = "rootObject/buildingBaseEmpty/rotator#toggleGI";
    EXPECT_EQ(pathOf("rotator"), turntable);
    EXPECT_EQ(pathsUnder(turntable), 413);
    EXPECT_EQ(pathOf("rotator2"), "rootObject/rotator2#toggleGI");
    const std::pair<std::string_view, std::string_view> items[] = {
        {"item_horse", "inventorySlot.005"},
        {"item_trident", "inventorySlot.006"},
        {"item_Key_S", "inventorySlot.007"},
        {"item_Star", "inventorySlot.008"},
    };
    // The whole path is compared, so an item must be a direct child of its slot, the slot must be
    // at the top, and neither may have a tag: "inventorySlot.005/item_horse".
    for (const auto& [item, slot] : items)
        EXPECT_EQ(pathOf(item), std::string(slot) + "/" + std::string(item));
    EXPECT_EQ(pathOf("Empty1_Submarine"), "Empty1_Submarine");
}

// The parents that move, turn or hide what the script counts on.
TEST_F(SunkenCityBinding, KeepsTheParentsThatCarryThePuzzles) {
    // Cameras in their views, but the barrel's.
    for (int i = 1; i <= 10; ++i) {
        // The seventh camera hangs from the barrel instead of its numbered view, and is checked
        // both ways after the loop.
        if (i == 7) continue;
        const std::string number = std::to_string(i);
        EXPECT_TRUE(isUnder("camCat" + number, "cat" + number + "Zoom")) << i;
    }
    EXPECT_TRUE(isUnder("camCat7", "clickBarrel"));
    EXPECT_FALSE(isUnder("camCat7", "cat7Zoom"));
    // Adding 6 to the pointer skips the six characters of "alien_", so "alien_10" leaves "10" and
    // gives "cat10Zoom". The cats left out, 1, 3, 7 and 8, have other parents and are checked one
    // by one below.
    for (const char* cat : {"alien_2", "alien_4", "alien_5", "alien_6", "alien_9", "alien_10"})
        EXPECT_TRUE(isUnder(cat, std::string("cat") + (cat + 6) + "Zoom")) << cat;
    EXPECT_TRUE(isUnder("alien_1", "CatCompartment1"));
    EXPECT_TRUE(isUnder("CatCompartment1", "buildingsFrame_6"));
    EXPECT_TRUE(isUnder("alien_8", "CatCompartment2"));
    EXPECT_TRUE(isUnder("CatCompartment2", "statueBasePart"));
    EXPECT_TRUE(isUnder("alien_7", "centarPart"));

    // The submarine carries its cat, its dials, its doors and three views.
    for (const char* part :
         {"alien_3", "cat3Zoom", "submarineNumbersZoom", "submarineDoorZoom", "submarineSpinner_1",
          "submarineSpinner_4", "submarineDoorHandle", "submarineDoor2", "submarinePERISKOP",
          "empBeamEffects", "periskopButton", "periskopScreen_2"})
        EXPECT_TRUE(isUnder(part, "submarineMain")) << part;
    EXPECT_TRUE(isUnder("submarineMain", "submarineExitEmpty"));
    // The handle was also found under submarineMain above, so isUnder accepts ancestors at any
    // depth, not just the direct parent.
    EXPECT_TRUE(isUnder("submarineDoorHandle", "submarineDoor"));

    // The key rises with its holder, and the horse rides inside its column.
    EXPECT_TRUE(isUnder("pickItemKey", "S_Pickup"));
    // Together with the line before and the one after, this fixes a chain: showKey holds
    // puzzleloc1Centar, which holds S_Pickup, which holds pickItemKey.
    EXPECT_TRUE(isUnder("S_Pickup", "puzzleloc1Centar"));
    EXPECT_TRUE(isUnder("puzzleloc1Centar", "showKey"));
    EXPECT_TRUE(isUnder("insertItemDoor2Pick", "hammerZoom"));
    EXPECT_TRUE(isUnder("hammerZoom", "columnBIG_Aqua2"));
    EXPECT_TRUE(isUnder("itemKey_S_P", "keyEmpty"));
    EXPECT_TRUE(isUnder("insertKeySlot", "chestLock1"));
    EXPECT_TRUE(isUnder("Level29_005", "baseChest"));
    for (const char* part : {"bigDoorLock_R", "bigDoorLOCK_L", "insertItem1Slot", "insertItemDoor1Insert",
                             "insertItemDoor2Insert"})
        EXPECT_TRUE(isUnder(part, "bigDoor")) << part;
    EXPECT_TRUE(isUnder("StarInsert", "emptyStar"));
    EXPECT_TRUE(isUnder("starSlot", "starZoom"));

    // The maze's points and the star's slot lie on one board, with the marble and the buttons in its view.
    for (const char* part : {"EmptyPuzzle1Path_01", "EmptyPuzzle1Path_16", "roofSlot"})
        EXPECT_TRUE(isUnder(part, "Puzzle1_XRAY")) << part;
    EXPECT_TRUE(isUnder("pickupStar", "roofSlot"));
    for (const char* part : {"Puzzle1_XRAY", "snakeDrag1", "buttonUpClick", "buttonR"})
        EXPECT_TRUE(isUnder(part, "puzzleCentarZoom")) << part;
    EXPECT_TRUE(isUnder("ballMAIN_1", "Ballss"));
    EXPECT_TRUE(isUnder("CentarFrameDoors", "CentarFrameDoor_Empty"));

    // The swap boards, the cubes and the dials.
    for (const char* piece : {"doorPeaceS1", "doorPeaceS2", "doorPeaceS3", "doorPeaceS4"})
        EXPECT_TRUE(isUnder(piece, "brownDoor4")) << piece;
    // Matching the end of the path fixes the two nearest parents and the tag without spelling out
    // the outer part.
    EXPECT_TRUE(pathOf("brownDoor4").ends_with("buildingsFrame_3/tower2_center/brownDoor4#toggleGI"));
    for (const char* piece : {"c2Peace_1", "c2Peace_5"}) EXPECT_TRUE(isUnder(piece, "cat2Puzzle")) << piece;
    // Cube numbers start at 0 and holder numbers at 1, and the last two are crossed: cube 3 sits
    // in holder 3 and cube 2 in holder 4. A holder can't be worked out from its cube's number.
    const std::pair<std::string_view, std::string_view> cubes[] = {
        {"cat6Cube_0", "cat6Cube1_Empty"},
        {"cat6Cube_1", "cat6Cube2_Empty"},
        {"cat6Cube_3", "cat6Cube3_Empty"},
        {"cat6Cube_2", "cat6Cube4_Empty"},
    };
    for (const auto& [cube, holder] : cubes) {
        EXPECT_TRUE(isUnder(cube, holder)) << cube;
        EXPECT_TRUE(isUnder(holder, "cat6Window")) << holder;
    }
    for (int i = 1; i <= 3; ++i) {
        const std::string number = std::to_string(i);
        EXPECT_TRUE(isUnder("puzzle8Spinner" + number, "cat8PuzzleSpinner_" + number)) << i;
    }
    // The leading slash makes the column's name match as a whole part of the path. The suffixes
    // .001 and .002 tell apart two columns that share the name columnAqua_16.
    EXPECT_TRUE(pathOf("columAqua_rotator_2").ends_with("/columnAqua_16.001/columAqua_rotator_2"));
    EXPECT_TRUE(pathOf("columAqua_rotator_3").ends_with("/columnAqua_16.002/columAqua_rotator_3"));

    // Each box of the roof's two chains hangs from the one before.
    const std::pair<std::string_view, std::string_view> chains[] = {
        {"openBoxes_1", "holderRoofMain"},   {"openBoxes_2", "openBoxes_1"}, {"openBoxes_4", "openBoxes_3"},
        {"openBoxes_7", "mainCurrentThing"}, {"openBoxes_6", "openBoxes_7"}, {"openBoxes_5", "openBoxes_6"},
    };
    for (const auto& [box, holder] : chains) EXPECT_TRUE(isUnder(box, holder)) << box;
    EXPECT_TRUE(isUnder("pot10_4", "pot_09"));
    EXPECT_TRUE(isUnder("smallBlock1", "fallSmallBlock1"));
}

// Members are sorted by the number that ends their names, and gaps close up: barrelPeace4 is at
// index 2. A name without such a number stays out, so rotatorList holds rotator2 but not rotator.
// Letter case counts, which keeps SmallBlockList and smallBlockList apart.
TEST_F(SunkenCityBinding, OrdersArraysByNumberWhateverTheOrderOfRegistration) {
    const std::pair<std::string_view, std::vector<std::string>> arrays[] = {
        {"doorPeaceSList", {"doorPeaceS1", "doorPeaceS2", "doorPeaceS3", "doorPeaceS4"}},
        {"barrelPeaceList", {"barrelPeace1", "barrelPeace2", "barrelPeace4"}},
        {"columAqua_rotator_List",
         {"columAqua_rotator_1", "columAqua_rotator_2", "columAqua_rotator_3", "columAqua_rotator_4"}},
        {"cat6Cube_List", {"cat6Cube_0", "cat6Cube_1", "cat6Cube_2", "cat6Cube_3"}},
        {"openBoxes_List",
         {"openBoxes_1", "openBoxes_2", "openBoxes_3", "openBoxes_4", "openBoxes_5", "openBoxes_6",
          "openBoxes_7"}},
        {"rotatorList", {"rotator2"}},
        {"bigDoorList", {"bigDoor2"}},
        {"submarineDoorList", {"submarineDoor2"}},
        {"Seaweed2_List", {"Seaweed2_1", "Seaweed2_2", "Seaweed2_5"}},
        {"Coral4_GList", {"Coral4_G3"}},
        {"pot_List", {"pot_05", "pot_06", "pot_09"}},
        {"stairs_List", {"stairs_2", "stairs_6", "stairs_7", "stairs_8"}},
        {"SmallBlockList", {"SmallBlock3", "SmallBlock4"}},
        {"smallBlockList", {"smallBlock1"}},
        {"CoralTussocks_2_tentaclesList", {"CoralTussocks_2_tentacles061", "CoralTussocks_2_tentacles062"}},
    };
    for (const auto& [array, members] : arrays)
        EXPECT_THAT(membersOf(array), ElementsAreArray(members)) << array;

    const auto path = membersOf("EmptyPuzzle1Path_List");
    // Stops the test on a wrong length, before the members are read by index.
    ASSERT_EQ(path.size(), 16U);
    for (std::size_t k = 0; k < path.size(); ++k) {
        // Numbers below ten are padded to two digits: k = 8 gives "09" and k = 9 gives "10".
        EXPECT_EQ(path[k], "EmptyPuzzle1Path_" + std::string(k < 9 ? "0" : "") + std::to_string(k + 1));
    }
    const auto columns = membersOf("columnAqua_List");
    ASSERT_EQ(columns.size(), 13U);
    // The numbering has gaps, so index and number drift apart: 04 is at index 1, 08 at index 4,
    // and 17 ends a list of 13.
    EXPECT_EQ(columns[1], "columnAqua_04");
    EXPECT_EQ(columns[4], "columnAqua_08");
    EXPECT_EQ(columns.back(), "columnAqua_17");
    EXPECT_EQ(membersOf("envMini_List").size(), 19U);
    EXPECT_EQ(membersOf("Stone_List").size(), 23U);
    // This and the next line tell number order from text order, which would put alien_10 before
    // alien_2 and camCat10 before camCat2.
    EXPECT_EQ(membersOf("alien_List").back(), "alien_10");
    EXPECT_EQ(membersOf("camCatList")[1], "camCat2");
}

// Arrays come in the order of their first member's registration, with the lengths that the script indexes,
// and are animated only when all their members are.
TEST_F(SunkenCityBinding, BuildsItsArraysInOrderAndTypesThem) {
    const std::pair<std::string_view, std::size_t> firstArrays[] = {
        {"c2Peace_List", 5},          {"puzzleloc1SpinnerList", 4},   {"Level29_List", 1},
        {"doorPeaceSList", 4},        {"barrelMetalList", 2},         {"barrelPeaceList", 3},
        {"submarineSpinner_List", 4}, {"emptyInsertItemDoorList", 2}, {"periskopScreen_List", 2},
        {"cat6CylinderList", 1},
    };
    // Here the position in binding.arrays matters as well as the name, so a new array among the
    // first ten fails even when the old ones are unchanged.
    for (std::size_t k = 0; k < std::size(firstArrays); ++k) {
        EXPECT_EQ(binding.arrays[k].name, firstArrays[k].first) << k;
        EXPECT_EQ(binding.arrays[k].members.size(), firstArrays[k].second) << firstArrays[k].first;
    }
    EXPECT_EQ(binding.arrays.back().name, "glowersKonj_List");
    EXPECT_EQ(std::ranges::count(binding.arrays, true, &Binding::Array::animated), 19);
    for (const char* array : {"puzzleloc1SpinnerList", "barrelPeaceList", "cat6Cube_List",
                              "cat8PuzzleSpinner_List", "glowersKonj_List", "openBoxes_List"})
        EXPECT_TRUE(arrayNamed(array).animated) << array;
    // The flag belongs to the elements themselves and is not taken from a parent:
    // puzzle8SpinnerList is plain although its spinners sit under the members of
    // cat8PuzzleSpinner_List, which is animated.
    for (const char* array : {"periskopScreen_List", "columnBIG_AquaList", "puzzle8SpinnerList",
                              "EmptyPuzzle1Path_List", "doorPeaceSList", "c2Peace_List"})
        EXPECT_FALSE(arrayNamed(array).animated) << array;
}

}  // namespace
}  // namespace tambrel
