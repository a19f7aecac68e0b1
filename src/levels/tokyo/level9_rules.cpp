/*
 * Answers questions about the tower's puzzles from plain values: callers hand in positions, steps
 * or the time, and only `DroneRide` remembers anything between calls.
 */
#include "levels/tokyo/level9_rules.h"

#include <algorithm>

namespace tambrel::droneTower {
namespace {

// By piece, counted from 0, the slots that it may stand on.
const std::array<std::vector<int>, PIPE_PIECES> PIPE_SLOTS{{{0, 3}, {1, 5}, {2}, {3, 0}, {4}, {5, 1}}};

}  // namespace

bool pipesJoin(std::span<const Vec3> positions, std::span<const Vec3> slots) {
    if (positions.size() != PIPE_PIECES || slots.size() != PIPE_PIECES) return false;
    for (int piece = 0; piece < PIPE_PIECES; ++piece) {
        // One allowed slot is enough: piece 0 passes on slot 0 or 3, piece 3 on the same two, but
        // piece 2 on slot 2 alone.
        const bool placed = std::ranges::any_of(PIPE_SLOTS[piece], [&](int slot) {
            const Vec3 offset = positions[piece] - slots[slot];
            return glm::dot(offset, offset) < PIPE_TOLERANCE_SQUARED;
        });
        if (!placed) return false;
    }
    return true;
}

int stepCrateSlider(int steps, int step) {
    return std::clamp(steps + step, 0, CRATE_TOP_STEP);
}

bool isValidCrateState(std::span<const int> steps) {
    // The size test is needed because `all_of` is true for an empty span.
    return steps.size() == CRATE_FACES &&
           std::ranges::all_of(steps, [](int steps) { return steps >= 0 && steps <= CRATE_TOP_STEP; });
}

bool isValidLockState(const std::vector<bool>& locked) {
    return locked.size() == WINDOW_DIALS;
}

bool DroneRide::update(bool inDroneCamera, float now) {
    if (achieved_) return false;
    // Outside the drone's camera the start follows the clock, so leaving after 6 seconds begins
    // the count again from 0.
    if (!inDroneCamera) start_ = now;
    achieved_ = now - start_ > SECONDS;
    return achieved_;
}

}  // namespace tambrel::droneTower
