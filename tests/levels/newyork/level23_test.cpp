#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

#include "../started_level.h"
#include "levels/newyork/level23_rules.h"

namespace tambrel {
namespace {

using skyscraper::Entry;

class Level23Test : public StartedLevel {
protected:
    Level23Test() : StartedLevel(23) {}

    // A snapshot of a level at rest: no block slides and no tiles trade places.
    static LevelProgressNew atRest() {
        LevelProgressNew snapshot;
        snapshot.likoviUsable = true;
        snapshot.swapperUsable = true;
        return snapshot;
    }

    bool lit(int place, int segment) {
        const std::string name = "letter" + std::to_string(place + 1) + "_" + (segment < 9 ? "0" : "") +
                                 std::to_string(segment + 1);
        return dev::elementNamed(level(), name).visible;
    }
};

// The track point and the panel's slots index nine points and five slots, and the entry is four places of
// keys or gaps; anything else no play could give leaves the level as it was set up.
TEST_F(Level23Test, RestoredValuesThatFitNoBoardKeepTheStartValues) {
    const LevelProgressNew start = saved();
    constexpr int MIN_INT = std::numeric_limits<int>::min();
    constexpr int MAX_INT = std::numeric_limits<int>::max();

    struct Case {
        std::string name;
        int point;
        int first;
        int second;
        OptionalList<int> entry;
    };
    const std::vector<Case> cases{
        {"just past each range", 9, 5, 5, OptionalList<int>{1, 9, 7, 6, 5}},
        {"just below", -1, -1, -1, OptionalList<int>{-2, -1, -1, -1}},
        {"far out", MAX_INT, MIN_INT, MAX_INT, OptionalList<int>{10, -1, -1, -1}},
        {"absent entry", MIN_INT, MAX_INT, MIN_INT, OptionalList<int>{}},
        {"short entry", 9, 5, -1, OptionalList<int>{1, 9}},
    };
    for (const Case& bad : cases) {
        LevelProgressNew snapshot = atRest();
        snapshot.snakeCurrentPoint = bad.point;
        snapshot.swapPuzzleSelected1 = bad.first;
        snapshot.swapPuzzleSelected2 = bad.second;
        snapshot.inputNumber23 = bad.entry;
        level().loadProgress(snapshot);

        const LevelProgressNew kept = saved();
        EXPECT_EQ(kept.snakeCurrentPoint, start.snakeCurrentPoint) << bad.name;
        EXPECT_EQ(kept.swapPuzzleSelected1, start.swapPuzzleSelected1) << bad.name;
        EXPECT_EQ(kept.swapPuzzleSelected2, start.swapPuzzleSelected2) << bad.name;
        EXPECT_EQ(kept.inputNumber23, start.inputNumber23) << bad.name;
    }

    LevelProgressNew good = atRest();
    good.snakeCurrentPoint = 8;
    good.swapPuzzleSelected1 = 4;
    good.swapPuzzleSelected2 = 3;
    good.firstLocked = true;
    good.inputNumber23 = OptionalList<int>{1, 9, -1, -1};
    level().loadProgress(good);

    const LevelProgressNew taken = saved();
    EXPECT_EQ(taken.snakeCurrentPoint, 8);
    EXPECT_EQ(taken.swapPuzzleSelected1, 4);
    EXPECT_EQ(taken.swapPuzzleSelected2, 3);
    EXPECT_TRUE(taken.firstLocked);
    EXPECT_EQ(taken.inputNumber23, good.inputNumber23);
}

// The display's segments are not saved with the entry. A part entry is drawn again from it; a whole one had
// been typed after the last take and was about to be judged, so the keypad starts empty.
TEST_F(Level23Test, ARestoredEntryIsDrawnOrClearedWhenWhole) {
    LevelProgressNew part = atRest();
    part.inputNumber23 = OptionalList<int>{1, 9, -1, -1};
    level().loadProgress(part);
    for (int segment = 0; segment < skyscraper::DIGIT_SEGMENTS; ++segment) {
        EXPECT_EQ(lit(0, segment), skyscraper::segmentLit(1, segment)) << segment;
        EXPECT_EQ(lit(1, segment), skyscraper::segmentLit(9, segment)) << segment;
        EXPECT_FALSE(lit(2, segment)) << segment;
        EXPECT_FALSE(lit(3, segment)) << segment;
    }

    LevelProgressNew whole = atRest();
    whole.inputNumber23 = OptionalList<int>{1, 9, 7, 6};
    level().loadProgress(whole);
    EXPECT_EQ(saved().inputNumber23, OptionalList<int>(skyscraper::EMPTY_ENTRY));
    for (int place = 0; place < skyscraper::CODE_LENGTH; ++place) {
        for (int segment = 0; segment < skyscraper::DIGIT_SEGMENTS; ++segment)
            EXPECT_FALSE(lit(place, segment)) << place << " " << segment;
    }
}

// A block or a panel swap taken on its way leaves its board ready for the next move.
TEST_F(Level23Test, ARestoreInTheMiddleOfAMoveFreesItsBoard) {
    LevelProgressNew sliding = atRest();
    sliding.likoviUsable = false;
    sliding.swapperUsable = false;
    sliding.firstLocked = true;
    level().loadProgress(sliding);

    const LevelProgressNew after = saved();
    EXPECT_TRUE(after.likoviUsable);
    EXPECT_TRUE(after.swapperUsable);
    EXPECT_FALSE(after.firstLocked);
}

// A hint gives its items back, and so saves, too late to catch the block's 0.2 s slide or the panel's 0.8 s
// swap; each board is posed here as the element records would leave it, caught on the last move of its
// solution.
TEST_F(Level23Test, ABoardSavedOnItsWayIsBroughtToRestAndJudged) {
    const std::array goals{std::pair{"sliders_1", "empPath_1"},  std::pair{"sliders_2", "empPath_2"},
                           std::pair{"sliders_3", "empPath_4"},  std::pair{"sliders_4", "empPath_10"},
                           std::pair{"sliders_5", "empPath_11"}, std::pair{"sliders_6", "empPath_13"}};
    for (const auto& [block, point] : goals)
        element(block)->object()->setPosition(element(point)->position());
    // Two fifths of the way from its goal toward the free point beside it.
    const Vec3 goal = element("empPath_1")->position();
    const Vec3 beside = element("empPath_3")->position();
    element("sliders_1")->object()->setPosition(goal + 0.4f * (beside - goal));

    // The panel in order but for tiles 1 and 2, lifted as they cross.
    Element* tiles[skyscraper::PANEL_SLOTS];
    Vec3 slots[skyscraper::PANEL_SLOTS];
    for (int tile = 0; tile < skyscraper::PANEL_SLOTS; ++tile) {
        tiles[tile] = element("swapersScarps_" + std::to_string(tile + 1));
        slots[tile] = tiles[tile]->position();
    }
    // The scene starts with tiles 1 and 4 and tiles 3 and 5 exchanged.
    std::swap(slots[0], slots[3]);
    std::swap(slots[2], slots[4]);
    for (int tile = 0; tile < skyscraper::PANEL_SLOTS; ++tile)
        tiles[tile]->object()->setPosition(slots[tile]);
    tiles[0]->object()->setPosition(0.6f * slots[0] + 0.4f * slots[1] + tiles[0]->object()->up() * 0.03f);
    tiles[1]->object()->setPosition(0.4f * slots[0] + 0.6f * slots[1] + tiles[1]->object()->up() * 0.05f);

    LevelProgressNew caught = atRest();
    caught.likoviUsable = false;
    caught.likoviMoveMade = true;
    caught.swapperUsable = false;
    caught.firstLocked = true;
    caught.swapPuzzleSelected1 = 0;
    caught.swapPuzzleSelected2 = 1;
    level().loadProgress(caught);

    EXPECT_LT(glm::distance(element("sliders_1")->position(), goal), 1e-4f);
    EXPECT_TRUE(element("alien_3")->usable);
    EXPECT_TRUE(saved().likoviUsable);
    for (int tile = 0; tile < skyscraper::PANEL_SLOTS; ++tile)
        EXPECT_LT(glm::distance(tiles[tile]->position(), slots[tile]), 1e-4f) << tile;
    EXPECT_TRUE(element("alien_6")->usable);
    EXPECT_TRUE(part("bars")->playing);
}

}  // namespace
}  // namespace tambrel
