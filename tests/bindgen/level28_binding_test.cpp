/*
 * Checks the binding read from LevelBase28.txt against totals, ids, paths and names that are
 * written out in the tests. The fixture passes the list's name to its base class, and the tests
 * then read the resulting binding directly or through lookups by name. An object's id is its index
 * in the fields, and an array holds such indices as its members, so the id tests support what the
 * array tests say. The path tests compare slash-separated paths from the root down, where a
 * segment may carry a suffix after '#' that the bound name leaves out. No test changes the
 * binding, so they can run in any order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "level_binding.h"

// The sunken house's list fixes the ids that its snapshots are read back by, the array positions that its
// script counts on, and the parents that carry the labyrinth's board, the red piece, the door buttons, the
// winch's rope and the hook with its key and cat.
namespace tambrel {
namespace {

using testing::ElementsAreArray;

// Adds two lookups to the shared base and keeps no data of its own. The test framework constructs
// a new fixture for each test, so the constructor below runs once per test.
class SunkenHouseBinding : public LevelBindingTest {
protected:
    SunkenHouseBinding() : LevelBindingTest("LevelBase28.txt") {}

    // Cuts the last segment off the object's path and returns the whole path of its parent, not
    // just the parent's name. Two objects with equal results are therefore siblings. For
    // beamsRoto, "rootObject/rotator2#toggleGI/beamsRoto#toggleGI.007" becomes
    // "rootObject/rotator2#toggleGI".
    std::string parentOf(std::string_view name) const {
        const std::string path = pathOf(name);
        // A path without a slash comes back unchanged, because rfind then gives npos and substr
        // takes the full length.
        return path.substr(0, path.rfind('/'));
    }
    // Finds an array by its exact name, including case and underscores. The name must be present,
    // since the result of the search is dereferenced at once. The reference points into the
    // binding itself, so nothing is copied.
    const Binding::Array& arrayNamed(std::string_view name) const {
        return *std::ranges::find(binding.arrays, name, &Binding::Array::name);
    }
};

TEST_F(SunkenHouseBinding, HasItsElementsAtTheirIds) {
    // The totals catch an entry that is added or dropped, wherever it is. With 387 fields the ids
    // run from 0 to 386, so rotersShark_3 below is the last entry.
    EXPECT_EQ(binding.fields.size(), 387U);
    EXPECT_EQ(std::ranges::count(binding.fields, true, &BindingEntry::animated), 126);
    EXPECT_EQ(binding.arrays.size(), 67U);
    // An entry inserted or removed shifts the ids of those behind it, so samples from the start,
    // middle and end show roughly where a shift begins. Ids follow registration and not the number
    // in the name: alien_3 has 6, long before alien_1 with 74.
    const std::pair<std::string_view, std::ptrdiff_t> ids[] = {
        {"beamsRoto", 0},  {"rotator", 3},          {"alien_3", 6},         {"alien_1", 74},
        {"alien_10", 160}, {"post_atlantis4", 362}, {"rotersShark_3", 386},
    };
    for (const auto& [name, id] : ids) EXPECT_EQ(idOf(name), id) << name;
}

// Nine objects stand off the platform: the two roots, the second rotator with its beams, and the four
// inventory items in their slots.
TEST_F(SunkenHouseBinding, StandsOnThePlatform) {
    // The suffix belongs to the path and must be spelled out here, although the object is looked
    // up as plain "rotator".
    const std::string platform = "rootObject/buildingBaseEmpty/rotator#toggleGI";
    EXPECT_EQ(pathOf("rotator"), platform);
    EXPECT_EQ(pathOf("buildingBaseEmpty"), "rootObject/buildingBaseEmpty");
    EXPECT_EQ(pathOf("rotator2"), "rootObject/rotator2#toggleGI");
    EXPECT_EQ(pathOf("beamsRoto"), "rootObject/rotator2#toggleGI/beamsRoto#toggleGI.007");
    EXPECT_EQ(pathOf("SeaWeed2_00"), platform + "/SeaWeed2_00#toggleGI");
    // The 387 fields less the nine outside give 378. A new object on the platform raises both
    // totals, while one outside raises only the first.
    EXPECT_EQ(pathsUnder(platform), 378);
    // The counts take in nested objects at any depth, so rows can overlap: balcon2 lies inside
    // buildingMAIN, and its 22 are part of the 51. The rows are samples and do not add up to 378.
    const std::pair<std::string_view, long> containers[] = {
        {"/buildingMAIN", 51},
        {"/buildingMAIN/balcon2", 22},
        {"/puzzleWallFrame", 32},
        {"/handlePuzzleZoom#area", 26},
        {"/buildingFrame2", 19},
        {"/doorFrontFrame", 18},
        {"/cat8Zoom#area", 16},
        {"/RoterDoor", 11},
        {"/handleMechZoom#area", 10},
        {"/buildingFrame", 9},
        {"/pool", 8},
        {"/EmptyHook", 6},
    };
    for (const auto& [container, count] : containers)
        EXPECT_EQ(pathsUnder(platform + std::string(container)), count) << container;
    // An exact path is compared, so the item must hang directly in its slot, outside rootObject,
    // and have no suffix. Swapping two slots fails both rows.
    const std::pair<std::string_view, std::string_view> items[] = {
        {"itemHandle", "inventorySlot.005"},
        {"itemPoolKey", "inventorySlot.006"},
        {"itemVase", "inventorySlot.007"},
        {"itemAnchorHandle", "inventorySlot.008"},
    };
    for (const auto& [item, slot] : items)
        EXPECT_EQ(pathOf(item), std::string(slot) + "/" + std::string(item));
}

// The parents that the script moves, plays or reads positions under.
TEST_F(SunkenHouseBinding, KeepsTheParentsThatTheScriptReliesOn) {
    // The sixteen points share one name pattern but split at 12: points 1 to 12 belong to the
    // board, and 13 to 16 must stay off it. What moves the board must carry the first group along
    // and leave the second where it is.
    for (int point = 1; point <= 12; ++point)
        EXPECT_TRUE(isUnder("EmptyPuzzleCat3Board_" + std::to_string(point), "WallPuzzleBoardMain")) << point;
    EXPECT_TRUE(isUnder("alien_3", "WallPuzzleBoardMain"));
    for (int point = 13; point <= 16; ++point) {
        const std::string exit = "EmptyPuzzleCat3Board_" + std::to_string(point);
        EXPECT_TRUE(isUnder(exit, "puzzleWallFrame")) << point;
        // Being under the frame does not by itself rule out being on the board, so the exclusion
        // needs its own check.
        EXPECT_FALSE(isUnder(exit, "WallPuzzleBoardMain")) << point;
    }
    // Two families differ by one underscore. For piece 2, puzzleSwap2 is the child and
    // puzzleSwap_2 the holder above it. They also form separate arrays, puzzleSwapList and
    // puzzleSwap_List, so mixing them up picks the wrong object without a lookup failing.
    for (int piece = 0; piece < 4; ++piece) {
        const std::string number = std::to_string(piece);
        EXPECT_TRUE(isUnder("puzzleSwap" + number, "puzzleSwap_" + number)) << piece;
        EXPECT_FALSE(isUnder("puzzleSwap_" + number, "WallPuzzleBoardMain")) << piece;
    }
    // The shared prefix does not tell the parent: buttonsLeft_2 is expected here, while
    // buttonsLeft_1 is expected under Puzzle_1.
    EXPECT_TRUE(isUnder("buttonsLeft_2", "puzzleButtonFrame"));

    for (const char* part : {"puzzle_1_red", "emptyPuzzle1Position1", "emptyPuzzle1Position4",
                             "buttonsLeft_1", "puzzleButton_0", "puzzleButton_9"})
        EXPECT_TRUE(isUnder(part, "Puzzle_1")) << part;
    EXPECT_TRUE(isUnder("puzzleButton_5", "Puzzle_1_part"));

    for (int button = 1; button <= 8; ++button) {
        const std::string number = std::to_string(button);
        // The split between the two door parts follows no simple rule on the number, so it is
        // listed: 1, 4, 6 and 8 hang under doorFrontEnd1_1, and 2, 3, 5 and 7 under doorEnd2.
        // Button 6 thus expects the first and button 7 the second.
        const bool left = button == 1 || button == 4 || button == 6 || button == 8;
        EXPECT_TRUE(isUnder("doorButtons_" + number, left ? "doorFrontEnd1_1" : "doorEnd2")) << button;
        EXPECT_TRUE(isUnder("lightBtn_" + number, "doorButtons_" + number)) << button;
    }

    // The swipe boards glide their sliders to the points' local positions.
    EXPECT_TRUE(isUnder("puzzleFloor2Click", "puzzleFloor2Interac"));
    // Local positions can be passed from a point to the slider only if both have the same parent.
    // Under different parents the same numbers would mean another place, so full parent paths are
    // compared here instead of using isUnder.
    EXPECT_EQ(parentOf("puzzleFloor2Interac"), parentOf("emptyPuzzleFloor2Board_01"));
    EXPECT_EQ(parentOf("emptyPuzzleFloor2Board_20"), pathOf("puzzleFloor2_BoardInner"));
    EXPECT_TRUE(isUnder("puzzleFloor2_BoardInner", "puzzleFloor2"));
    // The numbers 2 and 1 are no pair; what counts is that a slider and a point of this board
    // share one parent.
    EXPECT_EQ(parentOf("rotsSliders_2"), parentOf("empMovars_1"));
    EXPECT_TRUE(isUnder("pickupAnchorHandle", "footDoor1_Anim"));
    EXPECT_TRUE(isUnder("placeHereAnchorHandle", "anchorHandlePlace"));
    EXPECT_TRUE(isUnder("anchorHandlePlace", "fanceStone"));
    EXPECT_TRUE(isUnder("insertAnchorHandle", "emptyAnchorHandle"));
    EXPECT_TRUE(isUnder("anchorDropper", "AnchorAnim1Empty"));
    EXPECT_TRUE(isUnder("AnchorAnim1Empty", "AnchorFallAnim1Empty"));

    // The winch's rope ends where the hook hangs, and the hook carries the key, cat 10 and its view.
    EXPECT_TRUE(isUnder("rotationHandle", "insertHandle"));
    EXPECT_TRUE(isUnder("insertHandle", "EmptyHandle"));
    EXPECT_TRUE(isUnder("EmptyHookRope", "rope"));
    // The rope's end point is a child of the rope but the hook is not, so a change to the rope's
    // transform reaches EmptyHookRope and leaves EmptyHook alone.
    EXPECT_FALSE(isUnder("EmptyHook", "rope"));
    EXPECT_TRUE(isUnder("alien_10", "poolKeyPickup"));
    EXPECT_TRUE(isUnder("poolKeyPickup", "fishTop"));
    EXPECT_TRUE(isUnder("cat10Zoom", "EmptyHook"));

    EXPECT_TRUE(isUnder("alien_8", "catWindowRiser"));
    EXPECT_TRUE(isUnder("windowRiser_1", "Window_Frame_4"));
    EXPECT_TRUE(isUnder("alien_6", "CatCompartment2"));
    EXPECT_TRUE(isUnder("alien_7", "poolCentralPart"));
    EXPECT_TRUE(isUnder("poolKeyinsert", "emptyPoolInsert"));
    EXPECT_TRUE(isUnder("balconButton_LUp2", "balconButton_2"));
    EXPECT_TRUE(isUnder("balconButton_0", "balconDoorMAIN"));
    EXPECT_TRUE(isUnder("balconLight_3", "balconDoorMAIN"));
    for (const char* part : {"roter", "rotsSliders_1", "empMovars_4", "rotersShark_2"})
        EXPECT_TRUE(isUnder(part, "RoterDoor")) << part;
    // Pieces and pots are numbered differently: the unpadded pot6_1 belongs to the padded pot_06.
    // The object pot7 has no second number, yet it is a piece of pot_07 too.
    for (const char* piece : {"pot6_1", "pot6_3"}) EXPECT_TRUE(isUnder(piece, "pot_06")) << piece;
    for (const char* piece : {"pot7", "pot7_3"}) EXPECT_TRUE(isUnder(piece, "pot_07")) << piece;

    // Every zoom area holds its camera, and is bound from an "#area" object.
    const std::pair<std::string_view, std::string_view> views[] = {
        {"cat1PuzzleZoom", "camCat1Puzzle"}, {"cat2Hint2Zoom", "camCat2Hint2"},   {"cHintZoom", "camCHint"},
        {"cat10Zoom", "camCat10"},           {"handleMechZoom", "camHandleMech"}, {"post3", "camPost3"},
    };
    for (const auto& [area, camera] : views) {
        EXPECT_TRUE(pathOf(area).ends_with("#area")) << area;
        EXPECT_TRUE(isUnder(camera, area)) << camera;
        // The search starts just past the area's path, so the area's own "#area" is skipped and a
        // hit means a suffix on the camera or on something between the two. For cat10Zoom the rest
        // should hold camCat10 without any '#'. This relies on the camera's path beginning with
        // the area's, which the line above checks.
        EXPECT_EQ(pathOf(camera).find('#', pathOf(area).size()), std::string::npos) << camera;
    }
}

// An array gathers the names that differ only in their closing number, and its name is the shared
// part with "List" added, as pot7_2 and pot7_3 give pot7_List. Members are sorted by number:
// rotersShark_3 is registered last of all, at 386, yet stands third.
TEST_F(SunkenHouseBinding, OrdersArraysByNumberWhateverTheOrderOfRegistration) {
    EXPECT_THAT(membersOf("rotersShark_List"),
                ElementsAreArray({"rotersShark_1", "rotersShark_2", "rotersShark_3", "rotersShark_4"}));
    EXPECT_THAT(membersOf("StartEmpty_List"),
                ElementsAreArray({"StartEmpty_1", "StartEmpty_2", "StartEmpty_3", "StartEmpty_4"}));
    const auto floor = membersOf("emptyPuzzleFloor2Board_List");
    ASSERT_EQ(floor.size(), 20U);
    for (std::size_t k = 0; k < floor.size(); ++k) {
        const std::string number = std::to_string(k + 1);
        // Positions start at 0 and names at 01, with a zero in front below ten: k = 8 expects "09"
        // and k = 9 expects "10".
        EXPECT_EQ(floor[k], "emptyPuzzleFloor2Board_" + std::string(k + 1 < 10 ? "0" : "") + number);
    }
    const auto boulders = membersOf("Nature_Rock_Boulder_List");
    // A fatal check, because the slice below takes the first five members and needs them to exist.
    ASSERT_EQ(boulders.size(), 16U);
    // Numbers are compared by value, not as text: 3 comes before 07, which text order would put
    // ahead of 1. Where 01 and 1 have the same value, the padded name comes first.
    EXPECT_THAT(std::vector(boulders.begin(), boulders.begin() + 5),
                ElementsAreArray({"Nature_Rock_Boulder_01", "Nature_Rock_Boulder_1", "Nature_Rock_Boulder_2",
                                  "Nature_Rock_Boulder_3", "Nature_Rock_Boulder_07"}));
    EXPECT_EQ(boulders.back(), "Nature_Rock_Boulder_24");
    // One numbered name is enough to make an array. The three pot arrays checked here stay apart
    // because pot7, pot7_2 and pot_07 have different text before their closing number.
    EXPECT_THAT(membersOf("potList"), ElementsAreArray({"pot7"}));
    EXPECT_THAT(membersOf("pot7_List"), ElementsAreArray({"pot7_2", "pot7_3"}));
    EXPECT_THAT(membersOf("pot_List"), ElementsAreArray({"pot_06", "pot_07"}));
    EXPECT_THAT(membersOf("puzzleSwap_List"),
                ElementsAreArray({"puzzleSwap_0", "puzzleSwap_1", "puzzleSwap_2", "puzzleSwap_3"}));
    EXPECT_THAT(membersOf("puzzleSwapList"),
                ElementsAreArray({"puzzleSwap0", "puzzleSwap1", "puzzleSwap2", "puzzleSwap3"}));
    // Gaps in the numbers are closed up, so a position is not the number less one: fence5 stands
    // at position 2.
    EXPECT_THAT(membersOf("fenceList"), ElementsAreArray({"fence2", "fence3", "fence5"}));
    EXPECT_THAT(membersOf("buildingMAIN_innerList"),
                ElementsAreArray({"buildingMAIN_inner1", "buildingMAIN_inner2", "buildingMAIN_inner4"}));
    EXPECT_THAT(membersOf("camCat2HintList"), ElementsAreArray({"camCat2Hint2"}));
    EXPECT_THAT(membersOf("puzzleFloorList"), ElementsAreArray({"puzzleFloor2"}));
    EXPECT_EQ(membersOf("camCatList").size(), 10U);
    // Text order would put camCat10 right behind camCat1 and end with camCat9.
    EXPECT_EQ(membersOf("camCatList").back(), "camCat10");
    EXPECT_EQ(membersOf("Stone_List").size(), 11U);
    for (const char* loner :
         {"barrelino", "Seaweed_an", "Seaweed_G_an", "lightBtn_L", "lightBtn_R", "Cube"}) {
        // This has to hold for the next check to mean anything. A negative id cast to std::size_t
        // becomes a huge index that no array holds, and the search would then pass for a name that
        // was not found.
        EXPECT_GE(idOf(loner), 0) << loner;
        // A name that ends in a letter joins no array, even when a matching one exists: lightBtn_L
        // stays out of lightBtn_List, and barrelino out of barrelinoList.
        EXPECT_TRUE(std::ranges::none_of(binding.arrays, [&](const Binding::Array& array) {
            return std::ranges::count(array.members, static_cast<std::size_t>(idOf(loner))) > 0;
        })) << loner;
    }
}

// Arrays come in the order of their first member's registration, and are animated only when all their
// members are.
TEST_F(SunkenHouseBinding, BuildsItsArraysInOrderAndTypesThem) {
    // Names are gathered in binding order and compared as a whole, so a missing, extra or moved
    // array fails. The earliest member decides the place: alien_List is second thanks to alien_3
    // at 6, although alien_1 has 74. Case counts as well, which keeps buildingMAIN_innerList and
    // buildingMAIN_InnerList apart.
    std::vector<std::string> names;
    for (const auto& array : binding.arrays) names.push_back(array.name);
    EXPECT_THAT(names, ElementsAreArray({"rotatorList",
                                         "alien_List",
                                         "columnAqua_List",
                                         "columnRect_List",
                                         "stairs_List",
                                         "SeaWeed2_List",
                                         "pravaBaklja_List",
                                         "Stone_List",
                                         "Nature_Rock_Boulder_List",
                                         "Seaweed_anList",
                                         "Seaweed_G_anList",
                                         "pot6_List",
                                         "pot_List",
                                         "potList",
                                         "pot7_List",
                                         "columnRect_BList",
                                         "camCatList",
                                         "fenceList",
                                         "Wood_Details_Extra_List",
                                         "balconList",
                                         "buildingFrameList",
                                         "vaseList",
                                         "puzzle8BtnList",
                                         "Puzzle_List",
                                         "windowInter_List",
                                         "puzzleFrameList",
                                         "Window_Frame_List",
                                         "windowRiser_List",
                                         "puzzleSwap_List",
                                         "buttonsLeft_List",
                                         "buildingBrokenPart_List",
                                         "sandList",
                                         "puzzleButton_List",
                                         "CatCompartmentList",
                                         "fish_placeholder_List",
                                         "balconRotator_List",
                                         "camCat2HintList",
                                         "buildingMAIN_innerList",
                                         "footDoorList",
                                         "buildingMAIN_InnerList",
                                         "EmptyPuzzleCat3Board_List",
                                         "bigDoorFrameList",
                                         "emptyPuzzle1PositionList",
                                         "puzzleSwapList",
                                         "ButtonLights_List",
                                         "klikerList",
                                         "doorButtons_List",
                                         "lightBtn_List",
                                         "doorEndList",
                                         "doorFrontEnd1_List",
                                         "doorFrontFrame_List",
                                         "balconButton_List",
                                         "balconButton_LUpList",
                                         "balconLight_List",
                                         "puzzleFloorList",
                                         "emptyPuzzleFloor2Board_List",
                                         "barrelinoList",
                                         "StartEmpty_List",
                                         "buildingMAINInnerList",
                                         "Sand_List",
                                         "oners_List",
                                         "post_atlantisList",
                                         "postList",
                                         "camPostList",
                                         "rotsSliders_List",
                                         "empMovars_List",
                                         "rotersShark_List"}));
    for (const char* array :
         {"SeaWeed2_List", "pot6_List", "potList", "puzzleButton_List", "doorButtons_List", "lightBtn_List",
          "balconRotator_List", "oners_List", "rotersShark_List", "ButtonLights_List", "windowRiser_List"})
        EXPECT_TRUE(arrayNamed(array).animated) << array;
    // One plain member is enough to make an array plain, so a false here does not mean that none
    // of its members are animated.
    for (const char* array : {"Nature_Rock_Boulder_List", "alien_List", "puzzleSwap_List", "StartEmpty_List",
                              "emptyPuzzleFloor2Board_List", "empMovars_List", "columnRect_BList"})
        EXPECT_FALSE(arrayNamed(array).animated) << array;
}

}  // namespace
}  // namespace tambrel
