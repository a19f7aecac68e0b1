#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "../started_level.h"
#include "levels/west/level16.h"

namespace tambrel {
namespace {

// Element ids of the binding list.
constexpr int ROTATOR_KOKO = 79;
constexpr int CAR = 169;
constexpr int FIRST_CAR_POINT = 157;
constexpr int BUTS_1 = 171;
constexpr int BUTS_2 = 172;

class Level16Test : public StartedLevel {
protected:
    Level16Test() : StartedLevel(16) {}

    Element* element(int id) { return level().elements.at(id); }
};

// A snapshot taken while a timer of the order buttons, the car or the rooster was pending holds the lock that
// the timer would have lifted, and the restored level has no timer.
TEST_F(Level16Test, ARestoreLiftsTheLocksThatTimersWouldHaveLifted) {
    for (const int id : {BUTS_1, BUTS_2, ROTATOR_KOKO}) element(id)->usable = false;
    LevelProgressNew snapshot;
    snapshot.farawayReset = true;
    snapshot.farawayUsed = {1, 4, 6};
    level().loadProgress(snapshot);

    EXPECT_FALSE(saved().farawayReset);
    EXPECT_EQ(saved().farawayUsed, (OptionalList<int>{1, 4, 6}));
    for (const int id : {BUTS_1, BUTS_2, ROTATOR_KOKO}) EXPECT_TRUE(element(id)->usable) << id;
}

// The snapshot shares the list of presses, so it can keep a wrong press that the level has reset since; such
// a list, or one that no press could make, starts the order afresh.
TEST_F(Level16Test, ARestoredListOfPressesIsKeptOnlyWhileItCanStillBecomeTheOrder) {
    const std::vector<std::pair<OptionalList<int>, OptionalList<int>>> cases{
        {{1, 4}, {1, 4}},
        {{1, 4, 6, 10, 7, 11, 13, 0, 2}, {1, 4, 6, 10, 7, 11, 13, 0, 2}},
        {{1, 5}, {}},
        {{4, 1}, {}},
        {{1, 4, 6, 10, 7, 11, 13, 0, 3}, {}},
        {{1, 4, 6, 10, 7, 11, 13, 0, 2, 2}, {}},
        {{1, -1}, {}},
        {{}, {}},
    };
    for (const auto& [stored, kept] : cases) {
        LevelProgressNew snapshot;
        snapshot.farawayUsed = stored;
        level().loadProgress(snapshot);
        EXPECT_EQ(std::vector<int>(saved().farawayUsed), std::vector<int>(kept)) << stored.size();
    }
}

// The car is animated, so the restore poses it by its timeline at the start while its point is another.
TEST_F(Level16Test, ARestoredCarStandsOnItsSavedPoint) {
    for (const int point : {4, 11, 0}) {
        LevelProgressNew snapshot;
        snapshot.currentPoint16 = point;
        snapshot.pathDir = 3;
        level().loadProgress(snapshot);
        EXPECT_EQ(element(CAR)->object()->localPosition(),
                  element(FIRST_CAR_POINT + point)->object()->localPosition())
            << point;
        EXPECT_EQ(saved().currentPoint16, point);
    }
}

// An index or a goal that no play can give keeps the value that the level had.
TEST_F(Level16Test, RestoredValuesOutOfRangeKeepTheValuesBefore) {
    LevelProgressNew good;
    good.currentPoint16 = 5;
    good.pathDir = 2;
    good.kokotIndex = 3;
    good.solutionIndex16 = 1;
    good.rotos1Goal = 0.875f;
    good.rotos2Goal = 0.25f;
    level().loadProgress(good);

    const std::vector<LevelProgressNew> bad = [] {
        std::vector<LevelProgressNew> all(3);
        all[0].currentPoint16 = 12;
        all[0].pathDir = 4;
        all[0].kokotIndex = 6;
        all[0].solutionIndex16 = 4;
        all[0].rotos1Goal = 0.3f;
        all[0].rotos2Goal = 1.125f;
        all[1].currentPoint16 = -1;
        all[1].pathDir = -1;
        all[1].kokotIndex = -1;
        all[1].solutionIndex16 = -1;
        all[1].rotos1Goal = -0.125f;
        all[1].rotos2Goal = 2;
        all[2].currentPoint16 = std::numeric_limits<int>::max();
        all[2].pathDir = std::numeric_limits<int>::min();
        all[2].kokotIndex = std::numeric_limits<int>::min();
        all[2].solutionIndex16 = std::numeric_limits<int>::max();
        all[2].rotos1Goal = std::numeric_limits<float>::quiet_NaN();
        all[2].rotos2Goal = std::numeric_limits<float>::infinity();
        return all;
    }();
    for (std::size_t i = 0; i < bad.size(); ++i) {
        level().loadProgress(bad[i]);
        const LevelProgressNew kept = saved();
        EXPECT_EQ(kept.currentPoint16, 5) << i;
        EXPECT_EQ(kept.pathDir, 2) << i;
        EXPECT_EQ(kept.kokotIndex, 3) << i;
        EXPECT_EQ(kept.solutionIndex16, 1) << i;
        EXPECT_EQ(kept.rotos1Goal, 0.875f) << i;
        EXPECT_EQ(kept.rotos2Goal, 0.25f) << i;
    }
}

// The roof's track leaves one way from the start to the goal, past the dead end of points 2 and 5, and it
// takes links written either way round. A step off an edge never wraps round to the next row.
TEST(Level16Grid, TheTrackLeavesOneWayToTheGoalAndNoStepWrapsRound) {
    std::vector<std::vector<int>> ways;
    std::vector<int> way{0};
    const std::function<void()> walk = [&] {
        if (way.back() == Level16::CAR_GOAL) return ways.push_back(way);
        for (int direction = 0; direction < 4; ++direction) {
            const int next = Level16::stepFrom(way.back(), direction);
            if (next < 0 || !Level16::joined(way.back(), next) || std::ranges::count(way, next) != 0)
                continue;
            way.push_back(next);
            walk();
            way.pop_back();
        }
    };
    walk();
    EXPECT_EQ(ways, (std::vector<std::vector<int>>{{0, 1, 4, 3, 6, 9, 10, 11, 8, 7}}));

    // Right from the right column, up from the top row, left from the left column, down from the bottom row.
    const std::vector<std::pair<int, int>> offTheGrid{{2, 0}, {5, 0}, {11, 0}, {0, 1}, {2, 1},
                                                      {3, 2}, {9, 2}, {0, 2},  {9, 3}, {11, 3}};
    for (const auto& [point, direction] : offTheGrid) {
        EXPECT_EQ(Level16::stepFrom(point, direction), -1) << point << " " << direction;
    }
}

}  // namespace
}  // namespace tambrel
