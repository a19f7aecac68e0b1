#pragma once

#include <array>
#include <span>

// The rules of the sunken house that need no scene: the door's and the tetris panel's codes, the labyrinth's
// routes, the floor grid's traps, the window order, the balcony's code and the pool key's sequence. Points,
// buttons and windows are counted from 0, as the script's lists hold them.
namespace tambrel::sunkenHouse {

inline constexpr int NONE = -1;

// ---- The front door

inline constexpr int DOOR_BUTTONS = 8;
/// Buttons 1, 2, 3, 5, 6 and 8 on.
inline constexpr std::array<bool, DOOR_BUTTONS> DOOR_CODE{true, true, true, false, true, true, false, true};

// ---- The labyrinth on the wall

inline constexpr int PIECES = 4;
/// Twelve points on the board, then the four exits.
inline constexpr int LABYRINTH_POINTS = 16;
inline constexpr int FIRST_EXIT = 12;
/// The first point of the route that leaves each start mark.
inline constexpr std::array<int, PIECES> START_POINTS{0, 2, 6, 10};
/// The exit that each piece must reach.
inline constexpr std::array<int, PIECES> SOLUTION_EXITS{12, 13, 15, 14};

bool isExit(int point);
/// Where a piece on `point` that came from `previous` (`NONE` at its first point) heads next. Where no route
/// goes on, at an exit for one, it stays.
int nextPoint(int point, int previous);
/// The start mark that a piece on that exit goes back to after a failed run, as an index of the marks.
int markOfExit(int exit);
/// A goal that a snapshot may hold: a point, or none.
bool isValidGoal(int point);

// ---- The tetris panel

inline constexpr int TETRIS_BUTTONS = 10;
/// Buttons 0, 2, 3 and 8 on.
inline constexpr std::array<bool, TETRIS_BUTTONS> TETRIS_CODE{true,  false, true,  true, false,
                                                              false, false, false, true, false};
inline constexpr int TETRIS_PLACES = 4;
/// The place that the go button sends the red piece to with these buttons on.
int tetrisPlace(std::span<const bool, TETRIS_BUTTONS> on);

// ---- The floor grid

inline constexpr int FLOOR_WIDTH = 4;
inline constexpr int FLOOR_POINTS = 20;
inline constexpr int FLOOR_RETURN = 16;
inline constexpr int FLOOR_GOAL = 11;
inline constexpr std::array<int, 7> FLOOR_TRAPS{0, 2, 3, 8, 10, 15, 18};

// ---- The window order

inline constexpr int WINDOWS = 4;
/// A cycle: any window may come first.
inline constexpr std::array<int, WINDOWS> WINDOW_ORDER{0, 1, 3, 2};

/// The presses so far. `current` is the slot of `order` that the next press fills.
struct WindowPicks {
    std::array<int, WINDOWS> order{NONE, NONE, NONE, NONE};
    int current = 0;
    bool wrong = false;
};

enum class WindowVerdict { Counting, Wrong, Open };

/// Counts a press of that window's button. The first press is never wrong; a wrong one leaves `current` on
/// itself, for the reset to wait on its window.
WindowVerdict pressWindow(WindowPicks& picks, int window);
/// Whether presses could have left these picks: the pressed windows fill the first slots, and `current` is
/// the first free slot, or the last filled one after a wrong press or once all four are filled.
bool isValidPicks(std::span<const int> order, int current, bool wrong);

// ---- The balcony

inline constexpr int BALCONY_BUTTONS = 4;
/// The lamp that each button lights.
inline constexpr std::array<int, BALCONY_BUTTONS> BALCONY_LAMPS{1, 3, 0, 2};
/// The detent that each rotator must rest on.
inline constexpr std::array<int, BALCONY_BUTTONS> BALCONY_CODE{0, 0, 3, 1};

// ---- The pool key

inline constexpr int KEY_DETENTS = 4;
inline constexpr int POOL_OPEN = 4;
/// The lamps in the order in which the steps light them.
inline constexpr std::array<int, POOL_OPEN> POOL_LAMPS{1, 0, 3, 2};

/// The steps done once the key rests at `current`, having last left detent `previous`: a step whose resting
/// place it is counts when the key came from a detent that the step accepts, and starts the count again when
/// it did not.
int poolKeySteps(int steps, float current, int previous);

// ---- The sharks

inline constexpr int SHARKS = 4;
/// Each press turns a covered shark back by this much.
inline constexpr float SHARK_TURN = 0.25f;
/// The goal of a covered shark after a press.
float turnedBack(float goal);
bool isValidSharkGoal(float goal);

}  // namespace tambrel::sunkenHouse
