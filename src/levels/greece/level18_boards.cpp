#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "levels/greece/level18.h"

namespace tambrel {
namespace {

constexpr float TOWER_LEVER_SPEED = 2;
constexpr float TOWER_LEVER_SNAP = 0.5f;
constexpr float GOAL_SHOWN = 0.5f;
constexpr std::array<std::pair<int, int>, 8> KNIGHT_OFFSETS{
    {{2, 1}, {1, 2}, {-1, 2}, {-2, 1}, {-2, -1}, {-1, -2}, {1, -2}, {2, -1}}};

constexpr float WHEEL_SPEED = -2;
// The turn of the wheel that brings each rod's own slot to the track. The last slot is wide enough for all.
constexpr std::array ENTRY_TURNS{0.75f, 0.25f, 0.5f, 0.0f};

constexpr float TILE_SECONDS = 0.2f;
constexpr float PROBE_DEPTH = 0.01f;
constexpr float PROBE_LENGTH = 0.015f;

float legSeconds(int squares) {
    return std::abs(squares) > 1 ? 0.6f : 0.3f;
}

// Whether `cell + step` is on a square board, for a step of one column or one row.
bool staysOnBoard(int cell, int step, int side) {
    const int target = cell + step;
    return target >= 0 && target < side * side && (std::abs(step) == side || target / side == cell / side);
}

}  // namespace

int Level18::getCurrentSliderPoint(const Element* piece, Elements points) const {
    for (int i = 0; i < std::ssize(points); ++i) {
        if (closeEnough(piece, points[i])) return i;
    }
    return NOWHERE;
}

// A knight from the tower must visit three squares of the chessboard, which are shown one at a time.
void Level18::horsePuzzle() {
    if (horsePlaced->visible) {
        for (int i = 0; i < std::ssize(chestEndHere_List); ++i) {
            approach(chestEndHere_List[i], i == chessEndIndex ? GOAL_SHOWN : 0);
        }
    }
    if (alien_5->usable) return;

    if (rotateAboveSnapToEnd(leverPlaced, TOWER_LEVER_SPEED, TOWER_LEVER_SNAP)) {
        play(towerDoor);
        horsePickup->usable = true;
    }
    if (checkPlaceItem(itemHorse, placeHorseHere)) {
        horsePlaced->visible = true;
        play(horseSlot);
        play(horsePlaced);
        makeUnusable({horsePlaced, placeHorseHere});
    }
    // The knight is usable from when it has arrived on the board.
    if (horsePlaced->current == 1 && !horsePlaced->usable) {
        checkMoves();
        horsePlaced->usable = true;
    }

    for (int i = 0; i < std::ssize(chessGoals_List); ++i) {
        const int x = i % BOARD_SIDE;
        const int y = i / BOARD_SIDE;
        approach(positionGlowers_List[i], possibleHorseMoves[x][y] ? 1 : 0);
        if (chessUsable && isReleased(chessGoals_List[i])) moveHorse(x, y);
    }
}

std::pair<int, int> Level18::getCurrentHorsePoint() const {
    const int square = getCurrentSliderPoint(horsePlaced, empChessBoard_List);
    return square == NOWHERE ? std::pair{-1, -1} : std::pair{square % BOARD_SIDE, square / BOARD_SIDE};
}

void Level18::checkMoves() {
    possibleHorseMoves = {};
    const auto [column, row] = getCurrentHorsePoint();
    if (column < 0) return;

    for (const auto& [columns, rows] : KNIGHT_OFFSETS) {
        const int x = column + columns;
        const int y = row + rows;
        if (x >= 0 && x < BOARD_SIDE && y >= 0 && y < BOARD_SIDE) possibleHorseMoves[x][y] = true;
    }
}

// Along the row first, then along the column.
void Level18::moveHorse(int x, int y) {
    const auto [column, row] = getCurrentHorsePoint();
    if (column < 0 || !possibleHorseMoves[x][y]) return;

    const Element* corner = empChessBoard_List[x + BOARD_SIDE * row];
    const Element* target = empChessBoard_List[x + BOARD_SIDE * y];
    const float timeY = legSeconds(y - row);
    chessUsable = false;
    ZelmTween::tweenPos(twPlayer, horsePlaced->object(), corner->position(), legSeconds(x - column),
                        [=, this] {
                            ZelmTween::tweenPos(twPlayer, horsePlaced->object(), target->position(), timeY,
                                                [this] { landHorse(); });
                        });
}

void Level18::landHorse() {
    chessUsable = true;
    checkMoves();
    if (!closeEnough(horsePlaced, chestEndHere_List[chessEndIndex])) return;
    if (++chessEndIndex < std::ssize(chestEndHere_List)) return;

    for (auto* door : doorsOpen_List) play(door);
    alien_5->usable = true;
    switchZoomCamera(camCat12);
    finishQuest("solveChess");
}

// The knight is back at the end of its timeline, on its first square, and keeps the goals that it has
// reached.
void Level18::restoreHorse() {
    const int goals = static_cast<int>(chestEndHere_List.size());
    chessEndIndex = std::clamp(chessEndIndex, 0, alien_5->usable ? goals : goals - 1);
    chessUsable = true;
    if (horsePlaced->visible && horsePlaced->usable) checkMoves();
}

// Under the small dome, four rods slide down a track into the slots of a wheel.
void Level18::kuglicePuzzle() {
    if (alien_9->usable) return;

    if (dragSnapToEnd(leverOpenWindow)) {
        play(kupola2Rt_1);
        finishQuest("openDaVinciPuzzle");
    }
    if (kupola2Rt_1->current != 1) return;

    const auto isInSlot = [this](const Element* rod) { return closeEnough(rod, track.front()); };
    rotateAbove(rotatorKugliceMain, WHEEL_SPEED);
    if (focused == rotatorKugliceMain) {
        const auto rod = std::ranges::find_if(risersKuglice_List, isInSlot);
        if (rod != risersKuglice_List.end()) (*rod)->object()->setParent(rotatorKugliceMain->object());
        selectedSlider = nullptr;
    }
    if (const int held = Elements(risersKuglice_List).indexOf(focused); held >= 0) return dragRod(held);
    if (!std::ranges::all_of(risersKuglice_List, [&](auto* rod) { return isOnWheel(rod) || isInSlot(rod); }))
        return;

    for (auto* door : doorKuglice_List) play(door);
    alien_9->usable = true;
    finishQuest("solveDaVinciPuzzle");
}

void Level18::dragRod(int index) {
    Element* rod = risersKuglice_List[index];
    if (rod == selectedSlider) {
        const Vec3 nearest = getClosestElement(rod, track)->position();
        setPosition(rod, moveTowards(rod->position(), nearest, Time::deltaTime()));
    } else if (!selectRod(index)) {
        return;
    }
    if (currentPathStart == currentPathEnd) return;
    dragFromTo(rod->object(), track[currentPathStart]->position(), track[currentPathEnd]->position());
}

bool Level18::selectRod(int index) {
    Element* rod = risersKuglice_List[index];
    const int point = trackPointOf(rod);
    selectedSlider = point == NOWHERE ? nullptr : rod;
    if (!selectedSlider) return false;

    rod->object()->setParent(empPath9_1->object()->parent());
    const float turn = rotatorKugliceMain->current;
    const int first = turn == ENTRY_TURNS[index] || turn == 0 ? 0 : 1;
    currentPathStart = currentPathEnd = point;
    while (currentPathStart > first && isPathEmpty(currentPathStart - 1, rod)) --currentPathStart;
    while (currentPathEnd + 1 < std::ssize(track) && isPathEmpty(currentPathEnd + 1, rod)) ++currentPathEnd;
    return true;
}

// A rod that was left between two points takes up the nearer, so it neither sticks nor lets others through.
int Level18::trackPointOf(const Element* rod) const {
    if (isOnWheel(rod)) return closeEnough(rod, track.front()) ? 0 : NOWHERE;
    return Elements(track).indexOf(getClosestElement(rod, track));
}

bool Level18::isPathEmpty(int point, const Element* ignore) const {
    return std::ranges::none_of(risersKuglice_List,
                                [&](auto* rod) { return rod != ignore && trackPointOf(rod) == point; });
}

bool Level18::isOnWheel(const Element* rod) const {
    return rod->object()->parent() == rotatorKugliceMain->object();
}

std::array<Level18::Domino, 3> Level18::dominoes() {
    return {{{boardPlocice_1, board1Point, BOARD_SIDE},
             {boardPlocice_2, board2Point, -1},
             {boardPlocice_3, board3Point, BOARD_SIDE}}};
}

// Three dominoes must make way for the small slider to reach its cell. A touch moves one piece by one cell.
void Level18::plociceSwipe() {
    if (alien_3->usable) return;

    const int step = static_cast<int>(dirSwipe4.x) - BOARD_SIDE * static_cast<int>(dirSwipe4.y);
    if (!resetMove && boardUsable && step != 0) {
        const int cell = getCurrentSliderPoint(boardSlider, empBoardPath_List);
        if (focused == boardSlider && cell != NOWHERE && staysOnBoard(cell, step, BOARD_SIDE)) {
            tryMove(boardSlider, empBoardPath_List[cell + step]);
        }
        for (const Domino& domino : dominoes()) {
            if (focused == domino.piece) swipeDomino(domino, step);
        }
    }
    if (closeEnough(boardSlider, empBoardPath_5)) {
        play(boardHolder);
        play(cat3Lift);
        alien_3->usable = true;
        finishQuest("solveBigSlider");
    }
    if (currentEvent == InteractionEvent::Up) resetMove = false;
}

void Level18::swipeDomino(const Domino& domino, int step) {
    if (std::abs(step) != std::abs(domino.toOther)) return;

    const int leadingCell = step == domino.toOther ? domino.cell + domino.toOther : domino.cell;
    if (!staysOnBoard(leadingCell, step, BOARD_SIDE) || !isEmpty(empBoardPath_List[leadingCell + step]))
        return;

    domino.cell += step;
    moveBoard(domino.piece, positionOn(domino, domino.cell));
}

Vec3 Level18::positionOn(const Domino& domino, int cell) const {
    return (empBoardPath_List[cell]->position() + empBoardPath_List[cell + domino.toOther]->position()) /
           2.0f;
}

// The pieces' colliders are all the record that there is of which cells are taken.
bool Level18::isEmpty(const Element* target) const {
    const Vec3 up = target->object()->up();
    return !Physics::raycast(scene(), {target->position() - up * PROBE_DEPTH, up}, PROBE_LENGTH);
}

void Level18::tryMove(Element* slider, const Element* target) {
    if (!isEmpty(target)) return;

    boardUsable = false;
    resetMove = true;
    ZelmTween::tweenLocPos(twPlayer, slider->object(), target->object()->localPosition(), TILE_SECONDS,
                           [this] { boardUsable = true; });
}

void Level18::moveBoard(Element* board, Vec3 targetPosition) {
    boardUsable = false;
    resetMove = true;
    ZelmTween::tweenPos(twPlayer, board->object(), targetPosition, TILE_SECONDS,
                        [this] { boardUsable = true; });
}

// Only one piece moves at a time, and both the cell that it leaves and the one that it enters are its own.
void Level18::restoreTiles() {
    boardUsable = true;
    resetMove = false;
    putOnNearestFreeSlots({boardSlider}, empBoardPath_List);

    for (const Domino& domino : dominoes()) {
        std::vector<int> cells;
        std::vector<Vec3> positions;
        for (int cell = 0; cell < std::ssize(empBoardPath_List); ++cell) {
            if (!staysOnBoard(cell, domino.toOther, BOARD_SIDE)) continue;
            cells.push_back(cell);
            positions.push_back(positionOn(domino, cell));
        }
        domino.cell = cells[putOnNearestFreeSlots({domino.piece}, positions).front()];
    }
}

}  // namespace tambrel
