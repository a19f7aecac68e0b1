#include <gtest/gtest.h>

#include "dev/session.h"

namespace tambrel {
namespace {

// The arm of each slider of the drum's crossing indexes the crossing's four arms, so a restore keeps an arm
// that a damaged snapshot gives out of range at the value it had.
TEST(Level4Test, ARestoredArmOutOfRangeKeepsTheArmBefore) {
    dev::Session session{{.levelId = 4}};
    session.start();
    Level& level = session.level();
    const auto armsOf = [&] {
        LevelProgressNew snapshot;
        level.saveProgress(snapshot);
        return std::pair{snapshot.sliderX1Path, snapshot.sliderX2Path};
    };
    EXPECT_EQ(armsOf(), (std::pair{0, 2}));

    LevelProgressNew good;
    good.sliderX1Path = 3;
    good.sliderX2Path = 1;
    level.loadProgress(good);
    EXPECT_EQ(armsOf(), (std::pair{3, 1}));

    for (const auto& [first, second] : {std::pair{4, -1}, std::pair{-2147483647 - 1, 2147483647}}) {
        LevelProgressNew bad;
        bad.sliderX1Path = first;
        bad.sliderX2Path = second;
        level.loadProgress(bad);
        EXPECT_EQ(armsOf(), (std::pair{3, 1})) << first << ", " << second;
    }
}

}  // namespace
}  // namespace tambrel
