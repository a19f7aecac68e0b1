/*
 * Checks one level's binding from three sides: the flat list of elements with their ids and
 * animated flags, the tree that their paths describe, and the arrays that gather numbered names.
 * The fixture supplies the list's name, and the tests query the resulting binding through the
 * helpers of its base. Two kinds of order matter and are tested apart: members within an array
 * follow their numbers, while the arrays themselves follow the ids. A change to the list can
 * therefore break one check and leave the others passing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "level_binding.h"

// The station's list fixes the ids that its snapshots are read back by, and the array positions that its
// script counts on.
namespace tambrel {
namespace {

using testing::ElementsAreArray;

class StationBinding : public LevelBindingTest {
protected:
    // GoogleTest constructs the fixture anew for each TEST_F, so this constructor runs once per
    // test and no test relies on what an earlier one left behind.
    StationBinding() : LevelBindingTest("LevelBase12.txt") {}
};

TEST_F(StationBinding, HasItsElementsAtTheirIds) {
    EXPECT_EQ(binding.fields.size(), 299U);
    EXPECT_EQ(std::ranges::count(binding.fields, true, &BindingEntry::animated), 119);
    EXPECT_EQ(binding.arrays.size(), 52U);
    // Samples spread from the first id to the last, 298 for 299 fields, help to place a shift: if
    // an element is inserted in the middle, the samples before it still match and those after it
    // fail. EXPECT_EQ does not stop the loop, so one run reports every sample that moved.
    const std::pair<std::string_view, std::ptrdiff_t> ids[] = {
        {"alien_1", 0},    {"beamsRoto", 1},     {"rootObject", 24},
        {"waterMain", 31}, {"alien_2", 62},      {"alien_4", 94},
        {"itemTri", 131},  {"snakeSlider", 164}, {"empInsidePulley_8", 202},
        {"alien_10", 233}, {"post_west4", 239},  {"daskica_8", 298},
    };
    for (const auto& [name, id] : ids) EXPECT_EQ(idOf(name), id) << name;
}

// The items hang under their inventory slots and the two far roots under the level root; all else is in
// the turntable, and a town of toys and pots under its scenery.
TEST_F(StationBinding, HangsItsPartsUnderTheTurntableAndItsScenery) {
    const std::string turntable = "rootObject/buildingBaseEmpty/rotator#toggleGI";
    // Of the 299 fields, 299 - 289 = 10 are not counted under the turntable. The totals below are
    // nested rather than added up: the 70 under waterMain are part of the 289.
    EXPECT_EQ(pathsUnder(turntable), 289);
    EXPECT_EQ(pathsUnder(turntable + "/waterMain"), 70);
    // The part after the # belongs to the path text, so the parent has to be written with it, just
    // as the turntable is written with its own.
    EXPECT_EQ(pathsUnder(turntable + "/greda3Zoom#area"), 2);
    EXPECT_EQ(pathsUnder(turntable + "/digCoal#area"), 1);
    EXPECT_EQ(pathsUnder("inventorySlot.003"), 1);
}

TEST_F(StationBinding, OrdersArraysByNumberWhateverTheOrderOfRegistration) {
    // Numbers are compared as numbers: alien_10 comes after alien_9, where a plain text sort would
    // put it right after alien_1. ElementsAreArray checks length as well as order, so an extra
    // member fails too.
    EXPECT_THAT(membersOf("alien_List"),
                ElementsAreArray({"alien_1", "alien_2", "alien_3", "alien_4", "alien_5", "alien_6", "alien_7",
                                  "alien_8", "alien_9", "alien_10"}));
    EXPECT_THAT(membersOf("kakRotators_List"),
                ElementsAreArray({"kakRotators_1", "kakRotators_2", "kakRotators_3", "kakRotators_4",
                                  "kakRotators_5", "kakRotators_6", "kakRotators_7", "kakRotators_8",
                                  "kakRotators_9", "kakRotators_10", "kakRotators_11", "kakRotators_12"}));
    EXPECT_THAT(membersOf("numbers_List"),
                ElementsAreArray({"numbers_1", "numbers_2", "numbers_3", "numbers_4"}));
    EXPECT_THAT(membersOf("swappersLikovi_List"), ElementsAreArray({"swappersLikovi_1", "swappersLikovi_2",
                                                                    "swappersLikovi_3", "swappersLikovi_4"}));
    // The array's name is the member's name with its closing number replaced by List. camGreda2
    // gives camGredaList, while alien_1 keeps its underscore and gives alien_List. Numbering need
    // not start at 1, so camGreda2 is at index 0.
    EXPECT_THAT(membersOf("camGredaList"), ElementsAreArray({"camGreda2", "camGreda3", "camGreda4"}));
    EXPECT_THAT(membersOf("towerParts_List"), ElementsAreArray({"towerParts_1", "towerParts_6"}));
    // Gaps close up, so a script has to index by position and not by the number in the name:
    // pot_05 is at index 2 and pot_14 at index 7.
    EXPECT_THAT(membersOf("pot_List"), ElementsAreArray({"pot_01", "pot_02", "pot_05", "pot_06", "pot_08",
                                                         "pot_09", "pot_13", "pot_14"}));
    EXPECT_THAT(membersOf("rotatorList"), ElementsAreArray({"rotator2"}));
    EXPECT_THAT(membersOf("Sand_List"), ElementsAreArray({"Sand_01"}));
}

// Arrays come in the order of their first member's registration.
TEST_F(StationBinding, BuildsItsArraysInTheOrderOfTheirFirstMembers) {
    std::vector<std::string> names;
    // Just the names are gathered, so that a mismatch prints as a readable list. A later member
    // does not move its array: daskica_8 has the last id, 298, yet daskica_List is third because
    // an earlier member opened it. The 52 names also match the array count checked above.
    for (const auto& array : binding.arrays) names.push_back(array.name);
    EXPECT_THAT(names, ElementsAreArray({"alien_List",
                                         "beamList",
                                         "daskica_List",
                                         "doorList",
                                         "doorsList",
                                         "lanternList",
                                         "nothing_List",
                                         "coalList",
                                         "rotatorList",
                                         "camGredaList",
                                         "openersCircle_List",
                                         "pumps_List",
                                         "rotatorsGreda_List",
                                         "backpackParts_List",
                                         "backpackOpener_List",
                                         "towerInteriorList",
                                         "numbers_List",
                                         "camRoundHintList",
                                         "swappersLikovi_List",
                                         "sarafi_List",
                                         "gears_List",
                                         "towerParts_List",
                                         "liverUperLiverList",
                                         "triRotators_List",
                                         "camRoofList",
                                         "doorTri_List",
                                         "empLabSnake_List",
                                         "empSnakeMoverPos_List",
                                         "movePipe_List",
                                         "locoSliders_List",
                                         "insiderSaraf_List",
                                         "gearsTrainList",
                                         "empInsidePulley_List",
                                         "camClockHintList",
                                         "kakRotators_List",
                                         "backroom_List",
                                         "bList",
                                         "post_westList",
                                         "camCatList",
                                         "Sand_List",
                                         "bloki_List",
                                         "pot10_List",
                                         "pot14_List",
                                         "pot15_List",
                                         "pot1_List",
                                         "pot2_List",
                                         "pot5_List",
                                         "pot7_List",
                                         "pot9_List",
                                         "pot_List",
                                         "klikoList",
                                         "wiList"}));
}

// An array is animated only when all of its members are.
TEST_F(StationBinding, TypesAMixedArrayAsPlain) {
    // The lambda's auto return type yields a copy of the array, which is enough for reading one
    // flag. The name has to be that of an existing array, since the iterator from find is
    // dereferenced directly.
    const auto arrayNamed = [&](std::string_view name) {
        return *std::ranges::find(binding.arrays, name, &Binding::Array::name);
    };
    EXPECT_TRUE(arrayNamed("kakRotators_List").animated);
    EXPECT_TRUE(arrayNamed("daskica_List").animated);
    EXPECT_FALSE(arrayNamed("backpackParts_List").animated);
    EXPECT_TRUE(arrayNamed("gearsTrainList").animated);
    EXPECT_FALSE(arrayNamed("empInsidePulley_List").animated);
}

}  // namespace
}  // namespace tambrel
