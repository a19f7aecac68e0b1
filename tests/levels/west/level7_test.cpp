#include <gtest/gtest.h>

#include <climits>

#include "dev/session.h"

namespace tambrel {
namespace {

struct RoofAndCode {
    std::vector<int> selectedNumbers;
    int currentHint = 0;
    int prevHint = 0;
    int hintIndex = 0;

    bool operator==(const RoofAndCode&) const = default;
};

RoofAndCode savedBy(Level& level) {
    LevelProgressNew snapshot;
    level.saveProgress(snapshot);
    return {snapshot.selectedNumbers, snapshot.currentHint, snapshot.prevHint, snapshot.hintIndex};
}

LevelProgressNew snapshotOf(const RoofAndCode& fields) {
    LevelProgressNew snapshot;
    snapshot.selectedNumbers = fields.selectedNumbers;
    snapshot.currentHint = fields.currentHint;
    snapshot.prevHint = fields.prevHint;
    snapshot.hintIndex = fields.hintIndex;
    return snapshot;
}

// The code's presses index the eight buttons and the roof's hints its four holders, so a restore keeps each
// value that a damaged snapshot gives out of range at the value it had, and takes the others.
TEST(Level7Test, ARestoredValueOutOfRangeKeepsTheValueBefore) {
    dev::Session session{{.levelId = 7}};
    session.start();
    Level& level = session.level();
    EXPECT_EQ(savedBy(level), (RoofAndCode{{}, -1, -1, 0}));

    const RoofAndCode good{{2, 5, 0}, 3, 3, 2};
    level.loadProgress(snapshotOf(good));
    EXPECT_EQ(savedBy(level), good);

    const RoofAndCode other{{7}, -1, 1, 5};
    const std::vector<std::pair<RoofAndCode, RoofAndCode>> damaged{
        {{{2, 8}, -1, 1, 5}, {{2, 5, 0}, -1, 1, 5}},
        {{{-1}, -1, 1, 5}, {{2, 5, 0}, -1, 1, 5}},
        {{{7}, 4, 1, 5}, {{7}, 3, 1, 5}},
        {{{7}, -2, 1, 5}, {{7}, 3, 1, 5}},
        {{{7}, INT_MAX, 1, 5}, {{7}, 3, 1, 5}},
        {{{7}, -1, INT_MAX, 5}, {{7}, -1, 3, 5}},
        {{{7}, -1, 4, 5}, {{7}, -1, 3, 5}},
        {{{7}, -1, 1, 6}, {{7}, -1, 1, 2}},
        {{{7}, -1, 1, -1}, {{7}, -1, 1, 2}},
    };
    for (const auto& [stored, restored] : damaged) {
        level.loadProgress(snapshotOf(good));
        level.loadProgress(snapshotOf(stored));
        EXPECT_EQ(savedBy(level), restored)
            << stored.currentHint << ", " << stored.prevHint << ", " << stored.hintIndex;
    }
    // A snapshot without the list at all keeps the presses too.
    LevelProgressNew absent = snapshotOf(other);
    absent.selectedNumbers = OptionalList<int>();
    level.loadProgress(snapshotOf(good));
    level.loadProgress(absent);
    EXPECT_EQ(savedBy(level), (RoofAndCode{{2, 5, 0}, -1, 1, 5}));

    level.loadProgress(snapshotOf(other));
    EXPECT_EQ(savedBy(level), other);
}

// A snapshot restores its elements by id, so the scene must bind every object at its place in the list.
TEST(Level7Test, BindsEachObjectAtItsId) {
    dev::Session session{{.levelId = 7}};
    session.start();
    const Level& level = session.level();
    ASSERT_EQ(level.elements.size(), 263U);
    EXPECT_EQ(std::ranges::count_if(level.elements, [](Element* element) { return element->animated(); }),
              129);
    const std::pair<std::string_view, int> ids[] = {
        {"beamsRoto", 0},     {"rootObject", 4},     {"alien_1", 51},     {"coders_3", 62},
        {"snakeSlider", 119}, {"topButtons_1", 127}, {"post_west1", 196}, {"wiki3", 262},
    };
    for (const auto& [name, id] : ids) EXPECT_EQ(level.elements[id]->untaggedName(), name) << id;
}

}  // namespace
}  // namespace tambrel
