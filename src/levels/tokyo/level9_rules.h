#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/vector.h"
#include "levels/keypad.h"

// The rules of the drone tower that need no scene: the door keypad's keys and display, when the pipes join,
// the crate's steps, what a restore may take back from a snapshot, and the drone ride that earns the pilot's
// achievement.
namespace tambrel::droneTower {

// The keypad is the shared one, whole.
using namespace keypad;

/// The keys of 1 2 0 7, which the neon sign shows.
inline constexpr std::array<int, CODE_LENGTH> DOOR_CODE{0, 1, 9, 6};

inline constexpr int PIPE_PIECES = 6;
/// Two pieces count as on a slot when they are this near, squared: whatever stands above them may not move.
inline constexpr float PIPE_TOLERANCE_SQUARED = 1e-10f;
/// Whether the pipes join, with each piece at `positions[i]` and slot j at `slots[j]`. Pieces 1 and 4 look
/// alike and may trade slots, and so may 2 and 6 (counted from 1); 3 and 5 belong on their own.
bool pipesJoin(std::span<const Vec3> positions, std::span<const Vec3> slots);

inline constexpr int CRATE_FACES = 4;
inline constexpr int CRATE_TOP_STEP = 10;
inline constexpr std::array<int, CRATE_FACES> CRATE_START{5, 5, 5, 5};
inline constexpr std::array<int, CRATE_FACES> CRATE_CODE{8, 3, 9, 1};
/// A slider's step after an arrow's press of `step`, within 0…10.
int stepCrateSlider(int steps, int step);
/// Four steps within 0…10.
bool isValidCrateState(std::span<const int> steps);

inline constexpr int WINDOW_DIALS = 3;
/// One flag a window dial.
bool isValidLockState(const std::vector<bool>& locked);

/// The pilot's achievement: more than seven seconds in the drone's camera without leaving it.
class DroneRide {
public:
    static constexpr float SECONDS = 7;

    /// Once a frame, with the game's time. True on the one frame on which the ride earns the achievement.
    bool update(bool inDroneCamera, float now);
    bool achieved() const { return achieved_; }

private:
    float start_ = 0;
    bool achieved_ = false;
};

}  // namespace tambrel::droneTower
