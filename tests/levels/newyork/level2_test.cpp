#include <gtest/gtest.h>

#include <climits>

#include "../started_level.h"

namespace tambrel {
namespace {

class StreetBlockRestore : public StartedLevel {
protected:
    StreetBlockRestore() : StartedLevel(2) {}

    std::vector<AnimatedElement*> cards() {
        std::vector<AnimatedElement*> all;
        for (int i = 1; i <= 6; ++i) all.push_back(part("memory_" + std::to_string(i)));
        return all;
    }
};

// A snapshot holds the cards that are face up, but not which are matched, and its selections may be of an
// attempt that was still turning. The pairs that show both cards stay found; every other card goes down,
// usable, with no attempt open, so that the board can still be reset and solved.
TEST_F(StreetBlockRestore, KeepsTheFoundPairsOfARestoredMemoryBoard) {
    for (auto* card : cards()) card->usable = false;
    LevelProgressNew snapshot;
    snapshot.memoryState = {true, true, true, false, true, true};
    snapshot.memorySelected1 = 2;
    snapshot.memorySelected2 = 3;
    level().loadProgress(snapshot);

    const auto restored = saved();
    EXPECT_EQ(restored.memoryState, (OptionalList<bool>{true, true, false, false, true, true}));
    EXPECT_EQ(restored.memorySelected1, -1);
    EXPECT_EQ(restored.memorySelected2, -1);
    const bool usable[] = {false, false, true, true, false, false};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(cards()[i]->usable, usable[i]) << i;

    // Turned up, the last pair opens the board's door.
    snapshot.memoryState = {true, true, true, true, true, true};
    level().loadProgress(snapshot);
    session.wait(0.6f);
    session.wait(0.1f);
    EXPECT_TRUE(part("doorSlider")->playing || part("doorSlider")->current > 0);
}

// Selections out of range and boards of the wrong size keep what the level had.
TEST_F(StreetBlockRestore, KeepsItsOwnStateWhereTheSnapshotIsOutOfRange) {
    LevelProgressNew good;
    good.trafficLightA = {true, false, true};
    good.copyBoardState = {false, true, true, false, true, false};
    level().loadProgress(good);
    for (const auto& [selection, size] : {std::pair{6, 2}, {-2, 7}, {INT_MIN, 0}, {INT_MAX, 4}}) {
        LevelProgressNew bad;
        bad.memorySelected1 = bad.memorySelected2 = selection;
        bad.trafficLightA = OptionalList<bool>(std::vector<bool>(static_cast<std::size_t>(size), false));
        bad.copyBoardState = OptionalList<bool>(std::vector<bool>(static_cast<std::size_t>(size), false));
        level().loadProgress(bad);
        const auto kept = saved();
        EXPECT_EQ(kept.memorySelected1, -1) << selection;
        EXPECT_EQ(kept.memorySelected2, -1) << selection;
        EXPECT_EQ(kept.trafficLightA, good.trafficLightA) << size;
        EXPECT_EQ(kept.copyBoardState, good.copyBoardState) << size;
    }
}

// Once the lights are set, the turntable goes on to its doors from wherever a finger or a restore left it.
TEST_F(StreetBlockRestore, TurnsTheSetLightOnToItsDoors) {
    for (const float stop : {0.25f, 0.75f, 0.0f, 0.4f}) {
        AnimatedElement* rotator = part("semaforRotator");
        rotator->playing = false;
        rotator->current = stop;
        LevelProgressNew snapshot;
        snapshot.trafficLightA = {true, false, true};
        snapshot.trafficLightB = {true, true, false};
        snapshot.trafficLightC = {false, false, true};
        snapshot.semaforComplete = true;
        level().loadProgress(snapshot);
        session.wait(3);
        EXPECT_EQ(rotator->current, 0.5f) << stop;
    }
    session.wait(2);
    EXPECT_TRUE(element("alien_3")->usable);
}

// A snapshot after the two track pieces were swapped into place holds them unusable; the rebuilt swapper
// counts as solved again, so the slider's way runs on to the board's end.
TEST_F(StreetBlockRestore, CarriesASolvedSnakeSwapperAcrossARestore) {
    element("snakeSwapper_1")->usable = false;
    element("snakeSwapper_2")->usable = false;
    level().loadProgress(LevelProgressNew{});
    session.step();
    Level::setPosition(element("snakeSlider"), element("empSnake_8")->position());
    session.wait(0.2f);
    EXPECT_TRUE(part("snakeHolder")->playing || part("snakeHolder")->current > 0);
}

// A snapshot keeps no lift, so a track piece that it caught standing out toward the view is put back on its
// slot, where it can still be chosen for a swap.
TEST_F(StreetBlockRestore, PutsALiftedTrackPieceBackOnItsSlot) {
    Element* piece = element("snakeSwapper_1");
    const Vec3 slot = piece->position();
    const Vec3 towardView = glm::normalize(element("camBankWindow")->position() - slot);
    Level::setPosition(piece, slot + towardView * 0.025f);
    level().bringPuzzlesToRest();
    level().loadProgress(LevelProgressNew{});
    EXPECT_LT(glm::distance(piece->position(), slot), 1e-5f);
    EXPECT_TRUE(piece->usable);
}

// Before it is solved, the end of the way is out of the slider's reach.
TEST_F(StreetBlockRestore, LeavesAnUnsolvedSnakeBoardShort) {
    level().loadProgress(LevelProgressNew{});
    Level::setPosition(element("snakeSlider"), element("empSnake_8")->position());
    session.wait(0.2f);
    EXPECT_EQ(part("snakeHolder")->current, 0);
    EXPECT_FALSE(part("snakeHolder")->playing);
}

}  // namespace
}  // namespace tambrel
