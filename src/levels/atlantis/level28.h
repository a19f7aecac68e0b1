#pragma once

#include <array>

#include "bindings/LevelBase28.h"
#include "levels/atlantis/level28_rules.h"
#include "levels/level_script.h"

namespace tambrel {

/// The sunken house. Around it: the front door's eight toggles, the wall's route labyrinth, the tetris panel
/// behind a window, the floor grid that hides the anchor handle, the falling anchor, the statue's vase, the
/// four windows pressed in order, the winch that lifts the hook, the balcony's code, the pool key's dial and
/// the door of the four sharks.
class Level28 : public LevelScript<LevelBase28> {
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
    void initPanels();
    void initMachines();

    void postcardRules();
    void tapToys();

    // The front door, the labyrinth, the tetris panel and the floor grid (level28_panels.cpp).

    void doorButtons();
    void labirintSwap();
    void startLabyrinth();
    /// One piece's step along its route; false while it is still on its way.
    bool stepPiece(int piece);
    /// With piece 0 on its exit: once all stand on exits, the run ends.
    void checkLabyrinth();
    void returnLabyrinthPieces();
    void endLabyrinthReturn();
    void tetrisPuzzla();
    void judgeTetris();
    void endTetrisReturn();
    void floor2Puzzle();

    // The anchor, the vase, the windows, the winch, the balcony, the pool key and the sharks
    // (level28_machines.cpp).

    void anchor();
    void windows();
    void resetWindows();
    void udica();
    void balconyCode();
    void roofPuzzle();
    void rotersPuzzle();

    // What a restore must put right that the element records cannot (level28_restore.cpp).

    void restoreExtras(const LevelProgressNew& snapshot);
    void settleLabyrinth();
    void settleTetris();
    void settleWinch();

    std::array<bool, sunkenHouse::DOOR_BUTTONS> buttonStates{};
    SwapPuzzle likoviSwap;
    std::array<int, sunkenHouse::PIECES> likoviGoal{-1, -1, -1, -1};
    std::array<int, sunkenHouse::PIECES> prevLikoviGoal{-1, -1, -1, -1};
    bool likoviPlaying = false;
    std::array<bool, sunkenHouse::TETRIS_BUTTONS> tetrisButtonsState{};
    bool tetrisPlaying = false;
    int tetrisGoal = 0;
    SwipePuzzle floor2Swipe;
    sunkenHouse::WindowPicks picks;
    int balconSelected = sunkenHouse::NONE;
    int roofPrevHotspot = 0;
    int roofIndex = 0;
    SwipePuzzle rotersSwipe;
    std::array<float, sunkenHouse::SHARKS> rotersGoals{};
};

}  // namespace tambrel
