/*
 * Holds the binding loaded for LevelBase27.txt to fixed ids, a fixed tree of parents and a full
 * table of arrays. The first test covers positions in binding.fields, the next two follow paths
 * from the turntable down to single puzzle parts, and the last goes through binding.arrays in
 * order and then looks into chosen arrays. Several checks lean on one another: the table fixes the
 * lengths that later index checks rely on, and the camera loop agrees with the length of
 * camCatList. A change to the list usually has to be followed in more than one test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "level_binding.h"

// The ship-and-crab level's list fixes the ids that its snapshots are read back by, the array orders that its
// script counts on, and the parents that carry its boards, its anchor, its crab and its crossbow.
namespace tambrel {
namespace {

using testing::ElementsAreArray;

// Gives the tests below the binding of this one list; the lookups by name for ids, paths and
// members come from the base class.
class ShipBinding : public LevelBindingTest {
protected:
    ShipBinding() : LevelBindingTest("LevelBase27.txt") {}

    // The name must be one that binding.arrays holds, because the found position is dereferenced
    // as it is. The table in BuildsItsArraysInOrder shows which names exist.
    const Binding::Array& arrayNamed(std::string_view name) const {
        return *std::ranges::find(binding.arrays, name, &Binding::Array::name);
    }
};

// The neighbouring literals join into one string, so the underscore at the end of a piece is part
// of the name and must stay. The order matters too: index 0 is the right button's cylinder and
// index 1 the left one's, as the id checks expect.
constexpr std::string_view BUTTON_CYLINDERS[] = {
    "rootObject_buildingBaseEmpty_rotator_waterMain_buildingbase1_buildingkat1_buildingbase2_buildingkat2_"
    "rrrrata_"
    "Level29_001_010_buttonsRight_1_Cylinder",
    "rootObject_buildingBaseEmpty_rotator_waterMain_buildingbase1_buildingkat1_buildingbase2_buildingkat2_"
    "rrrrata_"
    "Level29_001_009_buttonsLeft_1_Cylinder",
};

// Ids run from 0 to 561 for 562 fields, with pot_06 last. They follow the order of registration
// and not the grouping into arrays: foodFish takes 538, straight after crabparts_28 at 537, yet it
// is no member of crabparts_List.
TEST_F(ShipBinding, HasItsElementsAtTheirIds) {
    EXPECT_EQ(binding.fields.size(), 562U);
    EXPECT_EQ(std::ranges::count(binding.fields, true, &BindingEntry::animated), 153);
    const std::pair<std::string_view, std::ptrdiff_t> ids[] = {
        {"emptkeyrotator", 0}, {"post_atlantis10", 13}, {"buildingBaseEmpty", 17}, {"rootObject", 18},
        {"alien_10", 509},     {"crabparts_28", 537},   {"foodFish", 538},         {"rakMovement", 542},
        {"itemFish", 545},     {"pot_06", 561},
    };
    for (const auto& [name, id] : ids) EXPECT_EQ(idOf(name), id) << name;
    // The two objects named "Cylinder" take their whole paths, without tags.
    for (std::string_view cylinder : BUTTON_CYLINDERS) EXPECT_NE(idOf(cylinder), -1) << cylinder;
    // A cylinder is registered directly after the button that holds it, so its id is the button's
    // plus one.
    EXPECT_EQ(idOf(BUTTON_CYLINDERS[0]), idOf("buttonsRight_1") + 1);
    EXPECT_EQ(idOf(BUTTON_CYLINDERS[1]), idOf("buttonsLeft_1") + 1);
}

// The outline: the turntable carries everything but the beams, and the water everything but a few toys.
TEST_F(ShipBinding, StandsOnTheTurntableAndTheWater) {
    const std::string turntable = "rootObject/buildingBaseEmpty/rotator#toggleGI";
    EXPECT_EQ(pathOf("rotator"), turntable);
    EXPECT_EQ(pathOf("rotator2"), "rootObject/rotator2#toggleGI");
    EXPECT_TRUE(isUnder("beamsRoto", "rotator2"));
    EXPECT_EQ(pathOf("waterMain"), turntable + "/waterMain");
    // A direct child's path is the turntable's path, a slash and one name, so its last slash sits
    // at index turntable.size(). Anything nested deeper would have a later slash and fail, which
    // isUnder would let pass.
    for (const char* onTable : {"post_atlantis10", "post_atlantis12", "placeFIshHere", "toilet1",
                                "emptship_an1", "emptdet_an", "Sand_01", "empEf1", "empEf2"})
        EXPECT_EQ(pathOf(onTable).rfind('/'), turntable.size()) << onTable;
    for (const char* part : {"toiletdaska", "toiletCatRiser", "empToiletEffect"})
        EXPECT_TRUE(isUnder(part, "toilet1")) << part;
    EXPECT_TRUE(isUnder("shipbase1_2", "emptship_an1"));
    EXPECT_TRUE(isUnder("breakShipArea", "emptship_an1"));
    EXPECT_TRUE(isUnder("roofBroken2", "emptdet_an"));
    EXPECT_TRUE(isUnder("dropRoofArea", "emptdet_an"));
    for (const char* inWater :
         {"Stone_01", "lvl27_rock_24", "columnsblue_2", "cat5Zoom", "cat9Zoom", "cat12Zoom", "shipbase1",
          "buildingbase1", "rakMovement", "p8wood_5", "buildingoutsidestuff_3"})
        EXPECT_TRUE(isUnder(inWater, "waterMain")) << inWater;
    // The parents in this line and the next two were just found under waterMain, so these children
    // move with the water as well.
    EXPECT_TRUE(isUnder("Skarelevel", "buildingoutsidestuff_3"));
    EXPECT_TRUE(isUnder("pot_02", "buildingoutsidestuff_3"));
    EXPECT_TRUE(isUnder("p8fish_puzzle", "p8wood_5"));
    const std::pair<std::string_view, std::string_view> items[] = {
        {"itemPlunger", "inventorySlot.000"}, {"itemScissors", "inventorySlot.001"},
        {"itemLever", "inventorySlot.002"},   {"itemCompas", "inventorySlot.003"},
        {"itemFish", "inventorySlot.004"},
    };
    // Comparing the whole path leaves no room for a tag or for a parent between slot and item, as
    // in "inventorySlot.000/itemPlunger".
    for (const auto& [item, slot] : items)
        EXPECT_EQ(pathOf(item), std::string(slot) + "/" + std::string(item));
}

// The parents that the script moves, turns or reveals the children with.
TEST_F(ShipBinding, KeepsTheParentsThatTheScriptMoves) {
    const char* storeys[] = {"buildingbase1", "buildingkat1", "buildingbase2", "buildingkat2",
                             "buildingbase3", "buildingkat3", "buildingkat4"};
    // Starts at 1 because each storey is checked against the one before it. The names alternate
    // between base and kat until the end, where buildingkat4 stands on buildingkat3 directly.
    for (std::size_t k = 1; k < std::size(storeys); ++k) EXPECT_TRUE(isUnder(storeys[k], storeys[k - 1]));
    EXPECT_TRUE(isUnder("rrrrata", "buildingkat2"));
    for (const char* part : {"p4Rotator", "buttonsLeft_1", "buttonsRight_1"})
        EXPECT_TRUE(isUnder(part, "rrrrata"));
    // From here the line of parents runs on from the top storey: buildingkat4 holds
    // buildingstuff_2, which holds p10base, which holds emp10barrel.
    EXPECT_TRUE(isUnder("buildingstuff_2", "buildingkat4"));
    EXPECT_TRUE(isUnder("p10base", "buildingstuff_2"));
    EXPECT_TRUE(isUnder("emp10barrel", "p10base"));

    // The tilt box's tiles and points turn with it.
    EXPECT_TRUE(isUnder("emptpxrotation", "p4Rotator"));
    for (const char* part : {"p4empt_1", "p4empt_9", "p4_tile1", "p4_tile2"})
        EXPECT_TRUE(isUnder(part, "p4Rotator"));

    // The anchor hangs from its chain, and carries the eighth cat's view.
    EXPECT_TRUE(isUnder("lanac_01", "shipankorholder"));
    // Begins at the second link, since the first hangs from shipankorholder.
    for (int link = 2; link <= 10; ++link) {
        const std::string number = link < 10 ? "0" + std::to_string(link) : std::to_string(link);
        // The fixed "0" is enough here because the previous link is at most 9: for link 10 the
        // names are lanac_10 and lanac_09.
        const std::string previous = "lanac_0" + std::to_string(link - 1);
        // The last slash of a link must come exactly where the path of the previous one ends, so
        // the links are nested one directly in another. With isUnder alone, a link could be
        // skipped and the test would still pass.
        EXPECT_EQ(pathOf("lanac_" + number).rfind('/'), pathOf(previous).size()) << link;
    }
    EXPECT_TRUE(isUnder("DizemSidro", "lanac_10"));
    // View numbers and cat numbers are separate: cat10Zoom shows alien_8, while alien_10 is in the
    // barrel.
    EXPECT_TRUE(isUnder("cat10Zoom", "DizemSidro"));
    EXPECT_TRUE(isUnder("alien_8", "cat10Zoom"));

    // The crab carries its parts and the maze.
    EXPECT_TRUE(isUnder("crabparts_01", "rakMovement"));
    // Unlike the chain, the other thirty parts are only required to lie somewhere under
    // crabparts_01, at any depth.
    for (int part = 2; part <= 31; ++part) {
        const std::string name = "crabparts_" + std::string(part < 10 ? "0" : "") + std::to_string(part);
        EXPECT_TRUE(isUnder(name, "crabparts_01")) << name;
    }
    EXPECT_TRUE(isUnder("p5base", "rakMovement"));
    EXPECT_TRUE(isUnder("p5mover", "p5maze"));
    // The tile and both symbols move with p5mover, the symbols by way of emptRot1, which can turn
    // them on its own.
    EXPECT_TRUE(isUnder("p5tile1", "p5mover"));
    EXPECT_TRUE(isUnder("emptRot1", "p5mover"));
    EXPECT_TRUE(isUnder("p5moverSymbol_1", "emptRot1"));
    EXPECT_TRUE(isUnder("p5moverSymbol_2", "emptRot1"));

    // The p2 points and tiles hang from a frame whose name starts with p1, so the prefix of a name
    // does not tell its parent.
    for (const char* part : {"p2empt_1", "p2empt_9", "p2tile1", "p2tile3", "p2empt_tile1", "p2empt_tile4"})
        EXPECT_TRUE(isUnder(part, "p1frame2")) << part;
    // Pieces and holders pair up by number, piece 1 in p2empt_tile1 and so on up to 4.
    for (int piece = 1; piece <= 4; ++piece) {
        const std::string number = std::to_string(piece);
        EXPECT_TRUE(isUnder("p2puzzle" + number, "p2empt_tile" + number)) << piece;
    }
    for (const char* piece : {"p3Puzzle1", "p3Puzzle2", "p3Puzzle3"})
        EXPECT_TRUE(isUnder(piece, "p3PuzzleTop"));
    // With the next line this makes a chain, so turning emptkeyrotator carries empp8 and the
    // p8item inside it.
    EXPECT_TRUE(isUnder("empp8", "emptkeyrotator"));
    EXPECT_TRUE(isUnder("p8item", "empp8"));

    // The crossbow's compass dials and arrow, and the rope that pulls the barrel in.
    EXPECT_TRUE(isUnder("p10arrowBig", "p10compasBody"));
    EXPECT_TRUE(isUnder("BigArrowArea", "p10arrowBig"));
    EXPECT_TRUE(isUnder("SmallArrowArea", "p10arrowSmall"));
    EXPECT_TRUE(isUnder("p10arrow2", "empbalista"));
    EXPECT_TRUE(isUnder("balistaButton", "p10arrow2"));
    EXPECT_TRUE(isUnder("p10empt_ropeOut", "p10rope"));
    // The rope and the button both hang from p10arrow2, which hangs from empbalista, so turning
    // empbalista takes them all along.
    EXPECT_TRUE(isUnder("p10rope", "p10arrow2"));
    EXPECT_TRUE(isUnder("p10itemarrow2", "p10empt_arrow"));
    // The cat sits in barrelp10, which sits in emp10barrel. Since emp10barrel was found under
    // p10base above, the cat also belongs to the top of the building.
    EXPECT_TRUE(isUnder("alien_10", "barrelp10"));
    EXPECT_TRUE(isUnder("barrelp10", "emp10barrel"));
    EXPECT_TRUE(isUnder("p8Scissors_1_2", "p8Scissors_1_1"));
    EXPECT_TRUE(isUnder("p8Scissors_2_2", "p8Scissors_2_1"));

    // Pairs of child and parent that follow no pattern of numbers, such as alien_3 in cat15Zoom.
    // In the second row the two names differ only in the case of one letter and are two separate
    // elements.
    const std::pair<std::string_view, std::string_view> areas[] = {
        {"plungerpickUpArea", "plungerpickUp"},
        {"p6Pickup", "p6pickup"},
        {"itempickup", "Skarelevel"},
        {"p7fishpickup", "p8fish_puzzle"},
        {"p7placeitem_1", "cat9Zoom"},
        {"p7placeitem_2", "cat9Zoom"},
        {"alien_1", "cat1Zoom"},
        {"alien_2", "cat3Zoom"},
        {"alien_3", "cat15Zoom"},
        {"alien_4", "cat4Zoom"},
        {"alien_5", "cat5Zoom"},
        {"alien_6", "toiletCatRiser"},
        {"alien_7", "cat7Zoom"},
        {"alien_9", "cat13Zoom"},
        {"pot1_3", "pot_01"},
        {"pot2_1", "pot_02"},
        {"pot5_2", "pot_05"},
        {"pot6_3", "pot_06"},
    };
    for (const auto& [child, parent] : areas) EXPECT_TRUE(isUnder(child, parent)) << child;
    for (int camera = 1; camera <= 21; ++camera) {
        // Without 2 and 20, the 21 numbers leave 19 cameras, which is the length of camCatList.
        if (camera == 2 || camera == 20) continue;
        const std::string number = std::to_string(camera);
        EXPECT_TRUE(isUnder("camCat" + number, "cat" + number + "Zoom")) << camera;
    }
    for (const char* view : {"post1", "post2", "post3"})
        EXPECT_TRUE(isUnder(view, "buildingcatbox1")) << view;
    EXPECT_TRUE(isUnder("camPost2", "post2"));
    // Zoom cameras carry no tag, since their quests match the whole name.
    for (const auto& field : binding.fields) {
        // What follows the last slash is the element's own part of the path, and a tag there would
        // make it differ from the name. A path without a slash works too: rfind gives npos, and
        // adding 1 wraps it to 0, so the whole path is compared.
        if (field.name.starts_with("camCat") || field.name.starts_with("camPost")) {
            EXPECT_EQ(field.path.substr(field.path.rfind('/') + 1), field.name);
        }
    }
}

// Arrays in their declared order and length, typed animated only when every member is, and ordered by number
// whatever the order of registration.
TEST_F(ShipBinding, BuildsItsArraysInOrder) {
    // The rows stand in the order of binding.arrays, so a new array needs its row at the right
    // place and not at the end. One numbered element is enough to make an array, as emptRotList
    // shows. The last number in a name decides the array, which is why shipbase1_List exists
    // beside shipbaseList.
    const std::pair<std::string_view, std::size_t> arrays[] = {
        {"emptRotList", 1},
        {"p5moverSymbol_List", 2},
        {"empbalistaList", 1},
        {"empEfList", 2},
        {"post_atlantisList", 3},
        {"rotatorList", 1},
        {"columnsblue_List", 2},
        {"roofBrokenList", 2},
        {"flore29_List", 1},
        {"Sand_List", 1},
        {"Stone_List", 27},
        {"lvl27_rock_List", 3},
        {"emptship_anList", 1},
        {"level27_flora_List", 14},
        {"level27_staticflora_List", 6},
        {"shipbaseList", 10},
        {"shipboxList", 6},
        {"lanac_List", 10},
        {"shiphouseList", 7},
        {"shipdetailList", 1},
        {"plankList", 2},
        {"shiprope_List", 10},
        {"ropeanim_List", 2},
        {"shipbase1_List", 1},
        {"buildingcolumn_List", 2},
        {"buildingbaseList", 3},
        {"buildingkatList", 4},
        {"buildingstuff_List", 24},
        {"buildingwooddetail_List", 4},
        {"buildingflowerpots_List", 2},
        {"buildingtilesList", 1},
        {"buildingstairs_List", 3},
        {"buildingljestveList", 2},
        {"buildingcatboxList", 1},
        {"weaponholderList", 1},
        {"weaponsList", 1},
        {"buildingbaklja_List", 4},
        {"innerwallsList", 1},
        {"buildingdoor_List", 31},
        {"buildingoutsidestuff_List", 4},
        {"Level27WindowList", 1},
        {"firepotList", 4},
        {"p1frameList", 2},
        {"p1hiderList", 4},
        {"p1tileList", 12},
        {"toiletList", 1},
        {"p2empt_List", 9},
        {"p2tileList", 3},
        {"p2puzzleList", 4},
        {"p2empt_9_List", 1},
        {"p2empt_tileList", 4},
        {"p3PuzzleList", 3},
        {"buttonsRight_List", 1},
        {"buttonsLeft_List", 1},
        {"p4empt_List", 9},
        {"p4_tileList", 2},
        {"p5empt_List", 23},
        {"p5tileList", 1},
        {"p5maze_List", 3},
        {"p6emp_List", 14},
        {"p6frameList", 2},
        {"p6hider_List", 3},
        {"p6light_List", 3},
        {"emppList", 3},
        {"p8wood_List", 5},
        {"p8fish_List", 2},
        {"p8rope_List", 1},
        {"p8ropepuzzle_List", 4},
        {"p7placeitem_List", 2},
        {"p8Scissors_1_List", 2},
        {"p8Scissors_2_List", 2},
        {"p8holder_List", 1},
        {"p8moverList", 3},
        {"balconList", 1},
        {"fenceList", 1},
        {"doorClick_List", 2},
        {"p9empt_List", 8},
        {"p9frameList", 2},
        {"p9foodList", 2},
        {"p9body_List", 8},
        {"p9bodyScale_List", 8},
        {"p9compasitem1_List", 1},
        {"p10arrowList", 2},
        {"p10balistaRotatorList", 2},
        {"barrelpList", 1},
        {"p10itemarrowList", 1},
        {"p10empt_ropeList", 1},
        {"camCatList", 19},
        {"camPostList", 3},
        {"postList", 3},
        {"alien_List", 10},
        {"crabparts_List", 31},
        {"pot1_List", 3},
        {"pot_List", 4},
        {"pot2_List", 3},
        {"pot5_List", 3},
        {"pot6_List", 3},
    };
    // A different number of arrays ends the test here, so the loop can't index past the end of
    // binding.arrays.
    ASSERT_EQ(binding.arrays.size(), std::size(arrays));
    for (std::size_t k = 0; k < std::size(arrays); ++k) {
        EXPECT_EQ(binding.arrays[k].name, arrays[k].first) << k;
        EXPECT_EQ(binding.arrays[k].members.size(), arrays[k].second) << arrays[k].first;
    }

    for (const char* array :
         {"emptRotList",       "empbalistaList", "emptship_anList",   "level27_flora_List",
          "lanac_List",        "plankList",      "ropeanim_List",     "p1hiderList",
          "p1tileList",        "p2tileList",     "p2puzzleList",      "p3PuzzleList",
          "p5maze_List",       "emppList",       "p8ropepuzzle_List", "p8Scissors_1_List",
          "p8Scissors_2_List", "p8moverList",    "doorClick_List",    "p9bodyScale_List",
          "crabparts_List",    "pot1_List",      "pot2_List",         "pot5_List",
          "pot6_List"})
        EXPECT_TRUE(arrayNamed(array).animated) << array;
    // The list above has 25 names, so this total also proves that no other array is animated.
    EXPECT_EQ(std::ranges::count(binding.arrays, true, &Binding::Array::animated), 25);
    // One plain frame and one animated one.
    EXPECT_FALSE(arrayNamed("p1frameList").animated);

    // The turntable's own "rotator" has no number and is left out.
    EXPECT_THAT(membersOf("rotatorList"), ElementsAreArray({"rotator2"}));
    EXPECT_THAT(membersOf("p8holder_List"), ElementsAreArray({"p8holder_2"}));
    EXPECT_THAT(membersOf("p10arrowList"), ElementsAreArray({"p10arrow2", "p10arrow3"}));
    // Missing numbers leave no empty places: empp8 is at index 1 here, and p9food7 is at index 1
    // in p9foodList.
    EXPECT_THAT(membersOf("emppList"), ElementsAreArray({"empp6", "empp8", "empp9"}));
    EXPECT_THAT(membersOf("p9foodList"), ElementsAreArray({"p9food1", "p9food7"}));
    EXPECT_THAT(membersOf("pot_List"), ElementsAreArray({"pot_01", "pot_02", "pot_05", "pot_06"}));
    EXPECT_THAT(membersOf("shipbase1_List"), ElementsAreArray({"shipbase1_2"}));
    // The element p2empt_9 belongs to p2empt_List as its ninth member, while p2empt_9_2 ends in
    // another number and starts an array of its own.
    EXPECT_THAT(membersOf("p2empt_9_List"), ElementsAreArray({"p2empt_9_2"}));
    EXPECT_THAT(membersOf("camPostList"), ElementsAreArray({"camPost1", "camPost2", "camPost3"}));
    EXPECT_THAT(membersOf("postList"), ElementsAreArray({"post1", "post2", "post3"}));
    EXPECT_THAT(
        membersOf("level27_staticflora_List"),
        ElementsAreArray({"level27_staticflora_1", "level27_staticflora_2", "level27_staticflora_3",
                          "level27_staticflora_4", "level27_staticflora_5", "level27_staticflora_6"}));
    const auto shipbase = membersOf("shipbaseList");
    EXPECT_EQ(shipbase.front(), "shipbase1");
    // Sorted as text, shipbase10 would come second; by number it is last.
    EXPECT_EQ(shipbase.back(), "shipbase10");
    const auto cats = membersOf("alien_List");
    // The loop takes its length from the array itself, so the count of 10 in the table above is
    // what makes it reach alien_10.
    for (std::size_t k = 0; k < cats.size(); ++k) EXPECT_EQ(cats[k], "alien_" + std::to_string(k + 1));
    const auto cameras = membersOf("camCatList");
    EXPECT_EQ(cameras[0], "camCat1");
    // Number 2 has no camera, so camCat3 moves up to index 1 and the index is no longer the number
    // less one.
    EXPECT_EQ(cameras[1], "camCat3");
    EXPECT_EQ(cameras.back(), "camCat21");
    const auto stones = membersOf("Stone_List");
    EXPECT_EQ(stones[0], "Stone_01");
    EXPECT_EQ(stones[1], "Stone_03");
    const auto doors = membersOf("buildingdoor_List");
    // Without gaps, index 14 would hold number 15; two lower numbers are unused, so it holds 17.
    // The array ends at 35 with only 31 members.
    EXPECT_EQ(doors[14], "buildingdoor_17");
    EXPECT_EQ(doors.back(), "buildingdoor_35");
    // Number 23 is one of the gaps and must not turn up as a member.
    EXPECT_TRUE(std::ranges::find(doors, "buildingdoor_23") == doors.end());
    const auto crab = membersOf("crabparts_List");
    // The parts are unbroken up to here, with 29 at index 28, although foodFish was registered
    // right after part 28.
    EXPECT_EQ(crab[28], "crabparts_29");
    EXPECT_TRUE(std::ranges::find(crab, "foodFish") == crab.end());
}

}  // namespace
}  // namespace tambrel
