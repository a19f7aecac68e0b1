#include <gtest/gtest.h>

#include <array>
#include <string>

#include "../started_level.h"
#include "levels/tokyo/level19_rules.h"

// What a restore of the tram district cannot take from its element records, and its bridge in AR mode.
namespace tambrel {
namespace {

class TramDistrict : public StartedLevel {
protected:
    TramDistrict() : StartedLevel(19) {}

    bool lit(int place, int segment) {
        return element("letter" + std::to_string(place + 1) + "_" + std::to_string(segment + 1))->visible;
    }

    Element* pipe(int number) { return element("pipes_" + std::to_string(number)); }
    Element* cell(int number) { return element("tonacKlikovi_" + std::to_string(number)); }
    Object* drawer() { return cell(9)->object()->parent(); }

    /// A take saves the game, which then continues from the files.
    void saveAndReopen() {
        ASSERT_TRUE(level().takeItem(element("triPickup"), element("itemTri")));
        session.reopen();
    }
};

// The drawer's carrier is no element, so a piece in it is recorded with no parent and drawer-local
// coordinates; it comes back in the drawer, on its cell, and goes with the drawer.
TEST_F(TramDistrict, KeepsRestoredDrawerPiecesInTheDrawer) {
    // Piece 6 leaves cell 10 for the free cell 4, and piece 7 takes cell 10 with the drawer half out.
    pipe(6)->object()->setParent(cell(4)->object()->parent());
    pipe(6)->object()->setPosition(cell(4)->position());
    pipe(7)->object()->setParent(drawer());
    pipe(7)->object()->setPosition(cell(10)->position());
    part("rightUper")->current = 0.5f;
    session.wait(0.1f);
    pipe(7)->object()->setPosition(cell(10)->position());
    saveAndReopen();
    session.wait(0.1f);

    for (const auto& [piece, on] : {std::pair{4, 9}, {7, 10}}) {
        EXPECT_EQ(pipe(piece)->object()->parent(), drawer()) << piece;
        EXPECT_LT(glm::distance(pipe(piece)->position(), cell(on)->position()), 1e-4f) << piece;
    }
    EXPECT_EQ(pipe(6)->object()->parent(), cell(1)->object()->parent());
    EXPECT_LT(glm::distance(pipe(6)->position(), cell(4)->position()), 1e-4f);
}

// A game saved while a piece slides stores the board as busy; it is freed on load, and the piece goes onto
// the nearest free cell with that cell's carrier.
TEST_F(TramDistrict, FreesABoardSavedWhileAPieceSlides) {
    // Piece 3 caught a third of its way from cell 3 to the free cell 4.
    const Vec3 from = cell(3)->position();
    const Vec3 to = cell(4)->position();
    pipe(3)->object()->setPosition(from + (to - from) * 0.65f);
    LevelProgressNew snapshot = level().storePlayerSaveTemp();
    snapshot.boardUsable19 = false;
    level().loadProgress(snapshot);

    EXPECT_TRUE(saved().boardUsable19);
    EXPECT_LT(glm::distance(pipe(3)->position(), to), 1e-4f);
    EXPECT_EQ(pipe(3)->object()->parent(), cell(4)->object()->parent());
    for (const auto& [piece, on] : {std::pair{1, 1}, {2, 2}, {4, 9}, {5, 8}, {6, 10}, {7, 7}})
        EXPECT_LT(glm::distance(pipe(piece)->position(), cell(on)->position()), 1e-4f) << piece;
}

// The display is drawn again from the restored entry; a whole entry, which typing never leaves, clears it.
TEST_F(TramDistrict, DrawsARestoredEntryAndClearsAWholeOne) {
    LevelProgressNew part;
    part.inputNumber19 = OptionalList<int>{9, 6, -1, -1};
    level().loadProgress(part);
    for (int segment = 0; segment < tramDistrict::DIGIT_SEGMENTS; ++segment) {
        EXPECT_EQ(lit(0, segment), tramDistrict::segmentLit(9, segment)) << segment;
        EXPECT_EQ(lit(1, segment), tramDistrict::segmentLit(6, segment)) << segment;
        EXPECT_FALSE(lit(2, segment)) << segment;
        EXPECT_FALSE(lit(3, segment)) << segment;
    }

    LevelProgressNew whole;
    whole.inputNumber19 = OptionalList<int>{9, 6, 9, 2};
    level().loadProgress(whole);
    EXPECT_EQ(saved().inputNumber19, OptionalList<int>(tramDistrict::EMPTY_ENTRY));
    for (int place = 0; place < tramDistrict::CODE_LENGTH; ++place) {
        for (int segment = 0; segment < tramDistrict::DIGIT_SEGMENTS; ++segment)
            EXPECT_FALSE(lit(place, segment)) << place << " " << segment;
    }
}

// Saved values that no play could give keep what the level was set up with.
TEST_F(TramDistrict, KeepsTheStartValuesForSavedValuesThatNoPlayCouldGive) {
    const LevelProgressNew start = saved();
    struct Case {
        std::string name;
        OptionalList<int> entry;
        OptionalList<int> bridgers;
        int bridger;
        std::array<int, tramDistrict::VEND_GROUPS> vend;
    };
    const Case cases[] = {
        {"absent", {}, {}, -1, {-1, -1, -1}},
        {"short", OptionalList<int>{9, 6}, OptionalList<int>{1, 2, 3}, 8, {3, 0, 2}},
        {"out of range",
         OptionalList<int>{11, -1, -1, -1},
         OptionalList<int>{1, 2, 3, 4, 1, 2, 3, 5},
         -2,
         {3, 6, 9}},
        {"gap first",
         OptionalList<int>{-1, 6, -1, -1},
         OptionalList<int>{0, 1, 1, 1, 1, 1, 1, 1},
         9,
         {-2, 2, 5}},
    };
    for (const Case& bad : cases) {
        LevelProgressNew snapshot = start;
        snapshot.inputNumber19 = bad.entry;
        snapshot.bridgersState = bad.bridgers;
        snapshot.selectedBridger = bad.bridger;
        snapshot.vendMachineState1 = bad.vend[0];
        snapshot.vendMachineState2 = bad.vend[1];
        snapshot.vendMachineState3 = bad.vend[2];
        level().loadProgress(snapshot);

        const LevelProgressNew kept = saved();
        EXPECT_EQ(kept.inputNumber19, start.inputNumber19) << bad.name;
        EXPECT_EQ(kept.bridgersState, start.bridgersState) << bad.name;
        EXPECT_EQ(kept.selectedBridger, start.selectedBridger) << bad.name;
        EXPECT_EQ(kept.vendMachineState1, start.vendMachineState1) << bad.name;
        EXPECT_EQ(kept.vendMachineState2, start.vendMachineState2) << bad.name;
        EXPECT_EQ(kept.vendMachineState3, start.vendMachineState3) << bad.name;
    }

    LevelProgressNew good = start;
    good.inputNumber19 = OptionalList<int>{9, -1, -1, -1};
    good.bridgersState = OptionalList<int>{4, 2, 1, 3, 4, 2, 1, 4};
    good.selectedBridger = 3;
    good.vendMachineState1 = 0;
    good.vendMachineState2 = -1;
    good.vendMachineState3 = 7;
    level().loadProgress(good);
    const LevelProgressNew taken = saved();
    EXPECT_EQ(taken.inputNumber19, good.inputNumber19);
    EXPECT_EQ(taken.bridgersState, good.bridgersState);
    EXPECT_EQ(taken.selectedBridger, 3);
    EXPECT_EQ(taken.vendMachineState1, 0);
    EXPECT_EQ(taken.vendMachineState2, -1);
    EXPECT_EQ(taken.vendMachineState3, 7);
}

// AR mode has no views, so the bridge's pieces are played without one; in the game they need their view.
TEST_F(TramDistrict, PlaysTheBridgeInArModeWithoutItsView) {
    LevelProgressNew upright = saved();
    upright.bridgersState = OptionalList<int>{4, 2, 4, 4, 4, 2, 4, 4};
    for (const GameMode mode : {GameMode::Normal, GameMode::AR}) {
        SCOPED_TRACE(mode == GameMode::AR ? "AR" : "normal");
        session.start();
        level().save->settings.gameMode = mode;
        level().loadProgress(upright);
        level().processEvent();
        EXPECT_EQ(element("cat17Zoom")->usable, mode == GameMode::AR);
        session.wait(1);
        EXPECT_EQ(part("bridge")->current > 0, mode == GameMode::AR);
    }
    level().save->settings.gameMode = GameMode::Normal;
}

}  // namespace
}  // namespace tambrel
