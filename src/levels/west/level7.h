#pragma once

#include "bindings/LevelBase7.h"
#include "levels/level_script.h"

namespace tambrel {

/// The town hall of a western town, with a clock tower and a bell tower. One cat sits on the bench in the
/// open; the others wait behind the barrel, the snake window, the lantern, the year code, the roof's memory
/// game, the bell order, the round doors, the cage that the column lab's lever opens and the clock's dials.
class Level7 : public LevelScript<LevelBase7> {
public:
    void init() override;
    void loadProgress(const LevelProgressNew& snapshot) override;
    void saveProgress(LevelProgressNew& snapshot) override;
    void processEvent() override;
    void setupKidsMode() override;

private:
    void initQuests();
    void initZoomAreas();
    void initPuzzles();

    void updateViews();
    void secretHead();
    void barrelAndCage();
    void tapToys();
    void keepSelectionInSnapshot();
    void restoreSnakeWindow();

    // The tower's puzzles (level7_towers.cpp), then the hall's (level7_hall.cpp), in the order in which every
    // frame polls them.

    void clockPuzzle();
    void snakeSwapperPuzzle();
    void lampInteraction();
    void yearPuzzle();
    void rotatorLabPuzzle();
    void circlesPuzzle();
    void bellBuzzle();
    void roofPuzzle();
    void drawRoofHint();

    SnakePuzzle snakePuzzle;
    SwapPuzzle snakeSwapper;
    /// The code buttons pressed so far, by their index in `coders_List`, in the order of the presses.
    OptionalList<int> selectedNumbers;
    /// The roof's hint holder that is shown, and the one shown before it; -1 for none.
    int currentHint = -1;
    int prevHint = -1;
    /// Right answers in a row in the roof's memory game.
    int hintIndex = 0;

    /// Where the scene put the snake's slider, which a release hands to the nearest point of its path.
    Object* snakeSliderHome = nullptr;
};

}  // namespace tambrel
