/*
 * Answers the puzzles' questions from plain numbers and keeps no state between calls. For the
 * maze, mazeNeighbour() turns a button into a point and mazeLinked() then tells whether a way
 * leads there. The crane's two tests read the same three axis values.
 */
#include "levels/newyork/level3_rules.h"

#include <algorithm>
#include <cmath>

namespace tambrel::site {
namespace {

constexpr float GRIP_BOOM = 1;
constexpr float GRIP_TURN = 0.17f;
constexpr float GRIP_TOLERANCE = 0.05f;
constexpr float GRIP_CHAIN = 0.01f;

// Far wider than the grip's tolerances, so a load just gripped still counts as in place: a boom at
// 0.8 is 0.2 off, short of 0.45.
constexpr float AWAY_CHAIN = 0.15f;
constexpr float AWAY_BOOM = 0.45f;
constexpr float AWAY_TURN = 0.2f;

constexpr float WINDOW_GEARING = 3;
/// A step of more than this is the crank passing from one end of its turn to the other.
constexpr float CRANK_JUMP = 0.5f;

constexpr int DOORWAYS = 3;

}  // namespace

std::optional<int> mazeNeighbour(int point, MazeButton button) {
    if (point < 0 || point >= MAZE_POINTS) return std::nullopt;
    const int column = point % MAZE_SIDE;
    switch (button) {
        case MazeButton::Up:
            if (point >= MAZE_SIDE) return point - MAZE_SIDE;
            break;
        case MazeButton::Left:
            // Without the column test, Left from point 4 would give 3, the far end of the row
            // above.
            if (column != 0) return point - 1;
            break;
        case MazeButton::Down:
            if (point < MAZE_POINTS - MAZE_SIDE) return point + MAZE_SIDE;
            break;
        case MazeButton::Right:
            if (column != MAZE_SIDE - 1) return point + 1;
            break;
    }
    return std::nullopt;
}

bool mazeLinked(int a, int b) {
    return std::ranges::any_of(MAZE_LINKS, [&](const auto& link) {
        return link == std::pair{a, b} || link == std::pair{b, a};
    });
}

bool gripsLoad(float boom, float turn, float chain) {
    return std::abs(boom - GRIP_BOOM) < GRIP_TOLERANCE && std::abs(turn - GRIP_TURN) < GRIP_TOLERANCE &&
           std::abs(chain) < GRIP_CHAIN;
}

bool loadMovedAway(float boom, float turn, float chain) {
    return chain > AWAY_CHAIN || std::abs(boom - GRIP_BOOM) >= AWAY_BOOM ||
           std::abs(turn - GRIP_TURN) >= AWAY_TURN;
}

// The slider's own slot is not tested. From slot 1 with slot 0 taken, slot 2 free and the door
// shut, the track is 1 to 2.
Track sliderTrack(int slot, const std::array<bool, DISC_SLOTS>& taken, bool doorwayOpen) {
    Track track{slot, slot};
    for (int up = slot + 1; up < DISC_SLOTS; ++up) {
        if ((up == DOORWAY_SLOT && !doorwayOpen) || taken[static_cast<std::size_t>(up)]) break;
        track.upper = up;
    }
    for (int down = slot - 1; down >= 0; --down) {
        if (taken[static_cast<std::size_t>(down)]) break;
        track.lower = down;
    }
    return track;
}

int openDoorways(int onDisc) {
    // Three sliders on the disc open one doorway, two open 2 and one opens 3; with none, 4 is
    // clamped to 3.
    return std::clamp(DOORWAYS + 1 - onDisc, 0, DOORWAYS);
}

float windowWinding(float crankDelta) {
    // A crank going from 0.98 to 0.02 steps by -0.96, which winds nothing.
    return std::abs(crankDelta) < CRANK_JUMP ? crankDelta / WINDOW_GEARING : 0;
}

}  // namespace tambrel::site
