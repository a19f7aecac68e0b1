#pragma once

#include "bindings/LevelBase1.h"
#include "levels/level_script.h"

namespace tambrel {

/// A corner shop of three floors under a neon sign. Two cats wait in the open; the others behind the terrace
/// door and its slider, the shop's shutter and its swapper, the key slider, the chimney's swapper, the tube
/// swapper whose slider runs two paths to the balcony key, the trash dial and the sphere it opens, five pipes
/// and a door of sixteen lit buttons.
class Level1 : public LevelScript<LevelBase1> {
public:
    void init() override;
    void loadProgress(const LevelProgressNew& snapshot) override;
    void saveProgress(LevelProgressNew& snapshot) override;
    void processEvent() override;
    void setupKidsMode() override;

private:
    void initQuests();
    void initZoomAreas();
    void initLoops();
    void initDoorButtons();
    void initFlags();
    void initBoards();

    void zoomFlags();
    void tapToys();
    void taxi();

    // The doors and swappers, the snake tubes and the balcony key (level1_doors.cpp).

    void doorsSlider();
    void chimneyPuzzle();
    void shutterPuzzle();
    void updateSnakePuzzles();
    void finishFirstPath();
    void balconyKeyInteraction();
    void restoreSnakeSlider();

    // The trash dial, the sphere, the pipes and the door buttons (level1_mechanisms.cpp).

    void trashDial();
    void updateSphereInteraction();
    void updateRotatorPuzzle();
    void doorButtons();
    void restoreDoorButtons();

    SwapPuzzle doorSwapPuzzle;
    /// The shutter has yet to open its crack once its swapper is solved.
    bool ajarDoorAnim = true;
    SwapPuzzle chimneySwapPuzzle;
    SwapPuzzle snakeSwap1Puzzle;
    SnakePuzzle snakePuzzle1;
    SnakePuzzle snakePuzzle2;
    PatternPuzzle doorPuzzle;
};

}  // namespace tambrel
