#include <gtest/gtest.h>

#include <climits>

#include "../started_level.h"

namespace tambrel {
namespace {

class SiteRestore : public StartedLevel {
protected:
    SiteRestore() : StartedLevel(3) {}
};

// A take within 1.7 s of the maze's goal catches some lamps still off, and no timer comes back to light them:
// without the last one the crane would never move. The restore lights all five.
TEST_F(SiteRestore, LightsEveryLampOfABoxThatTheSnapshotCaughtLightingUp) {
    for (int lit = 1; lit <= 5; ++lit) {
        for (int i = 1; i <= 5; ++i) {
            element("offlineGlowers_" + std::to_string(i))->visible = i > lit;
            element("onlineGlowers_" + std::to_string(i))->visible = i <= lit;
        }
        level().loadProgress(saved());
        for (int i = 1; i <= 5; ++i) {
            EXPECT_FALSE(element("offlineGlowers_" + std::to_string(i))->visible) << lit;
            EXPECT_TRUE(element("onlineGlowers_" + std::to_string(i))->visible) << lit;
        }
    }
}

// An unsolved box stays dark.
TEST_F(SiteRestore, LeavesADarkBoxDark) {
    level().loadProgress(saved());
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(element("offlineGlowers_" + std::to_string(i))->visible);
        EXPECT_FALSE(element("onlineGlowers_" + std::to_string(i))->visible);
    }
}

// The wrench's first nut is saved unusable at its start when the wrench comes back in the same call; the
// restore turns it on, and leaves alone a nut that the wrench has not touched or that is already off.
TEST_F(SiteRestore, TurnsOnANutThatTheWrenchHadStarted) {
    const struct {
        bool usable;
        float current;
        bool turns;
    } cases[] = {{false, 0, true}, {false, 0.4f, true}, {true, 0, false}, {false, 1, false}};
    for (const auto& [usable, current, turns] : cases) {
        AnimatedElement* nut = part("useWrench_2");
        nut->usable = usable;
        nut->current = current;
        nut->playing = false;
        level().loadProgress(saved());
        EXPECT_EQ(nut->playing, turns) << usable << " " << current;
        if (turns) {
            EXPECT_EQ(nut->stopTarget, 1) << current;
        }
    }
}

// A maze point out of range keeps the one that the level had.
TEST_F(SiteRestore, KeepsItsMazePointWhereTheSnapshotGivesOneOutOfRange) {
    LevelProgressNew good = saved();
    good.currentPoint = 9;
    level().loadProgress(good);
    for (int point : {-1, 16, INT_MIN, INT_MAX}) {
        LevelProgressNew snapshot = saved();
        snapshot.currentPoint = point;
        level().loadProgress(snapshot);
        EXPECT_EQ(saved().currentPoint, 9) << point;
    }
}

// Whatever the restore finds, the three sliders go back onto the disc: slider 1 on point 3, 2 on 2, 3 on 1.
TEST_F(SiteRestore, PutsTheSlidersBackOnTheDisc) {
    for (int i = 1; i <= 3; ++i)
        element("smallSliders_" + std::to_string(i))->object()->setPosition(Vec3{1, 1, 1});
    level().loadProgress(saved());
    for (const auto& [slider, point] : {std::pair{"smallSliders_1", "empPathDoor_3"},
                                        {"smallSliders_2", "empPathDoor_2"},
                                        {"smallSliders_3", "empPathDoor_1"}}) {
        EXPECT_LT(glm::distance(element(slider)->position(), element(point)->position()), 1e-5f) << slider;
    }
}

}  // namespace
}  // namespace tambrel
