/*
 * Works out, from plain indices, positions and turn values, which panel slots are selected,
 * whether six pieces lie in order and where the slider may run. Only the selection keeps state
 * between calls.
 */
#include "levels/newyork/level23_rules.h"

#include <algorithm>

namespace tambrel::skyscraper {
namespace {

constexpr int MIDDLE_POINT = 4;

}  // namespace

void PanelSelection::move(int step) {
    int& active = locked ? second : first;
    active += step;
    first = std::clamp(first, 0, PANEL_SLOTS - 1);
    second = std::clamp(second, 0, PANEL_SLOTS - 1);
}

bool PanelSelection::confirm() {
    if (locked) return true;
    locked = true;
    // The last slot has no next one, so slot 4 proposes 3, while slot 0 proposes 1.
    second = first == PANEL_SLOTS - 1 ? first - 1 : first + 1;
    return false;
}

bool eagleInOrder(std::span<const Vec3> positions, std::span<const Vec3> correct, float tolerance) {
    // The loop indexes both spans up to 5, so other lengths are refused first.
    if (positions.size() != EAGLE_PIECES || correct.size() != EAGLE_PIECES) return false;
    const auto near = [&](int piece, int slot) {
        return glm::distance(positions[piece], correct[slot]) < tolerance;
    };
    // The alike pieces are counted from 0 here: 2 and 4.
    bool inOrder = true;
    for (int piece = 0; piece < EAGLE_PIECES; ++piece) {
        if (near(piece, piece)) continue;
        if (piece == 2) {
            inOrder = near(2, 4);
        } else if (piece == 4) {
            inOrder = near(4, 2);
        } else {
            return false;
        }
    }
    return inOrder;
}

std::vector<int> snakeTrack(int point, float table) {
    if (point < MIDDLE_POINT) {
        // The match is exact: with the table at 0.49 the middle point 4 drops off the track.
        if (table == TABLE_FIRST_SECTION) return {0, 1, 2, 3, 4};
        return {0, 1, 2, 3};
    }
    if (point == MIDDLE_POINT) {
        if (table == TABLE_SECOND_SECTION) return {4, 5, 6, 7, 8};
        return {0, 1, 2, 3, 4};
    }
    if (table == TABLE_SECOND_SECTION) return {4, 5, 6, 7, 8};
    return {5, 6, 7, 8};
}

}  // namespace tambrel::skyscraper
