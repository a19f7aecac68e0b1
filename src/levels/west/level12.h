#pragma once

#include "bindings/LevelBase12.h"
#include "levels/level_script.h"

namespace tambrel {

/// A railway station with a locomotive. One cat waits on the bench; the others sit behind the train front's
/// maze, the locomotive's pipes, crank and riser, the backpack's star door, the roof triangle, the coal heap
/// and its number wheels, the beam and its key door, the symbol swapper, the clock and the twelve rotators
/// of the back room.
class Level12 : public LevelScript<LevelBase12> {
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
    void tapToys();
    void postcardRules();

    // The puzzles, in the order in which every frame polls them: the train (level12_train.cpp), the items
    // (level12_items.cpp) and the mechanisms (level12_mechanisms.cpp).

    void trainFrontMaze();
    void bagInteraction();
    void swapperLikovi();
    void clockPuzzle();
    void starInteraction();
    void triRotatorPuzzle();
    void pipePuzzle();
    void shovelPuzzle();
    void gredaPuzzle();
    void keydoor();
    void memoryPuzzle();

    /// The end of a find-the-differences pick: a wrong one turns every rotator back.
    void judgePick();
    /// A restore keeps no play's stop, so the coal comes back to rest where its digs have left it.
    void restCoal();

    /// The maze of the train front, between the points of `empLabSnake_List`.
    std::vector<Segment> lines;
    SwapPuzzle likoviSwap;
    /// How often the shovel has gone into the coal, 0 to 3.
    int coalState = 0;
    /// True while a pick among the back room's rotators is judged.
    bool lockPuzzle = false;
    /// The last pick, by its index in `kakRotators_List`.
    int selectedPiece = 0;
    /// The joystick: from each of its four ends to its centre.
    std::vector<Segment> pumpLines;
};

}  // namespace tambrel
