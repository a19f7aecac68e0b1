/*
 * Holds the binding made from LevelBase23.txt to fixed counts, ids, paths and array contents. The
 * tests ask for elements by name; an element's path shows what it hangs on, and its position in an
 * array follows from the number in its name. The hierarchy is checked in two ways, by counting the
 * paths below the turntable, the holder and the floors, and by naming parts that must stay under a
 * certain parent. The tests only read the binding, so their order does not matter.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "level_binding.h"

// The skyscraper's list fixes the ids that its snapshots are read back by, the array positions that its
// script counts on, and the two floors that ride on the lift's holder.
namespace tambrel {
namespace {

using testing::ElementsAreArray;

class SkyscraperBinding : public LevelBindingTest {
protected:
    SkyscraperBinding() : LevelBindingTest("LevelBase23.txt") {}
};

TEST_F(SkyscraperBinding, HasItsElementsAtTheirIds) {
    EXPECT_EQ(binding.fields.size(), 457U);
    EXPECT_EQ(std::ranges::count(binding.fields, true, &BindingEntry::animated), 92);
    EXPECT_EQ(binding.arrays.size(), 49U);
    // The 457 fields are counted from 0 and end with rotateMiddlePiece at 456. post_ny10 to
    // post_ny12 have neighbouring ids, so an element registered between them would break the run.
    const std::pair<std::string_view, std::ptrdiff_t> ids[] = {
        {"buildingBaseEmpty", 0},  {"rootObject", 3},          {"empFloor2", 12},
        {"empFloor1", 13},         {"bottomButton", 57},       {"alien_1", 105},
        {"numberpad_01", 159},     {"itemCoin", 183},          {"eagleSwap_4", 259},
        {"rotatorsTriple_3", 287}, {"post_ny10", 406},         {"post_ny11", 407},
        {"post_ny12", 408},        {"alien_10", 419},          {"empSnakeBigPath_6", 432},
        {"empHolderAR", 455},      {"rotateMiddlePiece", 456},
    };
    for (const auto& [name, id] : ids) EXPECT_EQ(idOf(name), id) << name;
}

// Both floors ride on the holder; the two outside views and the clouds stay on the turntable, and the items
// hang under their inventory slots.
TEST_F(SkyscraperBinding, HangsBothFloorsOnTheHolder) {
    const std::string turntable = "rootObject/buildingBaseEmpty/rotator#toggleGI";
    const std::string holder = turntable + "/empHolderAR";
    // A path does not count itself, and the numbers fit together: 277 below the first floor, 159
    // below the second and the two floors make the holder's 438. An object added to a floor
    // therefore changes that floor's count, the holder's, the turntable's and the number of
    // fields.
    EXPECT_EQ(pathsUnder(turntable), 444);
    EXPECT_EQ(pathsUnder(holder), 438);
    EXPECT_EQ(pathsUnder(holder + "/empFloor1#toggleGI"), 277);
    EXPECT_EQ(pathsUnder(holder + "/empFloor2#toggleGI"), 159);
    // The one path is that of camCat1, which the camera loop in the next test also looks for under
    // cat1Zoom.
    EXPECT_EQ(pathsUnder(turntable + "/cat1Zoom#area"), 1);
    for (const char* slot : {"inventorySlot.000", "inventorySlot.001", "inventorySlot.002",
                             "inventorySlot.003", "inventorySlot.004", "inventorySlot.005"})
        EXPECT_EQ(pathsUnder(slot), 1) << slot;
}

// The parents that the script moves, turns or re-parents the children with.
TEST_F(SkyscraperBinding, KeepsTheParentsThatTheScriptMoves) {
    // The two lambdas hide the fixture's helpers of the same names within this test. An element's
    // id serves as its index in binding.fields, and the path comes back as a copy.
    const auto pathOf = [&](std::string_view name) { return binding.fields[idOf(name)].path; };
    const auto isUnder = [&](std::string_view child, std::string_view parent) {
        // The slash keeps the match to whole segments, so a parent path ending in door does not
        // match one that goes on as doorway. It also means that no element is under itself.
        return pathOf(child).starts_with(pathOf(parent) + "/");
    };
    // Giving the end of the path fixes the object between the floor and the button as well as the
    // button's own suffix.
    EXPECT_TRUE(pathOf("topButton").ends_with("/empFloor2#toggleGI/Cube.037/topButton#collisionBox.001"));
    EXPECT_TRUE(isUnder("camCat26", "telescopeDown"));
    EXPECT_TRUE(isUnder("teleras_5", "rotateTele"));
    EXPECT_TRUE(isUnder("keyPlaced", "empKeyInside"));
    EXPECT_TRUE(isUnder("alien_8", "playBalon"));
    EXPECT_TRUE(isUnder("buttonOpener", "rotateMiddlePiece"));
    EXPECT_TRUE(isUnder("glowersRounderOner_1", "rounders_6"));
    EXPECT_TRUE(isUnder("alien_9", "cat3Zoom"));
    EXPECT_TRUE(isUnder("alien_1", "cat3Zoom"));
    EXPECT_TRUE(isUnder("sliders_4", "likoviDoor"));
    EXPECT_TRUE(isUnder("eagleSwap_6", "solvedEagleGo"));
    EXPECT_TRUE(isUnder("lampPlaced", "goTopGlass"));
    EXPECT_TRUE(isUnder("empSnakeBigPath_9", "snakeBigDoor"));
    EXPECT_FALSE(isUnder("empSnakeBigPath_5", "snakeRotos"));
    EXPECT_TRUE(isUnder("pot8_2", "pot_07"));
    for (int camera = 1; camera <= 34; ++camera) {
        // The camera with this number hangs under telescopeDown, as checked above, and not under a
        // view of its own number. The other 33 must each be under the view that shares their
        // number.
        if (camera == 26) continue;
        const std::string number = std::to_string(camera);
        EXPECT_TRUE(isUnder("camCat" + number, "cat" + number + "Zoom")) << camera;
    }
}

TEST_F(SkyscraperBinding, OrdersArraysByNumberWhateverTheOrderOfRegistration) {
    EXPECT_THAT(membersOf("eagleSwap_List"), ElementsAreArray({"eagleSwap_1", "eagleSwap_2", "eagleSwap_3",
                                                               "eagleSwap_4", "eagleSwap_5", "eagleSwap_6"}));
    EXPECT_THAT(membersOf("empSnakeBigPath_List"),
                ElementsAreArray({"empSnakeBigPath_1", "empSnakeBigPath_2", "empSnakeBigPath_3",
                                  "empSnakeBigPath_4", "empSnakeBigPath_5", "empSnakeBigPath_6",
                                  "empSnakeBigPath_7", "empSnakeBigPath_8", "empSnakeBigPath_9"}));
    EXPECT_THAT(membersOf("selectSwappers_List"),
                ElementsAreArray({"selectSwappers_1", "selectSwappers_2", "selectSwappers_3",
                                  "selectSwappers_4", "selectSwappers_5"}));
    EXPECT_EQ(membersOf("numberpad_List").size(), 11U);
    EXPECT_EQ(membersOf("numberpad_List").back(), "numberpad_11");
    EXPECT_EQ(membersOf("empPath_List").size(), 13U);
    EXPECT_EQ(membersOf("empPath_List")[9], "empPath_10");
    // The numbers are compared by value: 14444 is less than 1231542352464, while as text the
    // longer one would come first, since 2 sorts before 4. The longer one does not fit in 32 bits,
    // so a sort by number needs a wider type.
    EXPECT_THAT(membersOf("CubeList"), ElementsAreArray({"Cube14444", "Cube1231542352464"}));
    EXPECT_THAT(membersOf("teleLiveParts_List"), ElementsAreArray({"teleLiveParts_1", "teleLiveParts_7"}));
    // The element itemCoin, at id 183, has no number at its end and is left out, so itemCoin2
    // stands alone at position 0.
    EXPECT_THAT(membersOf("itemCoinList"), ElementsAreArray({"itemCoin2"}));
    EXPECT_THAT(membersOf("pickupCoinList"), ElementsAreArray({"pickupCoin2"}));
    EXPECT_THAT(membersOf("placeCoinList"), ElementsAreArray({"placeCoin2"}));
    EXPECT_THAT(membersOf("rotatorList"), ElementsAreArray({"rotator2", "rotator3"}));
    EXPECT_THAT(membersOf("pot_List"), ElementsAreArray({"pot_01", "pot_06", "pot_07", "pot_10", "pot_13"}));
    EXPECT_EQ(membersOf("pleaseWork_List").size(), 99U);
}

// Arrays come in the order of their first member's registration, and are animated only when all their
// members are.
TEST_F(SkyscraperBinding, BuildsItsArraysInOrderAndTypesThem) {
    std::vector<std::string> names;
    for (const auto& array : binding.arrays) names.push_back(array.name);
    // An array's place depends on its first registered member alone: alien_10 has id 419, behind
    // post_ny10 at 406, yet alien_List comes long before post_nyList because alien_1 is at 105.
    // The name tu567i56uList keeps its inner digits, as only those at the end of a member's name
    // are dropped.
    EXPECT_THAT(names, ElementsAreArray({"rotatorList",        "pleaseWork_List",
                                         "empFloorList",       "camCatList",
                                         "klimaSmallList",     "alien_List",
                                         "liversPhone_List",   "CubeList",
                                         "tu567i56uList",      "letter1_List",
                                         "letter2_List",       "letter3_List",
                                         "letter4_List",       "numberpad_List",
                                         "okAnswer_List",      "wrongNumbers_List",
                                         "liveSt_List",        "okretacList",
                                         "sliders_List",       "empPath_List",
                                         "liftList",           "interiorsEagles_List",
                                         "slidoList",          "eagleSwap_List",
                                         "placeEyeList",       "itemEyeList",
                                         "catDoorList",        "rotatorsTriple_List",
                                         "topTrisRots_List",   "rounderLiver_List",
                                         "swapersScarps_List", "selectSwappers_List",
                                         "teleLiveParts_List", "teleras_List",
                                         "itemCoinList",       "pickupCoinList",
                                         "placeCoinList",      "circlers_List",
                                         "rounders_List",      "glowersRounderOner_List",
                                         "post_nyList",        "empSnakeBigPath_List",
                                         "pot11_List",         "pot14_List",
                                         "pot1_List",          "pot7_List",
                                         "pot8_List",          "pot_List",
                                         "NewYork_List"}));
    // The auto return type makes the result a copy of the array, not a reference into the binding.
    const auto arrayNamed = [&](std::string_view name) {
        return *std::ranges::find(binding.arrays, name, &Binding::Array::name);
    };
    EXPECT_EQ(std::ranges::count(binding.arrays, true, &Binding::Array::animated), 15);
    EXPECT_TRUE(arrayNamed("glowersRounderOner_List").animated);
    EXPECT_FALSE(arrayNamed("circlers_List").animated);
}

}  // namespace
}  // namespace tambrel
