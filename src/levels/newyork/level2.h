#pragma once

#include <array>

#include "bindings/LevelBase2.h"
#include "levels/level_script.h"

namespace tambrel {

/// A street block of three floors that nest, with a hydrant, a traffic light on a turntable, a truck, a bank
/// with a safe, a water tower and ladders. One cat waits on the roof; the others behind the hydrant's doors,
/// the truck's two doors, the traffic light, a window code, the ladders, the water tower, the safe and the
/// front window, for whose two squares a memory board and a copy board must be solved.
class Level2 : public LevelScript<LevelBase2> {
public:
    void init() override;
    void loadProgress(const LevelProgressNew& snapshot) override;
    void saveProgress(LevelProgressNew& snapshot) override;
    void processEvent() override;
    void setupKidsMode() override;

private:
    using Lamps = std::array<bool, 3>;
    using Cards = std::array<bool, 6>;

    void initQuests();
    void initZoomAreas();
    void initDetents();
    void initFlags();

    void tapToys();
    void pairZoomAreas();
    void closePostcardViews();
    /// The level's own arrays stand in the last snapshot as they are now, as saved games have always had
    /// them.
    void shareBoardsWithSnapshot();

    // The street (level2_street.cpp)

    void hidrantInteraction();
    void truckFront();
    void semaforPuzzle();
    void handleTrafficLightClick(AnimatedElements lights, Lamps& state, int i);
    void colourLamps(AnimatedElements lights, const Lamps& state) const;
    void keyInteraction();

    // The upper floors (level2_upstairs.cpp)

    void combinationLockPuzzle();
    void ladderInteraction();
    void vodotoranjPuzzle();
    void snakePuzzle();
    void safePuzzle();
    void restoreSnake();

    // The boards and the front window (level2_boards.cpp)

    void memoryPuzzle();
    void turnMemoryCard(int card);
    void copyBoardPuzzle();
    void placeSquares();
    void itemSlider();
    void restoreMemoryBoard();

    Lamps trafficLightA{};
    Lamps trafficLightB{};
    Lamps trafficLightC{};
    bool semaforComplete = false;

    SnakePuzzle snakePuzzle1;
    SwapPuzzle snakeSwapper;

    Cards memoryState{};
    /// Not saved: a restore works it out from the cards that are face up.
    Cards memoryCorrectStates{};
    int memorySelected1 = -1;
    int memorySelected2 = -1;
    Cards copyBoardState{};
};

}  // namespace tambrel
