#pragma once

#include "bindings/LevelBase4.h"
#include "levels/level_script.h"

namespace tambrel {

/// A tavern with a beer drum before its door, barrels and a cellar. One cat sits on the drum; the others wait
/// behind the drum's crossing and its picture, two boxes of sliding blocks, a lock of four rollers on the
/// chimney, a gate, a lever and a key, the pump in the cellar, a double door with an antler, a valve and a
/// lone window.
class Level4 : public LevelScript<LevelBase4> {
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
    void initDrum();
    void initGrids();
    void initBuilding();

    void loneWindow();
    void valveInteraction();
    void catView();
    void secretDoor();
    void tapToys();
    void postcardViews();

    // The drum and the grids (level4_drum.cpp).

    /// The crossing's arms, each from its outer end to the centre; arm k lies along detent k of the rotator.
    static constexpr int ARMS = 4;
    std::array<std::array<Element*, 3>, ARMS> crossingArms() const;
    /// The arm's outer and middle points, and the centre while the rotator points along that arm.
    std::vector<Element*> getDragList(int pathIndex) const;
    bool isOnCentre(const Element* slider) const;
    void sliderXPuzzle();
    void drumSwapper();
    void colourGrid();
    void objectGrid();

    // The building (level4_building.cpp).

    void roofWindowInteraction();
    void combinationLock();
    void barrelRotators();
    void sliderGateInteraction();
    void pumpInteraction();
    void keyDoor();
    void doubleDoorInteraction();
    void doorBolts();
    void doorLeaves();
    void antlerAndLever();

    /// The arm of the crossing that each slider runs on.
    int sliderX1Path = 0;
    int sliderX2Path = 0;
    SwapPuzzle beerSwap;
    SwipePuzzle numberSwipePuzzle;
    SwipePuzzle kockaSwipePuzzle;
};

}  // namespace tambrel
