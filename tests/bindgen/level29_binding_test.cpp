/*
 * Compares the binding read from LevelBase29.txt with expected ids, animation flags, paths,
 * parents and arrays. The fixture names the list for its base class, adds a test for direct
 * children and holds two long object names that several checks share. Lookups by name give an id,
 * which doubles as the index into the fields and as the value stored in the arrays' members.
 * Parent checks come in two strengths: one accepts any depth, the other just the next level up.
 * The binding is only read, so no test relies on another having run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "level_binding.h"

// The sunken tower's list fixes the ids that its snapshots are read back by, the array positions that its
// script counts on, and the parents that carry the tower's door, the statue, the sliding wall and the roof.
namespace tambrel {
namespace {

using testing::ElementsAreArray;

// Holds what the tower's tests share beyond the base class: the direct-parent check and the names
// of the two waller objects.
class TowerBinding : public LevelBindingTest {
protected:
    TowerBinding() : LevelBindingTest("LevelBase29.txt") {}

    // True only when the parent is the very next level up, whereas isUnder also accepts deeper
    // objects: Cube passes isUnder for boox although goInKey stands between them. It drops the
    // child's last segment and compares the rest with the parent's full path, suffixes included,
    // so a parent with the right name in another place does not match.
    bool isChildOf(std::string_view child, std::string_view parent) const {
        const std::string path = pathOf(child);
        return path.substr(0, path.rfind('/')) == pathOf(parent);
    }

    // Two objects are both called waller, so the short name would not tell them apart. Their bound
    // names spell out the path instead, with slashes turned into underscores and the '#' suffixes
    // left out. The second one's name runs on through the first waller and waller2.
    static constexpr std::string_view FIRST_WALLER =
        "rootObject_buildingBaseEmpty_rotator_level29_floor2_Level29_032_waller";
    static constexpr std::string_view SECOND_WALLER =
        "rootObject_buildingBaseEmpty_rotator_level29_floor2_Level29_032_waller_waller2_waller";
};

TEST_F(TowerBinding, HasItsElementsAtTheirIds) {
    // With 421 fields the last id is 420, which is where Plane is expected below.
    EXPECT_EQ(binding.fields.size(), 421U);
    EXPECT_EQ(std::ranges::count(binding.fields, true, &BindingEntry::animated), 103);
    EXPECT_EQ(binding.arrays.size(), 57U);
    // Registration does not follow the numbers: alien_10 at 144 comes just before alien_3 at 145.
    // The sampled ids reach from the first entry to the last, so an entry added or removed in
    // between shows up in those behind it.
    const std::pair<std::string_view, std::ptrdiff_t> ids[] = {
        {"rootObject", 0},   {"post_atlantis7", 21}, {"itemKey_F", 95}, {"alien_1", 136},
        {"alien_10", 144},   {"alien_3", 145},       {"p8button", 419}, {"Plane", 420},
        {FIRST_WALLER, 375}, {SECOND_WALLER, 378},
    };
    for (const auto& [name, id] : ids) EXPECT_EQ(idOf(name), id) << name;
    // The id goes straight in as an index, so each name here must exist in the list.
    for (const char* name : {"Cube", "bigter", "Level29_020", "Level29_076", "rotator1", "flore29_83",
                             "waller2", "empKey_1", "p8button"})
        EXPECT_TRUE(binding.fields[idOf(name)].animated) << name;
    // Flags are pinned in both directions, because the total of 103 would not notice one object
    // gaining the flag while another loses it.
    for (const char* name : {"p8mover2", "p7mover1", "p7lever1", "tileP1_1", "keyPickup", "p4sawInLevel"})
        EXPECT_FALSE(binding.fields[idOf(name)].animated) << name;
}

// The counts of the outline: 411 objects on the platform, 25 of them directly, and the containers below.
TEST_F(TowerBinding, StandsOnThePlatformAsOutlined) {
    const std::string platform = "rootObject/buildingBaseEmpty/rotator#toggleGI";
    EXPECT_EQ(pathOf("rotator"), platform);
    EXPECT_EQ(pathOf("rotator2"), "rootObject/rotator2#toggleGI");
    EXPECT_TRUE(isChildOf("beamsRoto", "rotator2"));
    // The 421 fields less 411 leave ten entries that do not count as lying under the platform.
    EXPECT_EQ(pathsUnder(platform), 411);
    // Cutting the last segment and asking for an exact match keeps the direct children and drops
    // deeper objects, which is how 411 shrinks to 25.
    EXPECT_EQ(std::ranges::count_if(binding.fields,
                                    [&](const Binding::Field& field) {
                                        return field.path.substr(0, field.path.rfind('/')) == platform;
                                    }),
              25);
    // Rows overlap where one container lies inside another: the first waller's 26 belong to the 84
    // of Level29_032, and the 64 of Level29_020 to the 90 of Level29_065. An object moved out of
    // an inner container can therefore change several rows at once.
    const std::pair<std::string_view, long> containers[] = {
        {"level29_floor2", 378}, {"Level29_016", 107}, {"Level29_014", 40},
        {"Level29_018", 34},     {"Level29_065", 90},  {"Level29_020", 64},
        {"Level29_032", 84},     {FIRST_WALLER, 26},   {"boox", 6},
    };
    for (const auto& [container, count] : containers)
        EXPECT_EQ(pathsUnder(pathOf(container)), count) << container;
    // Each item must be the direct and unsuffixed child of its slot, and the slots lie outside
    // rootObject.
    const std::pair<std::string_view, std::string_view> items[] = {
        {"itemLever", "inventorySlot.000"}, {"itemKey_S", "inventorySlot.001"},
        {"itemKey_F", "inventorySlot.002"}, {"itemVase", "inventorySlot.003"},
        {"itemSwa", "inventorySlot.004"},
    };
    for (const auto& [item, slot] : items)
        EXPECT_EQ(pathOf(item), std::string(slot) + "/" + std::string(item));
    // These lines tie the long names to real places: the first waller hangs in Level29_032, the
    // second directly in waller2. The numbered suffix stays in the path but not in the bound name.
    EXPECT_TRUE(pathOf(FIRST_WALLER).ends_with("/level29_floor2/Level29_032/waller#toggleGI"));
    EXPECT_EQ(pathOf(SECOND_WALLER), pathOf("waller2") + "/waller#toggleGI.002");
    EXPECT_TRUE(pathOf("p3Zoom").ends_with("/p3Zoom#area.001"));
}

// The parents that the script moves, turns or counts on.
TEST_F(TowerBinding, KeepsTheParentsThatTheScriptRelies) {
    // Everything in the tower part moves with it when the tile swap opens it.
    for (const char* part : {"cat6Zoom",        "SmalldoorL",      "bigter",       "r1",       "r2",
                             "alien_5",         "cat11Zoom",       "pot_01",       "P6_frame", "putKey",
                             "p6_key_finished", "p6_key_slider_3", "p6_slider_1",  "camP3",    "p3base",
                             "rotatordoors_2",  "rotator6_1",      "P3sundial",    "p3key1",   "p3_vaseput",
                             "p3Zoom",          "camP3_2",         "p4sawInLevel", "p3itm"})
        EXPECT_TRUE(isUnder(part, "Level29_020")) << part;
    EXPECT_TRUE(isUnder("Level29_020", "Level29_065"));
    // The camera belongs to the part that moves, as the list above demands, but not to the zoom
    // area of the same number. Code that looks for it below p3Zoom would not find it.
    EXPECT_FALSE(isUnder("camP3", "p3Zoom"));
    for (const char* part : {"tileP1_1", "tileP1_4", "p1mover1", "p1Zoom"})
        EXPECT_TRUE(isUnder(part, "Level29_184")) << part;
    EXPECT_TRUE(isChildOf("P1LeverClick", "p1mover1"));

    // The sliding blocks ride on their rails, on the wall that rises for cat 7.
    for (int k = 1; k <= 3; ++k) {
        const std::string number = std::to_string(k);
        // The mover and its click area must both hang directly on the lever of the same number:
        // p7mover2 and p7LeverClick_2 on p7lever2. A crossed pair would still be somewhere under
        // p7_base, so a looser check would let it pass.
        EXPECT_TRUE(isChildOf("p7mover" + number, "p7lever" + number)) << k;
        EXPECT_TRUE(isChildOf("p7LeverClick_" + number, "p7lever" + number)) << k;
    }
    // Levers and points are siblings here, so their local positions are measured from the same
    // parent and can be compared. The first and the last of the six points stand for the rest.
    for (const char* part : {"p7lever1", "p7empt_1", "p7empt_6", "emptp7mover1", "emptp7mover6"})
        EXPECT_TRUE(isChildOf(part, "p7_base")) << part;
    EXPECT_TRUE(isUnder("p7_base", "waller2"));
    EXPECT_TRUE(isUnder("alien_7", "catRiser"));
    // The area must stay outside the first waller, so that a move of the wall does not drag it
    // along.
    EXPECT_FALSE(isUnder("cat7Zoom", FIRST_WALLER));

    // The statue turns with its base, and the trident carries the risers and the lever item.
    for (const char* part : {"rize1", "rize2", "p2_Key", "p2Zoom", "camP2"})
        EXPECT_TRUE(isUnder(part, "trident"));
    for (const char* part : {"rotator1", "Level29_076", "cat8Zoom", "alien_8", "camCat8"})
        EXPECT_TRUE(isUnder(part, "Level29_078")) << part;
    EXPECT_TRUE(isUnder("cat14Zoom", "Level29_072"));

    // The pot hides the key; the roof carries the track, the dice and the button.
    for (const char* part : {"pot10_1", "pot10_4", "empKey_1"})
        EXPECT_TRUE(isChildOf(part, "pot_09")) << part;
    EXPECT_TRUE(isChildOf("keyPickup", "empKey_1"));
    EXPECT_TRUE(isChildOf("keyItemArea", "keyPickup"));
    EXPECT_TRUE(isUnder("pot_09", "p5Zoom"));
    for (const char* part :
         {"p8empt_1", "p8empt_12", "p8mover2", "p8door1", "p8button", "p8dice1", "p8dice4"})
        EXPECT_TRUE(isUnder(part, "roofDoor")) << part;
    for (int k = 1; k <= 4; ++k) {
        const std::string number = std::to_string(k);
        // A click area has to sit on its own die, so that it follows that die when it moves.
        EXPECT_TRUE(isChildOf("p8diceClick" + number, "p8dice" + number)) << k;
    }
    for (int k = 1; k <= 3; ++k) {
        const std::string number = std::to_string(k);
        EXPECT_TRUE(isChildOf("lightBtn_" + number, "doorButtons_" + number)) << k;
        EXPECT_TRUE(isChildOf("camPost" + number, "post" + number)) << k;
        // Unlike the two lines above, the parent has no matching number: the three places share
        // cat2Zoom.
        EXPECT_TRUE(isChildOf("sawPlace_" + number, "cat2Zoom")) << k;
    }
    for (const char* part : {"upok3", "upok4", "goInKey", "Cube"}) EXPECT_TRUE(isUnder(part, "boox")) << part;
    EXPECT_TRUE(isChildOf("Cube", "goInKey"));
    // The lever must be the direct child of its holder, and the holder lies below Level29_025, so
    // the lever is below it as well.
    EXPECT_TRUE(isChildOf("lever2", "emptlevel2"));
    EXPECT_TRUE(isUnder("alien_3", "Level29_025"));
    EXPECT_TRUE(isUnder("emptlevel2", "Level29_025"));
    EXPECT_TRUE(isChildOf("breakTrident", "tridentTip"));
    EXPECT_TRUE(isChildOf("breakColumn", "Level29_043_2"));
    // The numbers are listed because 5 has no entry here, which leaves thirteen cameras, as many
    // as camCatList holds.
    for (int camera : {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14}) {
        const std::string number = std::to_string(camera);
        EXPECT_TRUE(isChildOf("camCat" + number, "cat" + number + "Zoom")) << camera;
    }
}

TEST_F(TowerBinding, OrdersArraysByNumberWhateverTheOrderOfRegistration) {
    const auto cats = membersOf("alien_List");
    ASSERT_EQ(cats.size(), 10U);
    // The numbers run from 1 without a gap, so position k holds cat k + 1. Registration plays no
    // part: alien_10 is registered before alien_3, yet stands at position 9 and alien_3 at 2.
    for (std::size_t k = 0; k < cats.size(); ++k) EXPECT_EQ(cats[k], "alien_" + std::to_string(k + 1));
    EXPECT_THAT(membersOf("tileP1_List"), ElementsAreArray({"tileP1_1", "tileP1_2", "tileP1_3", "tileP1_4"}));
    EXPECT_THAT(membersOf("upokList"), ElementsAreArray({"upok1", "upok2", "upok3", "upok4"}));
    EXPECT_THAT(membersOf("p7empt_List"),
                ElementsAreArray({"p7empt_1", "p7empt_2", "p7empt_3", "p7empt_4", "p7empt_5", "p7empt_6"}));
    EXPECT_THAT(membersOf("p8diceList"), ElementsAreArray({"p8dice1", "p8dice2", "p8dice3", "p8dice4"}));
    EXPECT_THAT(membersOf("baterylight_List"),
                ElementsAreArray(
                    {"baterylight_1", "baterylight_2", "baterylight_3", "baterylight_4", "baterylight_5"}));
    EXPECT_THAT(membersOf("rotator6_List"), ElementsAreArray({"rotator6_1", "rotator6_2", "rotator6_3"}));
    EXPECT_THAT(membersOf("rotatorList"), ElementsAreArray({"rotator1", "rotator2"}));
    // A missing number moves the later members up: without camP4, camP5 stands at position 3.
    // camP3_2 has more text before its closing number and so forms camP3_List by itself.
    EXPECT_THAT(membersOf("camPList"), ElementsAreArray({"camP1", "camP2", "camP3", "camP5", "camP6"}));
    EXPECT_THAT(membersOf("camP3_List"), ElementsAreArray({"camP3_2"}));
    EXPECT_THAT(membersOf("pot_List"), ElementsAreArray({"pot_01", "pot_02", "pot_04", "pot_05", "pot_09"}));
    // The two long waller names end in a letter and stay out, which leaves waller2 as the sole
    // member.
    EXPECT_THAT(membersOf("wallerList"), ElementsAreArray({"waller2"}));

    const auto plants = membersOf("flore29_List");
    ASSERT_EQ(plants.size(), 35U);
    EXPECT_EQ(plants.front(), "flore29_01");
    EXPECT_EQ(plants.back(), "flore29_83");
    const auto tower = membersOf("Level29_List");
    ASSERT_EQ(tower.size(), 90U);
    // With numbers padded to three digits, as in 006 and 203, text order and number order agree,
    // so a plain string comparison will do.
    EXPECT_TRUE(std::ranges::is_sorted(tower));
    EXPECT_EQ(tower.front(), "Level29_006");
    EXPECT_EQ(tower.back(), "Level29_203");
    // The order check accepts equal neighbours, so these counts rule out duplicates. They also
    // show that Level29_043 stays in this array although Level29_043_2 goes to Level29_043_List.
    EXPECT_EQ(std::ranges::count(tower, "Level29_043"), 1);
    EXPECT_EQ(std::ranges::count(tower, "Level29_047"), 1);
    EXPECT_EQ(membersOf("Stone_List").size(), 35U);
    EXPECT_EQ(membersOf("camCatList").size(), 13U);
    EXPECT_EQ(membersOf("level29_flora_List").size(), 17U);
}

// Arrays come in the order of the table, and are animated only when all their members are.
TEST_F(TowerBinding, BuildsItsArraysInOrderAndTypesThem) {
    // The whole sequence of 57 names must match, so an array that moves, splits or vanishes fails
    // the test. Names are case-sensitive: Level29_List and level29_floorList come from different
    // spellings of the same word.
    std::vector<std::string> names;
    for (const auto& array : binding.arrays) names.push_back(array.name);
    EXPECT_THAT(names, ElementsAreArray({"rotatorList",        "level29_floorList",
                                         "upokList",           "emptcolumnList",
                                         "emptlevelList",      "post_atlantisList",
                                         "empEfectList",       "Level29_List",
                                         "wallcrack_List",     "Level29_043_List",
                                         "Level29_rock_List",  "Stone_List",
                                         "alien_List",         "rList",
                                         "baterylight_List",   "flore29_List",
                                         "level29_flora_List", "camCatList",
                                         "camPList",           "camPostList",
                                         "postList",           "pot5_List",
                                         "pot_List",           "pot4_List",
                                         "pot1_List",          "pot2_List",
                                         "leverList",          "followLight_List",
                                         "doorButtons_List",   "lightBtn_List",
                                         "lightButtons_List",  "rotator6_List",
                                         "tileP1_List",        "p1moverList",
                                         "rizeList",           "p3keyList",
                                         "camP3_List",         "rotatordoors_List",
                                         "p4barList",          "sawPlaced_List",
                                         "sawPlace_List",      "pot10_List",
                                         "empKey_List",        "p6_slider_List",
                                         "p6_key_slider_List", "p7leverList",
                                         "p7empt_List",        "p7LeverClick_List",
                                         "wallerList",         "p7moverList",
                                         "emptp7moverList",    "p8empt_List",
                                         "p8moverList",        "p8diceList",
                                         "p8diceholderList",   "p8doorList",
                                         "p8diceClickList"}));
    // The lambda's plain return type drops the reference, so each call hands back a copy of the
    // array. It lasts to the end of the statement, long enough to read the flag. The name must
    // exist, as the search result is dereferenced directly.
    const auto arrayNamed = [&](std::string_view name) {
        return *std::ranges::find(binding.arrays, name, &Binding::Array::name);
    };
    for (const char* array :
         {"upokList", "wallcrack_List", "rList", "pot10_List", "p6_key_slider_List", "wallerList",
          "p8diceList", "p8doorList", "rotator6_List", "level29_flora_List"})
        EXPECT_TRUE(arrayNamed(array).animated) << array;
    // rotatorList shows the rule on mixed members: rotator1 is animated, as the ids test checks,
    // so it must be rotator2 that makes the array plain.
    for (const char* array : {"Level29_List", "flore29_List", "rotatorList", "alien_List", "p7moverList",
                              "p8empt_List", "tileP1_List", "sawPlace_List"})
        EXPECT_FALSE(arrayNamed(array).animated) << array;
    // A number counts only at the end of a name: cat1Zoom and p8button have digits inside but end
    // in letters, so they belong to no array.
    for (const char* name : {"bigter", "Cube", "SmalldoorL", "P3sundial", "cat1Zoom", "p8button", "Plane"})
        EXPECT_TRUE(std::ranges::none_of(binding.arrays, [&](const Binding::Array& array) {
            // Members are stored as field indices, so the name is turned into its id before the
            // search.
            return std::ranges::count(array.members, std::size_t(idOf(name))) > 0;
        })) << name;
}

}  // namespace
}  // namespace tambrel
