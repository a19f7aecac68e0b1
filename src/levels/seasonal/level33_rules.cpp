#include "levels/seasonal/level33_rules.h"

#include <algorithm>
#include <cmath>

namespace tambrel::summerBeach {

// Each tile takes at most one step: a tile that the first rule moves is not looked at by the second, so one
// press never carries a tile across two rows.
void stepSliders(Rows& rows, int upper, int lower, bool down) {
    for (int column = 0; column < COLUMNS; ++column) {
        int& row = rows[column];
        if (!down) {
            if (row == 1) {
                if (column != upper) row = 0;
            } else if (row == 2 && column != lower) {
                row = 1;
            }
        } else {
            if (row == 0) {
                if (column != upper) row = 1;
            } else if (row == 1 && column != lower) {
                row = 2;
            }
        }
    }
}

void stepTris(Rows& rows, int firstSelected, int secondSelected, int step) {
    for (int column = 0; column < COLUMNS; ++column) {
        if (column == firstSelected || column == secondSelected)
            rows[column] = std::clamp(rows[column] + step, 0, ROWS - 1);
    }
}

int nextPiece(int selected) {
    return selected + 1 < PIECES ? selected + 1 : 0;
}

bool isValidRows(std::span<const int> rows) {
    return rows.size() == COLUMNS &&
           std::ranges::all_of(rows, [](int row) { return row >= 0 && row < ROWS; });
}

// A target reaches a full turn only for as long as its holder takes to get there; it is then none again.
bool isValidTurns(std::span<const float> turns) {
    return turns.size() == PIECES && std::ranges::all_of(turns, [](float turn) {
               const float quarters = turn / QUARTER;
               return turn >= 0 && turn <= 1 && quarters == std::floor(quarters);
           });
}

bool isValidSelection(int selected, bool handleFreed) {
    return (selected >= 0 && selected < PIECES) || (selected == NONE && handleFreed);
}

}  // namespace tambrel::summerBeach
