#pragma once

#include <array>
#include <vector>

#include "bindings/LevelBase17.h"
#include "levels/level_script.h"

namespace tambrel {

/// The castle: a keep with a catapult tower, a well behind a bolted shield, a round tower that turns and a
/// tower that rises from the courtyard. Its cats wait behind a swap board of pipes, a sword in a stone, an
/// axe for two ropes, three triangle rotors, a catapult, a walk over flipping tiles, a letter board and six
/// droppers.
class Level17 : public LevelScript<LevelBase17> {
public:
    void describe(Fields& fields) override;
    void init() override;
    void loadProgress(const LevelProgressNew& snapshot) override;
    void saveProgress(LevelProgressNew& snapshot) override;
    void processEvent() override;
    void setupKidsMode() override;

    static constexpr int GRID_SIDE = 4;
    static constexpr int GRID_CELLS = GRID_SIDE * GRID_SIDE;
    static constexpr int MOVER_START = 5;
    static constexpr int LETTER_TILES = 12;
    static constexpr int LETTER_PATTERNS = 3;

    /// The accepted letter boards, tile by tile: pattern w is row 2w or its complement, row 2w + 1.
    using LetterBoard = std::array<bool, LETTER_TILES>;
    static const std::array<LetterBoard, 2 * LETTER_PATTERNS> LETTER_SOLUTIONS;

    /// Whether the walk is over: every cell flipped but the one under the mover.
    static bool walkDone(const std::vector<bool>& flipped, int current);
    /// The cell that a button's arrow leads to from `cell`, or -1 at the grid's edge.
    static int stepFrom(int cell, int button);

private:
    void initQuests();
    void initViews();
    void initPuzzles();

    void pathSwapPuzzle();
    void shieldInteraction();
    void kulaPuzzle();
    void windowPuzzle();
    void tryMove(int target);
    void finishMove(int target);
    void countFlippedCells();
    void triRotsPuzzle();
    void roterInteraction();
    bool checkSolution(int row) const;
    void katapultPuzzle();
    void windCatapult();
    void fireCatapult();
    void swordInteraction();
    void sjekiraInteraction();
    void chopEnds(AnimatedElement* axe, const AnimatedElement* otherRope);
    void dropDoor();

    void updateViews();
    void tapToys();
    void shareBoardsWithSnapshot();

    SwapPuzzle pathSwappers;
    int currentPoint = MOVER_START;
    /// From the mover to the tile of its cell, which it keeps on every cell.
    Vec3 startDiff{};
    std::vector<bool> windowPuzzleStates;
    std::vector<bool> catLettersStates;
    int catLettersSolutionIndex = 0;
    ParticleSystem* catapultImpact = nullptr;
};

}  // namespace tambrel
