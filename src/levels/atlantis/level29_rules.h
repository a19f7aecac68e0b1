#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <utility>

// The sunken tower's rules that need no scene: the roof's dice track, the sliding blocks' cells and rails,
// the light show's entry, and what a restore may take from a snapshot.
namespace tambrel::sunkentower {

// ---- The roof's dice track

/// Die k, counted from 1, moves the marker k points; each is thrown once a run.
inline constexpr int DICE = 4;
/// Track points, counted from 0, that send the marker back to the start.
inline constexpr std::array TRAPS{1, 3, 5, 8, 9};
/// The doors open once the marker stops here. The four dice add up to it.
inline constexpr int FINISH = 10;

/// The marker's walk: the point that it heads for, the point where it stops, and whether it walks back.
struct Walk {
    int point = 0;
    int goal = 0;
    bool returning = false;
    /// The dice take taps.
    bool usable = true;
};

/// What the marker does on arriving at `walk.point`.
enum class Arrival {
    /// It goes on to the next point.
    Walks,
    /// It stopped on its goal, and the dice take taps again.
    Stops,
    /// It stopped on a trap, and walks back with the dice returned.
    Trapped,
    /// It stopped on the finish, and the doors open.
    Finishes,
};

/// Moves `walk` on as the marker arrives at its point.
Arrival arrive(Walk& walk);

/// A walk that play can leave: on the track, heading for its goal, which the dice still to be thrown, with
/// `pipsLeft` between them, cannot carry past the finish. The dice take taps only while the marker stands on
/// its goal, and never on the way back, which ends at the start.
bool isValidWalk(const Walk& walk, int pipsLeft);

// ---- The sliding blocks

/// Cells c = 2 × row + column, row 0 at the top; the last is walled up.
inline constexpr int CELLS = 6;
inline constexpr int WALLED_CELL = 5;
inline constexpr int BLOCKS = 3;
/// Block k's cell, in the solution and at the start.
inline constexpr std::array BLOCK_GOALS{4, 0, 1};
inline constexpr std::array BLOCK_STARTS{0, 4, 2};

/// Whether a block or the wall stands on that cell.
using Taken = std::function<bool(int cell)>;

/// A drag from one stop to another: cells for a block, rail points for a rail.
using Span = std::pair<int, int>;

/// Block 0 runs up and down its rail, the others across. None where the way is shut.
std::optional<Span> blockSpan(int block, int cell, const Taken& taken);
/// Rail 0 takes its block across, on points 0 and 1; the others take theirs up and down, on points 0 to 2
/// that serve rows 0 to 2. `cell` is the block's.
std::optional<Span> railSpan(int rail, int cell, const Taken& taken);

// ---- The light show

/// The lights that the show raises in turn, and the buttons that repeat them.
inline constexpr std::array LIGHT_SEQUENCE{0, 2, 1, 0, 2};
inline constexpr int ANSWER_BUTTONS = 3;
/// -1 for no show.
inline constexpr int NO_SHOW = -1;

/// An entry still under way: fewer presses than the sequence has, each of a button.
bool isValidEntry(std::span<const int> presses);
/// A step of the show, or none.
bool isValidShowStep(int step);

}  // namespace tambrel::sunkentower
