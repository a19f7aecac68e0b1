#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "../started_level.h"

namespace tambrel {
namespace {

class StationRestore : public StartedLevel {
protected:
    StationRestore() : StartedLevel(12) {}

    std::vector<AnimatedElement*> rotators() {
        std::vector<AnimatedElement*> all;
        for (int i = 1; i <= 12; ++i) all.push_back(part("kakRotators_" + std::to_string(i)));
        return all;
    }
};

// A dig hands the shovel back, which snapshots the coal while it is still sinking; a restore keeps no stop,
// so the coal is put to rest at the depth of the digs made.
TEST_F(StationRestore, PutsTheCoalAtTheDepthOfItsDigs) {
    AnimatedElement* coal = part("coal1");
    for (const auto& [digs, depth] : {std::pair{0, 0.0f}, {1, 0.25f}, {2, 0.5f}, {3, 1.0f}}) {
        coal->current = 0;
        coal->playing = true;
        LevelProgressNew snapshot;
        snapshot.coalState = digs;
        level().loadProgress(snapshot);
        EXPECT_EQ(coal->current, depth) << digs;
        EXPECT_FALSE(coal->playing) << digs;
        EXPECT_EQ(saved().coalState, digs);
    }
}

// A count or a pick out of range keeps what the level had; the pick then judged is the one it had.
TEST_F(StationRestore, KeepsItsCountAndPickWhereTheSnapshotGivesThemOutOfRange) {
    LevelProgressNew good;
    good.coalState = 2;
    good.selectedPiece = 7;
    level().loadProgress(good);
    for (const auto& [digs, pick] : {std::pair{-1, -1}, {4, 12}, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}}) {
        LevelProgressNew snapshot;
        snapshot.coalState = digs;
        snapshot.selectedPiece = pick;
        level().loadProgress(snapshot);
        EXPECT_EQ(saved().coalState, 2) << digs;
        EXPECT_EQ(saved().selectedPiece, 7) << pick;
        EXPECT_EQ(part("coal1")->current, 0.5f) << digs;
    }
}

// A snapshot taken while a pick is judged stores the lock and every rotator unusable, and no timer would ever
// free them. The restore judges the pick: a wrong one turns all back, a right one keeps its rotator turned.
TEST_F(StationRestore, JudgesAPickThatTheSnapshotCaughtLocked) {
    const struct {
        int pick;
        bool turnsBack;
    } cases[] = {{3, true}, {11, true}, {0, false}, {6, false}, {7, false}};
    for (const auto& [pick, turnsBack] : cases) {
        for (auto* rotator : rotators()) {
            rotator->usable = false;
            rotator->playing = false;
            rotator->current = 0;
        }
        rotators()[static_cast<std::size_t>(pick)]->current = 1;
        LevelProgressNew snapshot;
        snapshot.lockPuzzle = true;
        snapshot.selectedPiece = pick;
        level().loadProgress(snapshot);

        EXPECT_FALSE(saved().lockPuzzle) << pick;
        for (auto* rotator : rotators()) {
            EXPECT_TRUE(rotator->usable) << pick;
            EXPECT_EQ(rotator->playing && rotator->playSpeed < 0, turnsBack) << pick;
        }
    }
}

// Without the lock nothing is judged: the rotators stay as the snapshot left them.
TEST_F(StationRestore, LeavesAnUnlockedPuzzleAsItWas) {
    rotators()[4]->current = 1;
    LevelProgressNew snapshot;
    snapshot.selectedPiece = 4;
    level().loadProgress(snapshot);
    EXPECT_FALSE(rotators()[4]->playing);
    EXPECT_EQ(rotators()[4]->current, 1);
}

// Whatever the seed, the roof's wheels start on a detent other than their goal, 0, and no symbol tile
// starts on its own slot, so neither puzzle is solved before the player has touched it.
TEST(StationStart, NeverStartsTheRoofOrTheTilesSolved) {
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        dev::Session session{{.levelId = 12, .seed = seed}};
        session.start();
        for (Element* element : session.level().elements) {
            const std::string name(element->untaggedName());
            if (name.starts_with("triRotators_")) {
                const float tenths = element->animated()->current * 10;
                EXPECT_NEAR(tenths, std::round(tenths), 1e-5f) << name << ", seed " << seed;
                EXPECT_GE(tenths, 1) << name << ", seed " << seed;
                EXPECT_LE(tenths, 9) << name << ", seed " << seed;
            }
            if (name.starts_with("swappersLikovi_")) {
                EXPECT_GT(glm::distance(element->position(), session.homeOf(*element)), 0.01f)
                    << name << ", seed " << seed;
            }
        }
    }
}

}  // namespace
}  // namespace tambrel
