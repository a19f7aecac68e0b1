#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/vector.h"

// The rules of the drone tower that need no scene: the door keypad's keys and display, when the pipes join,
// the crate's steps, what a restore may take back from a snapshot, and the drone ride that earns the pilot's
// achievement.
namespace tambrel::droneTower {

/// A digit of the display has ten segments: 0 upper left, 1 and 2 the top bar, 3 upper right, 4 and 5 the
/// middle bar, 6 lower left, 7 and 8 the bottom bar, 9 lower right.
inline constexpr int DIGIT_SEGMENTS = 10;
inline constexpr int CODE_LENGTH = 4;
/// Keys 0 to 9 enter the digits 1 to 9 and 0; key 10 clears.
inline constexpr int DIGIT_KEYS = 10;
inline constexpr int CLEAR_KEY = 10;
/// The keys of 1 2 0 7, which the neon sign shows.
inline constexpr std::array<int, CODE_LENGTH> DOOR_CODE{0, 1, 9, 6};

using Entry = std::array<int, CODE_LENGTH>;
/// -1 marks an empty place.
inline constexpr Entry EMPTY_ENTRY{-1, -1, -1, -1};

/// Whether key `key` lights segment `segment`; no key lights none.
bool segmentLit(int key, int segment);
/// Writes the key into the first empty place and returns that place, or -1 when the entry is full.
int enterKey(Entry& entry, int key);
bool isFull(const Entry& entry);
/// Four places, digit keys first and then empty ones: what typing can leave.
bool isValidEntry(std::span<const int> entry);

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
