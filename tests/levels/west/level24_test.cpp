#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "../started_level.h"

namespace tambrel {
namespace {

class Level24Test : public StartedLevel {
protected:
    Level24Test() : StartedLevel(24) {}
};

// The snapshot's cabin, dial detents, rotor detent and light grid index the lift's cabins, the dial's eight
// detents, the cage rotor's four and the lights' four by three; a value no play could give, or a grid that is
// absent or of another shape, leaves the level as it was set up.
TEST_F(Level24Test, RestoredValuesThatFitNoBoardKeepTheStartValues) {
    const LevelProgressNew start = saved();
    constexpr int MIN_INT = std::numeric_limits<int>::min();
    constexpr int MAX_INT = std::numeric_limits<int>::max();

    struct Case {
        std::string name;
        int cabin;
        int dialDetent;
        int dialDetentBefore;
        int rotorDetent;
        OptionalGrid<bool> lights;
    };
    const std::vector<Case> cases{
        {"just past each range", 3, 8, 8, 4, OptionalGrid<bool>(3, 4, std::vector<bool>(12, true))},
        {"just below", -2, -1, -1, -1, OptionalGrid<bool>(4, 2, std::vector<bool>(8, true))},
        {"far out", MAX_INT, MIN_INT, MAX_INT, MIN_INT,
         OptionalGrid<bool>(4, 4, std::vector<bool>(16, true))},
        {"absent grid", MIN_INT, MAX_INT, MIN_INT, MAX_INT, OptionalGrid<bool>{}},
    };
    for (const Case& bad : cases) {
        LevelProgressNew snapshot;
        snapshot.currentLiftUp = bad.cabin;
        snapshot.prevFrameHotspot = bad.dialDetent;
        snapshot.prevHotspot = bad.dialDetentBefore;
        snapshot.prevRotatorHotspot = bad.rotorDetent;
        snapshot.buttonsStates = bad.lights;
        level().loadProgress(snapshot);

        const LevelProgressNew kept = saved();
        EXPECT_EQ(kept.currentLiftUp, start.currentLiftUp) << bad.name;
        EXPECT_EQ(kept.prevFrameHotspot, start.prevFrameHotspot) << bad.name;
        EXPECT_EQ(kept.prevHotspot, start.prevHotspot) << bad.name;
        EXPECT_EQ(kept.prevRotatorHotspot, start.prevRotatorHotspot) << bad.name;
        EXPECT_EQ(kept.buttonsStates, start.buttonsStates) << bad.name;
    }

    // The last value of each range, and a grid of the right shape, are taken as they come.
    LevelProgressNew good;
    good.currentLiftUp = 2;
    good.prevFrameHotspot = 7;
    good.prevHotspot = 7;
    good.prevRotatorHotspot = 3;
    std::vector<bool> lights(12, false);
    lights[1] = lights[11] = true;
    good.buttonsStates = OptionalGrid<bool>(4, 3, lights);
    level().loadProgress(good);

    const LevelProgressNew taken = saved();
    EXPECT_EQ(taken.currentLiftUp, 2);
    EXPECT_EQ(taken.prevFrameHotspot, 7);
    EXPECT_EQ(taken.prevHotspot, 7);
    EXPECT_EQ(taken.prevRotatorHotspot, 3);
    EXPECT_EQ(taken.buttonsStates, good.buttonsStates);
}

}  // namespace
}  // namespace tambrel
