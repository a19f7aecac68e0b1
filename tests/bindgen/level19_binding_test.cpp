/*
 * Checks one level's binding in depth: counts and ids, then the parent of many elements, then the
 * order, contents and kinds of its arrays. Most of it concerns the tree, because moving a parent
 * carries its children along, and an element under the wrong parent would move with the wrong
 * thing. The fixture adds a lookup of the direct parent to the queries of its base. The tests use
 * that lookup where the exact parent counts, and the looser isUnder where an ancestor is enough.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "level_binding.h"

// The tram district's list fixes the ids that its snapshots are read back by, the array positions that its
// script counts on, and the parents that its script re-parents to, finds by name or moves things with.
namespace tambrel {
namespace {

using testing::ElementsAreArray;

class TramDistrictBinding : public LevelBindingTest {
protected:
    TramDistrictBinding() : LevelBindingTest("LevelBase19.txt") {}

    // Cuts the path at its last slash and so gives the direct parent's full path, including any #
    // suffix of the parent: "rootObject/bases_2#toggleGI/bases_1#toggleGI" gives
    // "rootObject/bases_2#toggleGI". For a path without a slash, rfind returns npos and substr
    // keeps everything, so a root comes back as its own parent.
    std::string parentOf(std::string_view name) const {
        const std::string path = pathOf(name);
        return path.substr(0, path.rfind('/'));
    }
};

TEST_F(TramDistrictBinding, HasItsElementsAtTheirIds) {
    EXPECT_EQ(binding.fields.size(), 565U);
    EXPECT_EQ(std::ranges::count(binding.fields, true, &BindingEntry::animated), 270);
    EXPECT_EQ(binding.arrays.size(), 86U);
    // The last sample, 564, closes the range of 565 fields. Numbered siblings can lie far apart,
    // as alien_1 at 0 and alien_2 at 140 do, so an id cannot be worked out from the number in a
    // name.
    const std::pair<std::string_view, std::ptrdiff_t> ids[] = {
        {"alien_1", 0},        {"rootObject", 89},          {"rotator", 90},        {"openCabinet", 138},
        {"alien_2", 140},      {"numberpad_01", 145},       {"pipeHolder", 221},    {"itemTri", 266},
        {"itemCard1", 300},    {"bridgers_7", 379},         {"roomSliders_2", 406}, {"alien_10", 470},
        {"itemBatterys", 473}, {"empPipeLocations_5", 483}, {"post_tokyo7", 507},   {"l2", 563},
        {"lClick", 564},
    };
    for (const auto& [name, id] : ids) EXPECT_EQ(idOf(name), id) << name;
}

// Everything but the two bases and the six items stands on the turntable, so that it turns with the orbit.
TEST_F(TramDistrictBinding, KeepsTheParentsThatTheScriptMovesAndReads) {
    const std::string turntable = "rootObject/buildingBaseEmpty/rotator#toggleGI";
    // Ties the literal to the element itself. Later checks compare parents with this same string,
    // so if the turntable were renamed or moved, this line would fail first and explain the rest.
    EXPECT_EQ(pathOf("rotator"), turntable);
    // 565 - 554 leaves 11 fields that are not counted under the turntable.
    EXPECT_EQ(pathsUnder(turntable), 554);
    // The second base is the parent and the first its child, the reverse of what their numbers
    // suggest.
    EXPECT_EQ(pathOf("bases_1"), "rootObject/bases_2#toggleGI/bases_1#toggleGI");
    EXPECT_EQ(pathOf("itemDrill"), "inventorySlot.000/itemDrill");
    EXPECT_EQ(pathOf("itemBatterys"), "inventorySlot.005/itemBatterys");

    // The two centre points of the room turn with its swapper; the others stay in the room.
    EXPECT_EQ(parentOf("empRoom_3"), pathOf("roomSwapper"));
    EXPECT_EQ(parentOf("empRoom_5"), pathOf("roomSwapper"));
    EXPECT_TRUE(isUnder("roomSwapper", "bigRotate"));
    // bigRotate is in this list itself, which completes the chain: the swapper is under bigRotate,
    // and bigRotate hangs directly under openThisCat.
    for (const char* point : {"empRoom_1", "empRoom_2", "empRoom_4", "empRoom_6", "empRoom_10",
                              "roomSliders_1", "roomSliders_4", "bigRotate"})
        EXPECT_EQ(parentOf(point), pathOf("openThisCat")) << point;
    EXPECT_TRUE(isUnder("rotatorsDown_1", "empHolderRotators"));
    // These two must hang directly on the turntable, with no other object in between, so they are
    // compared with its literal path.
    EXPECT_EQ(parentOf("rotoDoorsTonac_1"), turntable);
    EXPECT_EQ(parentOf("rotatorClicker"), turntable);

    // The board and its drawer: pieces and cells in the drawer share its carrier, which is no element.
    EXPECT_EQ(parentOf("pipes_1"), pathOf("pipeHolder"));
    EXPECT_EQ(parentOf("tonacKlikovi_8"), pathOf("pipeHolder"));
    // With no element to look the carrier up by, its path is put together from the parent
    // element's path and the carrier's own name. The numbering of pieces crosses the two places:
    // pipes_1 is on the board, pipes_6 and pipes_7 in the drawer.
    const std::string drawer = pathOf("rightUper") + "/Cube.042";
    for (const char* part : {"pipes_6", "pipes_7", "tonacKlikovi_9", "tonacKlikovi_10", "empPipeLocations_9",
                             "empPipeLocations_10"})
        EXPECT_EQ(parentOf(part), drawer) << part;
    // Goes through the fields rather than the array, so that any element whose name starts this
    // way is held to the suffix, wherever it hangs. The check of tonacKlikovi_8 above makes sure
    // that the loop has at least one to look at.
    for (const auto& field : binding.fields) {
        if (field.name.starts_with("tonacKlikovi")) {
            EXPECT_TRUE(field.path.ends_with("#area")) << field.name;
        }
    }

    // The first two lines form a chain: smjernice_1 is inside rotateMeTop, which is inside
    // rotatorTop_1, so it turns with both. towerRotator_4 is checked against the outer one alone.
    EXPECT_TRUE(isUnder("smjernice_1", "rotateMeTop"));
    EXPECT_TRUE(isUnder("rotateMeTop", "rotatorTop_1"));
    EXPECT_TRUE(isUnder("towerRotator_4", "rotatorTop_1"));
    EXPECT_TRUE(isUnder("camCat23", "cat23Zoom"));
    EXPECT_TRUE(isUnder("cat28Zoom", "empToranj"));
    // The number has to agree along the whole chain. For 3, bridgersTurn_3 hangs directly on
    // bridgers_3, and that directly on empBridgeRots_3. A pair that got crossed, such as
    // bridgers_3 on empBridgeRots_4, would swing with the wrong pivot.
    for (int i = 1; i <= 8; ++i) {
        const std::string n = std::to_string(i);
        EXPECT_EQ(parentOf("bridgers_" + n), pathOf("empBridgeRots_" + n));
        EXPECT_EQ(parentOf("bridgersTurn_" + n), pathOf("bridgers_" + n));
    }
    for (const char* part : {"card1Pickup", "card2Pickup", "card3Pickup", "cardWrong"})
        EXPECT_EQ(parentOf(part), pathOf("cardMaker")) << part;
    // Together these two lines also place placeCard2 under trainConstant, so it moves with that
    // object although the pair is not checked by itself.
    EXPECT_TRUE(isUnder("placeCard2", "cat13Zoom"));
    EXPECT_TRUE(isUnder("cat13Zoom", "trainConstant"));
    EXPECT_TRUE(isUnder("alien_5", "trainComes"));
    EXPECT_TRUE(isUnder("card3Placed", "tramStopss"));
    EXPECT_TRUE(isUnder("alien_7", "shipConstant"));
    // The parent is given as path text below the turntable, so a renamed Cube.006 fails here. The
    // next two lines compare with the path looked up from the element, and so they keep passing
    // after such a rename.
    EXPECT_EQ(parentOf("empKeljiOvo"), turntable + "/Cube.006");
    EXPECT_EQ(parentOf("alien_6"), pathOf("empKeljiOvo"));
    EXPECT_EQ(parentOf("empTrainSlide_5"), pathOf("empKeljiOvo"));
    EXPECT_EQ(parentOf("camCat9"), turntable + "/Empty.001");
    EXPECT_TRUE(isUnder("triPlaced1", "doorko1"));
    EXPECT_TRUE(isUnder("buttons_2", "inner2"));
    EXPECT_TRUE(isUnder("drillButon_1", "placedDrill1"));
    EXPECT_TRUE(isUnder("alien_10", "cat1Zoom"));
    EXPECT_TRUE(isUnder("post_tokyo9", "stop"));
    EXPECT_TRUE(isUnder("camSwitchCat", "cat29Zoom"));
    EXPECT_TRUE(isUnder("alien_9", "liver"));
    // The suffix is compared with its own number included, so an ending of #collisionBox alone
    // would not pass.
    EXPECT_TRUE(pathOf("vendButtons_8").ends_with("#collisionBox.001"));
}

TEST_F(TramDistrictBinding, OrdersArraysByNumberWhateverTheOrderOfRegistration) {
    // The size is asserted first because the next lines index into the vector: a short array ends
    // the test here instead of being read past its end. The two entries mix plain and zero-padded
    // numbers. By value 6 comes before 7, whereas by text "07" would come before "6" and the
    // positions would be wrong.
    const auto bottom = membersOf("lettersBottom_List");
    ASSERT_EQ(bottom.size(), 13U);
    EXPECT_EQ(bottom[5], "lettersBottom_6");
    EXPECT_EQ(bottom[6], "lettersBottom_07");
    // Nothing is missing before number 5, so it stands at index 4, the number minus one.
    EXPECT_EQ(membersOf("empPipeLocations_List")[4], "empPipeLocations_5");
    EXPECT_THAT(membersOf("empRoom_List"),
                ElementsAreArray({"empRoom_1", "empRoom_2", "empRoom_3", "empRoom_4", "empRoom_5",
                                  "empRoom_6", "empRoom_7", "empRoom_8", "empRoom_9", "empRoom_10"}));
    EXPECT_THAT(
        membersOf("vendButtons_List"),
        ElementsAreArray({"vendButtons_1", "vendButtons_2", "vendButtons_3", "vendButtons_4", "vendButtons_5",
                          "vendButtons_6", "vendButtons_7", "vendButtons_8", "vendButtons_9"}));
    // The highest number closes the array. Sorted as text, 10 would come straight after 1 and the
    // last place would go to another member.
    EXPECT_THAT(membersOf("tonacKlikovi_List").back(), "tonacKlikovi_10");
    EXPECT_THAT(membersOf("empZelmkiList"), ElementsAreArray({"empZelmki2"}));
    EXPECT_THAT(membersOf("motoricList"), ElementsAreArray({"motoric2"}));
    EXPECT_THAT(membersOf("post_tokyoList"), ElementsAreArray({"post_tokyo7", "post_tokyo8", "post_tokyo9"}));
    EXPECT_THAT(membersOf("pot_List"), ElementsAreArray({"pot_01", "pot_02", "pot_03", "pot_06", "pot_07",
                                                         "pot_08", "pot_09", "pot_13", "pot_14"}));
    EXPECT_EQ(membersOf("pot10_List").size(), 4U);
    EXPECT_EQ(membersOf("daskica_List").size(), 9U);
    // The lowest number present is 7, and it still takes index 0, as empZelmki2 and motoric2 do in
    // their arrays of one.
    EXPECT_EQ(membersOf("trainParts_List").front(), "trainParts_07");
    EXPECT_EQ(membersOf("alien_List").back(), "alien_10");
}

// Arrays come in the order of their first member's registration, and are animated only when all their
// members are.
TEST_F(TramDistrictBinding, BuildsItsArraysInOrderAndTypesThem) {
    std::vector<std::string> names;
    // The whole sequence of 86 names is compared, so an array that is new, gone or moved shows up
    // by name. alien_List stays first although alien_10 has id 470, because alien_1 at id 0 had
    // already opened it.
    for (const auto& array : binding.arrays) names.push_back(array.name);
    EXPECT_THAT(names, ElementsAreArray({"alien_List",
                                         "bases_List",
                                         "camAnim_List",
                                         "camCatList",
                                         "daskica_List",
                                         "topHatList",
                                         "lList",
                                         "empZelmkiList",
                                         "engines_List",
                                         "klimaSmallList",
                                         "letters_List",
                                         "lettersBottom_List",
                                         "lightUp_List",
                                         "liveNeonList",
                                         "okretacList",
                                         "rings_List",
                                         "rotatorTop_List",
                                         "topCupola_List",
                                         "trainDoorList",
                                         "trainParts_List",
                                         "insideGi_List",
                                         "pcDoor_List",
                                         "numberpad_List",
                                         "letter1_List",
                                         "letter2_List",
                                         "letter3_List",
                                         "letter4_List",
                                         "okAnswer_List",
                                         "wrongNumbers_List",
                                         "rotatorsFront_List",
                                         "pipes_List",
                                         "empPipeLocations_List",
                                         "empSnake_List",
                                         "sliderSnakeList",
                                         "boxList",
                                         "buttons_List",
                                         "innerList",
                                         "doorkoList",
                                         "triPlacedList",
                                         "sarafList",
                                         "placedDrillList",
                                         "placeDrillList",
                                         "placedDrillTopList",
                                         "drillButon_List",
                                         "tramDoors_List",
                                         "tramStops_List",
                                         "placeCardList",
                                         "cardDoorList",
                                         "itemCardList",
                                         "pulleyList",
                                         "vendButtons_List",
                                         "tickDoorList",
                                         "catTrainOpener_List",
                                         "empTrainSlide_List",
                                         "doorFlyers_List",
                                         "motoricList",
                                         "openFList",
                                         "bridgers_List",
                                         "bridgersTurn_List",
                                         "rotoDoorsTonac_List",
                                         "rotatorsDown_List",
                                         "roomSliders_List",
                                         "empRoom_List",
                                         "circleHints_List",
                                         "towerRotator_List",
                                         "smjernice_List",
                                         "stuff_List",
                                         "liftLight_List",
                                         "eleOpeners_List",
                                         "tonacKlikovi_List",
                                         "empBridgeRots_List",
                                         "post_tokyoList",
                                         "NewYork_List",
                                         "pot10_List",
                                         "pot14_List",
                                         "pot15_List",
                                         "pot1_List",
                                         "pot2_List",
                                         "pot3_List",
                                         "pot7_List",
                                         "pot8_List",
                                         "pot9_List",
                                         "pot_List",
                                         "blokis_List",
                                         "Grass_List",
                                         "clickSmeceList"}));
    const auto arrayNamed = [&](std::string_view name) {
        return *std::ranges::find(binding.arrays, name, &Binding::Array::name);
    };
    // 53 of the 86 arrays are animated. The four checks below name just a few of them, two of each
    // kind, so the total is what covers the rest.
    EXPECT_EQ(std::ranges::count(binding.arrays, true, &Binding::Array::animated), 53);
    EXPECT_TRUE(arrayNamed("lettersBottom_List").animated);
    EXPECT_TRUE(arrayNamed("bridgers_List").animated);
    EXPECT_FALSE(arrayNamed("roomSliders_List").animated);
    EXPECT_FALSE(arrayNamed("pipes_List").animated);
    // An id doubles as the index into the fields, which is how a single element's own flag is read
    // here, apart from any array.
    EXPECT_FALSE(binding.fields[idOf("leverTrain")].animated);
}

}  // namespace
}  // namespace tambrel
