#pragma once

#include "bindings/LevelBase18.h"
#include "levels/level_script.h"

namespace tambrel {

/// A hill town of blue domes. One cat sits in the open; the others wait behind a mosaic, a code on vases, a
/// stand for two more vases, a set of bolts, the bell towers, the great dome and three board games.
class Level18 : public LevelScript<LevelBase18> {
public:
    void describe(Fields& fields) override;
    void init() override;
    void loadProgress(const LevelProgressNew& snapshot) override;
    void saveProgress(LevelProgressNew& snapshot) override;
    void processEvent() override;
    void setupKidsMode() override;

private:
    void initQuests();
    void initZoomAreas();
    void initFlags();
    void initDetents();

    void tapToys();

    // The puzzles of the town (level18_puzzles.cpp): the church door, the vases, the bell towers, the dome
    // and the bolts.

    /// The digits count down as a dial's detents count up.
    static constexpr int DIAL_DETENTS = 6;

    void frontSwapperPuzzle();
    void vazaCode();
    void openWindow();
    /// True once, when the slider has come to rest on that detent.
    bool bellSliderReaches(AnimatedElement* slider, int detent);
    void leftBell();
    void moveCageParts();
    void keyInteraction();
    void kupolaPuzzle();
    void slidersInteraction();
    void vazePlacers();

    // The board games (level18_boards.cpp). Both grids are numbered row by row from the top left.

    static constexpr int BOARD_SIDE = 4;
    static constexpr int NOWHERE = -1;

    /// The first of the points that the piece stands on, or `NOWHERE`.
    int getCurrentSliderPoint(const Element* piece, Elements points) const;

    void horsePuzzle();
    /// The knight's column and row, both -1 while it is on no square.
    std::pair<int, int> getCurrentHorsePoint() const;
    void checkMoves();
    void moveHorse(int x, int y);
    void landHorse();
    void restoreHorse();

    void kuglicePuzzle();
    void dragRod(int index);
    /// Finds how far the rod may go each way. False for one that the wheel has carried off the track.
    bool selectRod(int index);
    /// The index in `track` of the point that the rod takes up, or `NOWHERE`.
    int trackPointOf(const Element* rod) const;
    bool isPathEmpty(int point, const Element* ignore) const;
    bool isOnWheel(const Element* rod) const;

    /// It lies on `cell` and on `cell + toOther`, and slides along that line.
    struct Domino {
        Element* piece;
        int& cell;
        int toOther;
    };

    std::array<Domino, 3> dominoes();
    void plociceSwipe();
    void swipeDomino(const Domino& domino, int step);
    Vec3 positionOn(const Domino& domino, int cell) const;
    bool isEmpty(const Element* target) const;
    void tryMove(Element* slider, const Element* target);
    void moveBoard(Element* board, Vec3 targetPosition);
    void restoreTiles();

    SwapPuzzle frontSwapper;

    /// The rods' points in a line, from the one on the wheel outward.
    std::vector<Element*> track;
    /// The stretch of `track` that is free for `selectedSlider`.
    int currentPathStart = 0;
    int currentPathEnd = 0;
    Element* selectedSlider = nullptr;

    /// False while a tile moves.
    bool boardUsable = false;
    /// This touch has made its one move.
    bool resetMove = false;
    /// The upper cell of an upright domino, and the right one of the other.
    int board1Point = 10;
    int board2Point = 13;
    int board3Point = 4;

    /// By column, then row.
    std::array<std::array<bool, BOARD_SIDE>, BOARD_SIDE> possibleHorseMoves{};
    /// False while the knight moves.
    bool chessUsable = false;
    /// The goal that the knight must reach next.
    int chessEndIndex = 0;

    ParticleSystem* dropKupola = nullptr;
};

}  // namespace tambrel
