#include "levels/tokyo/level9_rules.h"

#include <algorithm>

namespace tambrel::droneTower {
namespace {

// By key, the segments lit.
const std::array<std::vector<int>, DIGIT_KEYS> DIGIT_TABLE{{
    {3, 9},
    {1, 2, 3, 4, 5, 6, 7, 8},
    {1, 2, 3, 4, 5, 7, 8, 9},
    {0, 3, 4, 5, 9},
    {0, 1, 2, 4, 5, 7, 8, 9},
    {0, 1, 2, 4, 5, 6, 7, 8, 9},
    {1, 2, 3, 9},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
    {0, 1, 2, 3, 4, 5, 7, 8, 9},
    {0, 1, 2, 3, 6, 7, 8, 9},
}};

// By piece, counted from 0, the slots that it may stand on.
const std::array<std::vector<int>, PIPE_PIECES> PIPE_SLOTS{{{0, 3}, {1, 5}, {2}, {3, 0}, {4}, {5, 1}}};

}  // namespace

bool segmentLit(int key, int segment) {
    if (key < 0 || key >= DIGIT_KEYS) return false;
    return std::ranges::find(DIGIT_TABLE[key], segment) != DIGIT_TABLE[key].end();
}

int enterKey(Entry& entry, int key) {
    const auto empty = std::ranges::find(entry, -1);
    if (empty == entry.end()) return -1;
    *empty = key;
    return static_cast<int>(empty - entry.begin());
}

bool isFull(const Entry& entry) {
    return std::ranges::find(entry, -1) == entry.end();
}

bool isValidEntry(std::span<const int> entry) {
    if (entry.size() != CODE_LENGTH) return false;
    const auto firstEmpty = std::ranges::find(entry, -1);
    return std::all_of(entry.begin(), firstEmpty, [](int key) { return key >= 0 && key < DIGIT_KEYS; }) &&
           std::all_of(firstEmpty, entry.end(), [](int key) { return key == -1; });
}

bool pipesJoin(std::span<const Vec3> positions, std::span<const Vec3> slots) {
    if (positions.size() != PIPE_PIECES || slots.size() != PIPE_PIECES) return false;
    for (int piece = 0; piece < PIPE_PIECES; ++piece) {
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
    return steps.size() == CRATE_FACES &&
           std::ranges::all_of(steps, [](int steps) { return steps >= 0 && steps <= CRATE_TOP_STEP; });
}

bool isValidLockState(const std::vector<bool>& locked) {
    return locked.size() == WINDOW_DIALS;
}

bool DroneRide::update(bool inDroneCamera, float now) {
    if (achieved_) return false;
    if (!inDroneCamera) start_ = now;
    achieved_ = now - start_ > SECONDS;
    return achieved_;
}

}  // namespace tambrel::droneTower
