/*
 * Checks the binding made from LevelBase1.txt against literal expectations: how many fields and
 * arrays it has, which id a name gets, where a name hangs in the hierarchy, and in which order
 * numbered names fill the arrays. The fixture hands the list's name to LevelBindingTest, and the
 * tests query the binding directly or through helpers that look things up by name. They only read
 * it, so they can run in any order. A changed list shows up as a failing count, id, path or array.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "level_binding.h"

// The corner shop's list fixes the ids that its snapshots are read back by, the array positions that its
// script counts on, and the parents that carry the snake's points, the shutter's pieces and the sphere's
// doors.
namespace tambrel {
namespace {

using testing::ElementsAreArray;

class CornerShopBinding : public LevelBindingTest {
protected:
    CornerShopBinding() : LevelBindingTest("LevelBase1.txt") {}

    // Gives the immediate parent, where isUnder accepts an ancestor at any depth. The last slash
    // ends the parent's segment, the slash before it begins it, and the suffix from # on is cut:
    // rootObject/buildingBaseEmpty/rotator#toggleGI gives buildingBaseEmpty. A dotted number
    // stays, so Cylinder.020 would not pass for Cylinder. The name must have a parent, since a
    // path without a slash yields its own name.
    std::string parentOf(std::string_view name) const {
        const std::string& path = pathOf(name);
        const auto end = path.rfind('/');
        // With a single slash in the path this search returns npos, which wraps to 0 when 1 is
        // added, so the first segment is taken from its start: inventorySlot.002/itemTrashKey
        // gives inventorySlot.002.
        const auto begin = path.rfind('/', end - 1) + 1;
        const std::string parent = path.substr(begin, end - begin);
        return parent.substr(0, parent.find('#'));
    }
    // The name has to be in the binding, because the result of the search is dereferenced at once.
    // The reference points into binding.arrays.
    const Binding::Array& arrayNamed(std::string_view name) const {
        return *std::ranges::find(binding.arrays, name, &Binding::Array::name);
    }
};

TEST_F(CornerShopBinding, HasItsElementsAtTheirIds) {
    EXPECT_EQ(binding.fields.size(), 250U);
    EXPECT_EQ(std::ranges::count(binding.fields, true, &BindingEntry::animated), 100);
    EXPECT_EQ(binding.arrays.size(), 40U);
    // Ids count from 0, so the 250 fields end with taxiCar at 249. An element added to the list
    // shifts the ids after it, and names spread over the list show where: one inserted between
    // swapperZoom and rotator1 would leave the first at 100 and move the second to 125.
    const std::pair<std::string_view, std::ptrdiff_t> ids[] = {
        {"signPuzzleHolder2", 0}, {"rootObject", 8},        {"empFloor_1", 25},  {"empSnake_02", 28},
        {"empSnake_24", 42},      {"snakeSlider", 60},      {"kuglaZoom", 75},   {"swapperZoom", 100},
        {"rotator1", 124},        {"doorDownClicker", 125}, {"doorBtn_01", 136}, {"doorBtn_16", 151},
        {"camTubeLerp", 164},     {"alien_1", 165},         {"alien_5", 174},    {"post_tokyo1", 193},
        {"secretDoor", 202},      {"pot_14", 247},          {"daskica_03", 248}, {"taxiCar", 249},
    };
    for (const auto& [name, id] : ids) EXPECT_EQ(idOf(name), id) << name;
    for (const char* animated : {"snakeSlider", "doorDownHolder", "empSwappersMover", "balkonKeyPlaced",
                                 "rotatorPipe_1", "doorBtn_09", "secretDoor", "pot10_4", "taxiCar"})
        EXPECT_TRUE(binding.fields[static_cast<std::size_t>(idOf(animated))].animated) << animated;
    // The flag belongs to the single element and is not passed down: snakeSliderClick is plain
    // although its parent snakeSlider is animated.
    for (const char* plain : {"snakeSliderClick", "doorDownClicker", "storeSwapper_7", "snake1Clicker",
                              "camTubeLerp", "placeKey", "alien_3", "pot_09"})
        EXPECT_FALSE(binding.fields[static_cast<std::size_t>(idOf(plain))].animated) << plain;
}

// All but six hang on the turntable; the items lie in their inventory slots.
TEST_F(CornerShopBinding, HangsItsPartsOnTheTurntable) {
    const std::string turntable = "rootObject/buildingBaseEmpty/rotator#toggleGI";
    EXPECT_EQ(pathOf("rotator"), turntable);
    // The turntable is not in its own count: 243 below it, rotator itself and the six elsewhere
    // make up the 250 fields.
    EXPECT_EQ(pathsUnder(turntable), 243);
    EXPECT_EQ(pathOf("itemTrashKey"), "inventorySlot.002/itemTrashKey");
    EXPECT_EQ(pathOf("itemTerasaKey"), "inventorySlot.000/itemTerasaKey");
    EXPECT_EQ(pathOf("bases_1"), "bases_2#toggleGI/bases_1#toggleGI");
    // The floors are nested, so whatever moves empFloor_1 takes empFloor_2 and empFloor_3 with it.
    EXPECT_TRUE(isUnder("empFloor_3", "empFloor_2"));
    EXPECT_TRUE(isUnder("empFloor_2", "empFloor_1"));
    EXPECT_TRUE(isUnder("empFloor_1", "emp_scaleAnim"));
    EXPECT_TRUE(pathOf("rings_1").starts_with(turntable + "/Cylinder.020/neon/"));
    EXPECT_EQ(pathOf("doorSliderBalcony"), turntable + "/doorSliderBalcony#collisionBox");
}

// The script moves these parents, and their children must go with them: the points on the swapped tubes and
// the turntable, the shutter's pieces, the chimney's pieces, the key in the balcony door and the sphere's
// doors and cat.
TEST_F(CornerShopBinding, CarriesTheMovingPartsOnTheirParents) {
    // Each pair names a child and its immediate parent, without suffixes. Rows link up into
    // chains: trashKeyPlckup sits on trashItemHolder, which sits on rotatorTrash, so turning the
    // last carries both others. A row also fails if another object is put between the two, even
    // though the child would still move with the parent.
    const std::pair<std::string_view, std::string_view> parents[] = {
        {"empSnake_01", "snakeSwapper_1"},
        {"empSnake_03", "snakeSwapper_1"},
        {"empSnake_04", "snakeSwapper_2"},
        {"empSnake_07", "snakeSwapper_2"},
        {"empSnake_08", "snakeSwapper_3"},
        {"empSnake_13", "snakeSwapper_3"},
        {"empSnake_14", "snakeSwapper_4"},
        {"empSnake_16", "snakeSwapper_5"},
        {"empSnake_22", "snakeSwapper_6"},
        {"empSnake_23", "autoRotator"},
        {"empSnake_24", "autoRotator"},
        {"snakeSwapper_2", "snake2Clicker"},
        {"snakeSwapper_5", "snake5Clicker"},
        {"doorSlider1", "snakeSwapper_1"},
        {"doorSlider2", "snakeSwapper_1"},
        {"snakeSliderClick", "snakeSlider"},
        {"snakeSlider", "signPuzzleHolder"},
        {"camTubeLerp", "signPuzzleHolder"},
        {"door2Zoom", "signPuzzleHolder"},
        {"terasaKeyPickup", "signPuzzleHolder"},
        {"storeSwapper_7", "doorDownHolder"},
        {"doorDownClicker", "storeSwapper_1"},
        {"doorDownHolder", "empFloor_1"},
        {"puzzleSwapperChimney_05", "empSwappersMover"},
        {"empSwappersMover", "chimneyZoom"},
        {"chimneyZoom", "Cylinder"},
        {"balkonKeyPlaced", "empBalkonKey"},
        {"empBalkonKey", "doorSliderBalcony"},
        {"placeKey", "doorSliderBalcony"},
        {"trashDoor4", "Sphere"},
        {"placeKugla", "Sphere"},
        {"alien_3", "Sphere"},
        {"Sphere", "empKugla"},
        {"trashKeyPlckup", "trashItemHolder"},
        {"trashItemHolder", "rotatorTrash"},
        {"doorSlider", "doorSliderTerrace"},
        {"alien_8", "pipes2Zoom"},
        {"klimaDoor1", "pipes2Zoom"},
        {"alien_4", "swapperZoom"},
        {"alien_7", "door2Zoom"},
        {"camCat3", "cat3Zoom"},
        {"pot10_4", "pot_09"},
        {"pot15_1", "pot_14"},
        {"pot9_3", "pot_08"},
    };
    for (const auto& [child, parent] : parents) EXPECT_EQ(parentOf(child), parent) << child;
    EXPECT_TRUE(isUnder("empKugla", "empFloor_2"));
    EXPECT_TRUE(isUnder("signPuzzleHolder", "signPuzzleHolder2"));
    EXPECT_TRUE(isUnder("signPuzzleHolder2", "empFloor_3"));
    // The lock's view hides once the key has turned, and must not take the door with it.
    EXPECT_FALSE(isUnder("doorSliderBalcony", "windowLockZoom"));
    // The shutter has no handle but the clicker on a piece, and the points of the still tubes do not move.
    EXPECT_FALSE(isUnder("empSnake_14", "snakeSwapper_1"));
    // Kids mode hides postcards, and the view of the first, which the script never shuts, goes with it.
    EXPECT_TRUE(isUnder("cat3Zoom", "post_tokyo1"));
}

// An array takes its name from its members, with the number at the end replaced by List:
// empSnake_01 belongs to empSnake_List and lantern1 to lanternList. ElementsAreArray compares
// length and order as well as content.
TEST_F(CornerShopBinding, OrdersArraysByNumberWhateverTheOrderOfRegistration) {
    std::vector<std::string> points;
    // Numbers below ten are padded to two digits, so point 9 is empSnake_09 and point 10 is
    // empSnake_10. With none missing, a point stands at its number less one.
    for (int point = 1; point <= 24; ++point)
        points.push_back((point < 10 ? "empSnake_0" : "empSnake_") + std::to_string(point));
    EXPECT_THAT(membersOf("empSnake_List"), ElementsAreArray(points));
    std::vector<std::string> buttons;
    for (int button = 1; button <= 16; ++button)
        buttons.push_back((button < 10 ? "doorBtn_0" : "doorBtn_") + std::to_string(button));
    EXPECT_THAT(membersOf("doorBtn_List"), ElementsAreArray(buttons));
    // A gap in the numbers is closed up: there is no storeSwapper_6, so storeSwapper_7 stands at
    // position 5. Code that indexes this array has to go by position, not by number.
    EXPECT_THAT(membersOf("storeSwapper_List"),
                ElementsAreArray({"storeSwapper_1", "storeSwapper_2", "storeSwapper_3", "storeSwapper_4",
                                  "storeSwapper_5", "storeSwapper_7"}));
    EXPECT_THAT(membersOf("rotatorPipe_List"),
                ElementsAreArray(
                    {"rotatorPipe_1", "rotatorPipe_2", "rotatorPipe_3", "rotatorPipe_4", "rotatorPipe_5"}));
    EXPECT_THAT(membersOf("trashDoorList"),
                ElementsAreArray({"trashDoor1", "trashDoor2", "trashDoor3", "trashDoor4"}));
    EXPECT_THAT(membersOf("snakeSwapper_List"),
                ElementsAreArray({"snakeSwapper_1", "snakeSwapper_2", "snakeSwapper_3", "snakeSwapper_4",
                                  "snakeSwapper_5", "snakeSwapper_6"}));
    EXPECT_THAT(membersOf("daskica_List"), ElementsAreArray({"daskica_01", "daskica_02", "daskica_03"}));
    EXPECT_THAT(membersOf("lanternList"), ElementsAreArray({"lantern1", "lantern2", "lantern3", "lantern4"}));
    // One numbered name is enough for an array. The element rotator has no number and stays out,
    // which leaves rotator1 at position 0.
    EXPECT_THAT(membersOf("rotatorList"), ElementsAreArray({"rotator1"}));
    EXPECT_THAT(membersOf("signPuzzleHolderList"), ElementsAreArray({"signPuzzleHolder2"}));
    EXPECT_THAT(membersOf("post_tokyoList"), ElementsAreArray({"post_tokyo1", "post_tokyo2", "post_tokyo3"}));
    // Names such as pot10_4 and pot15_1 are not among these: only the number at the end is
    // dropped, which puts them in pot10_List and pot15_List.
    EXPECT_THAT(membersOf("pot_List"), ElementsAreArray({"pot_01", "pot_02", "pot_03", "pot_06", "pot_07",
                                                         "pot_08", "pot_09", "pot_13", "pot_14"}));
    EXPECT_EQ(membersOf("puzzleSwapperChimney_List").size(), 9U);
    // Sorted as text, alien_10 would come ahead of alien_3 and not last.
    EXPECT_EQ(membersOf("alien_List").back(), "alien_10");
}

// Arrays come in the order of their first member's registration, and are animated only when all their
// members are.
TEST_F(CornerShopBinding, BuildsItsArraysInOrderAndTypesThem) {
    std::vector<std::string> names;
    for (const auto& array : binding.arrays) names.push_back(array.name);
    // The exact sequence is expected, so a group that is new, lost or registered earlier fails
    // here. signPuzzleHolderList leads because signPuzzleHolder2 has id 0, and doorBtn_List, with
    // doorBtn_01 at 136, comes before alien_List, with alien_1 at 165.
    EXPECT_THAT(names, ElementsAreArray({"signPuzzleHolderList",
                                         "lanternList",
                                         "camPuzzleList",
                                         "camSnakeList",
                                         "snakeSwapper_List",
                                         "smallDoorList",
                                         "pauza_List",
                                         "empFloor_List",
                                         "empSnake_List",
                                         "doorSliderList",
                                         "trashDoorList",
                                         "puzzleSwapperChimney_List",
                                         "storeSwapper_List",
                                         "camDoorList",
                                         "daskica_List",
                                         "rotatorList",
                                         "klimaSmallList",
                                         "rotatorPipe_List",
                                         "doorBtn_List",
                                         "keyDoorList",
                                         "alien_List",
                                         "bases_List",
                                         "boxi_List",
                                         "klimaDoorList",
                                         "rings_List",
                                         "post_tokyoList",
                                         "camCatList",
                                         "NewYork_List",
                                         "Grass_List",
                                         "blokciBlo_List",
                                         "pot10_List",
                                         "pot14_List",
                                         "pot15_List",
                                         "pot1_List",
                                         "pot2_List",
                                         "pot3_List",
                                         "pot7_List",
                                         "pot8_List",
                                         "pot9_List",
                                         "pot_List"}));
    // The other 18 arrays are plain. A single plain member settles it: pot_09 keeps pot_List from
    // being animated, whatever the other pots are.
    EXPECT_EQ(std::ranges::count(binding.arrays, true, &Binding::Array::animated), 22);
    EXPECT_TRUE(arrayNamed("doorBtn_List").animated);
    EXPECT_TRUE(arrayNamed("rotatorPipe_List").animated);
    EXPECT_FALSE(arrayNamed("snakeSwapper_List").animated);
    EXPECT_FALSE(arrayNamed("pot_List").animated);
}

}  // namespace
}  // namespace tambrel
