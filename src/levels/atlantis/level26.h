#pragma once

#include <array>

#include "bindings/LevelBase26.h"
#include "levels/atlantis/level26_rules.h"
#include "levels/level_script.h"

namespace tambrel {

/// The sunken city. Among its columns and towers: the signs that give up a chest key, the cube window, the
/// tower door's swapper, the column rotators, the three spinners of the statue, the marble maze that
/// releases a star, the horse swapper, the big door that takes a horse and a trident, the submarine with its
/// code and periscope, and the barrel.
class Level26 : public LevelScript<LevelBase26> {
public:
    void init() override;
    void loadProgress(const LevelProgressNew& snapshot) override;
    void saveProgress(LevelProgressNew& snapshot) override;
    void processEvent() override;
    void setupKidsMode() override;

private:
    void initQuests();
    void initViews();
    void initLoops();
    void initDials();
    void initBoards();

    void viewRules();
    void tapToys();

    // The dials, the cubes and the swap boards (level26_dials.cpp).

    void signsRot();
    void cubeRotator();
    void swapperDoors();
    void columnRotator();
    void zbrajanje();
    void konjicSwap();

    // The maze, the doors with their items and the submarine (level26_machines.cpp).

    void mazePuzzle();
    void tryMove(int step);
    /// The end of a slide: the buttons are free again, and the marble may be on the goal.
    void marbleArrived();
    /// A restore keeps no tween: a marble that was sliding is put where it was going.
    void settleMarble();
    void itemDoors();
    void submarine();
    void keyInteraction();

    std::array<int, sunkenCity::CUBES> cubeRotStates = sunkenCity::CUBE_START;
    SwapPuzzle doorSwapper;
    SwapPuzzle konjicSwapper;
    /// Where the marble rests, or during a slide where it will stop.
    int currentPoint = sunkenCity::MAZE_START;
};

}  // namespace tambrel
