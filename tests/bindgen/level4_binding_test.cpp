/*
 * Checks the binding built from LevelBase4.txt: first its totals and a sample of ids, then the
 * order of members within chosen arrays. The fixture only names the list; the lookups go through
 * idOf and membersOf. Both tests read the binding without changing it, so either can run alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "level_binding.h"

// The tavern's list fixes the ids that its snapshots are read back by, and the arrays that its script
// indexes.
namespace tambrel {
namespace {

using testing::ElementsAreArray;

class TavernBinding : public LevelBindingTest {
protected:
    TavernBinding() : LevelBindingTest("LevelBase4.txt") {}
};

TEST_F(TavernBinding, HasItsElementsAtTheirIds) {
    EXPECT_EQ(binding.fields.size(), 240U);
    EXPECT_EQ(std::ranges::count(binding.fields, true, &BindingEntry::animated), 82);
    EXPECT_EQ(binding.arrays.size(), 46U);
    // leverMover at 0 and middleXRotator at 239 are the two ends of the 240 fields. With the
    // samples in between, the first one to fail shows roughly where an element was added or
    // removed.
    const std::pair<std::string_view, std::ptrdiff_t> ids[] = {
        {"leverMover", 0},  {"post_germany1", 24}, {"rootObject", 30},      {"alien_1", 69},
        {"itemKey", 91},    {"rotatorBeer", 101},  {"empSnakePath_5", 121}, {"itemLever", 169},
        {"beamsRoto", 183}, {"pot_14", 231},       {"middleXRotator", 239},
    };
    for (const auto& [name, id] : ids) EXPECT_EQ(idOf(name), id) << name;
}

TEST_F(TavernBinding, OrdersArraysByNumberAndLeavesOutTheUnnumbered) {
    EXPECT_THAT(membersOf("empSnakePath_List"),
                ElementsAreArray({"empSnakePath_1", "empSnakePath_2", "empSnakePath_3", "empSnakePath_4",
                                  "empSnakePath_5", "empSnakePath_6", "empSnakePath_7", "empSnakePath_8",
                                  "empSnakePath_9"}));
    EXPECT_THAT(membersOf("swapperBeer_List"),
                ElementsAreArray({"swapperBeer_1", "swapperBeer_2", "swapperBeer_3", "swapperBeer_4",
                                  "swapperBeer_5", "swapperBeer_6"}));
    EXPECT_THAT(membersOf("leaks_List"), ElementsAreArray({"leaks_1", "leaks_2", "leaks_3", "leaks_4",
                                                           "leaks_5", "leaks_6", "leaks_7", "leaks_8"}));
    // Gaps close up: without numbers 03 to 05, pot_06 is at index 2, right after pot_02.
    EXPECT_THAT(membersOf("pot_List"),
                ElementsAreArray({"pot_01", "pot_02", "pot_06", "pot_08", "pot_13", "pot_14"}));
    // An underscore before the number stays in the array's name, as with leaks_1 in leaks_List;
    // these names have none, so rotator2 gives rotatorList. The matcher wants exactly one member,
    // so an unnumbered rotator in the array would fail.
    for (const auto& [array, member] :
         {std::pair{"doorPumperList", "doorPumper2"}, std::pair{"rotatorList", "rotator2"},
          std::pair{"camDoorLockList", "camDoorLock2"}, std::pair{"camRounderList", "camRounder2"},
          std::pair{"rotateClickMeList", "rotateClickMe2"}, std::pair{"shakerClickList", "shakerClick2"}}) {
        EXPECT_THAT(membersOf(array), ElementsAreArray({member})) << array;
    }
}

}  // namespace
}  // namespace tambrel
