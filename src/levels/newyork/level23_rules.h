#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/vector.h"
#include "levels/keypad.h"

// The rules of the skyscraper's boards that need no scene: the phone's keys and display, the roof panel's
// selection, the eagle's order and the turntable track.
namespace tambrel::skyscraper {

// The keypad is the shared one, whole.
using namespace keypad;

/// The keys of 2 0 8 7.
inline constexpr std::array<int, CODE_LENGTH> PHONE_CODE{1, 9, 7, 6};

inline constexpr int PANEL_SLOTS = 5;

/// The roof panel's two selected slots; up and down move the second once the first is locked.
struct PanelSelection {
    int first = 0;
    int second = 0;
    bool locked = false;

    /// By -1 for up and +1 for down, held within the panel.
    void move(int step);
    /// Locks the first slot and proposes its neighbour as the second. True when the first was already
    /// locked: the swap is to start.
    bool confirm();
};

inline constexpr int EAGLE_PIECES = 6;
/// Pieces 3 and 5 look alike, and either may stand in the other's place.
bool eagleInOrder(std::span<const Vec3> positions, std::span<const Vec3> correct, float tolerance);

inline constexpr int SNAKE_POINTS = 9;
/// The turntable's two detents.
inline constexpr float TABLE_FIRST_SECTION = 0.5f;
inline constexpr float TABLE_SECOND_SECTION = 0;

/// The points, counted from 0, that the slider may run along from `point` with the table at `table`. The
/// table joins the middle point to the first section at 0.5 and to the second at 0, and to neither between.
std::vector<int> snakeTrack(int point, float table);

}  // namespace tambrel::skyscraper
