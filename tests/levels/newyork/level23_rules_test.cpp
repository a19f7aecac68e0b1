/*
 * Checks the pure rules of three puzzles with plain values, so no level has to be started. The
 * panel test drives one selection through moves and confirms, where each call builds on the state
 * the last one left. The eagle and snake tests pass positions or points in and compare the answer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "levels/newyork/level23_rules.h"

namespace tambrel::skyscraper {
namespace {

TEST(Level23RulesTest, ThePanelSelectionStaysOnThePanelAndProposesANeighbour) {
    PanelSelection selection;
    selection.move(-1);
    EXPECT_EQ(selection.first, 0);
    // Six steps are more than the five slots need, so the last ones must stop at the end without
    // wrapping.
    for (int step = 0; step < 6; ++step) selection.move(1);
    EXPECT_EQ(selection.first, PANEL_SLOTS - 1);

    // The first confirm only locks `first` and returns false; from then on `move` shifts `second`,
    // here from 3 to 2.
    EXPECT_FALSE(selection.confirm());
    EXPECT_TRUE(selection.locked);
    EXPECT_EQ(selection.second, 3);
    selection.move(-1);
    EXPECT_EQ(selection.first, 4);
    EXPECT_EQ(selection.second, 2);
    EXPECT_TRUE(selection.confirm());

    // The last slot is left out because it has no right neighbour and proposes the one before it,
    // as 4 proposed 3 above.
    for (int first = 0; first < PANEL_SLOTS - 1; ++first) {
        PanelSelection other{.first = first};
        EXPECT_FALSE(other.confirm());
        EXPECT_EQ(other.second, first + 1) << first;
    }
}

// Pieces 3 and 5 look alike and may stand in each other's places; no other piece may be out of its own.
TEST(Level23RulesTest, TheEagleIsInOrderWithItsAlikePiecesEitherWay) {
    std::vector<Vec3> slots;
    // Slots lie 0.02 apart, twice the tolerance, so a piece on one slot cannot pass for its
    // neighbour's.
    for (int slot = 0; slot < EAGLE_PIECES; ++slot) slots.push_back({0.02f * slot, 0, 0});
    // The index is the piece and the value its slot, both from 0, so alike pieces 3 and 5 are
    // indices 2 and 4.
    const auto arranged = [&](std::vector<int> slotOfPiece) {
        std::vector<Vec3> positions;
        for (int slot : slotOfPiece) positions.push_back(slots[slot]);
        return positions;
    };
    EXPECT_TRUE(eagleInOrder(arranged({0, 1, 2, 3, 4, 5}), slots, 0.01f));
    EXPECT_TRUE(eagleInOrder(arranged({0, 1, 4, 3, 2, 5}), slots, 0.01f));
    EXPECT_FALSE(eagleInOrder(arranged({1, 0, 2, 3, 4, 5}), slots, 0.01f));
    EXPECT_FALSE(eagleInOrder(arranged({0, 1, 3, 2, 4, 5}), slots, 0.01f));
    EXPECT_FALSE(eagleInOrder(arranged({0, 1, 2, 5, 4, 3}), slots, 0.01f));

    std::vector<Vec3> nudged = arranged({0, 1, 2, 3, 4, 5});
    // Just past the 0.01 tolerance, and off the row's axis.
    nudged[5].y += 0.011f;
    EXPECT_FALSE(eagleInOrder(nudged, slots, 0.01f));
}

// The table joins the middle point, 4, to the first section at 0.5 and to the second at 0; between its
// detents it joins it to neither.
TEST(Level23RulesTest, TheTableJoinsTheMiddlePointToOneSectionAtATime) {
    using Points = std::vector<int>;
    const Points first{0, 1, 2, 3}, firstAndMiddle{0, 1, 2, 3, 4}, middleAndSecond{4, 5, 6, 7, 8},
        second{5, 6, 7, 8};
    struct Case {
        int point;
        float table;
        Points track;
    };
    // A slider on point 4 keeps a track between detents: at 0.3 the first section's, whose detent
    // is nearer.
    const Case cases[] = {
        {0, 0, first},
        {3, 0, first},
        {3, 0.5f, firstAndMiddle},
        {0, 0.25f, first},
        {4, 0.5f, firstAndMiddle},
        {4, 0, middleAndSecond},
        {4, 0.3f, firstAndMiddle},
        {5, 0, middleAndSecond},
        {5, 0.5f, second},
        {8, 0.25f, second},
        {8, 0, middleAndSecond},
    };
    for (const auto& [point, table, track] : cases)
        EXPECT_EQ(snakeTrack(point, table), track) << point << " at " << table;
}

}  // namespace
}  // namespace tambrel::skyscraper
