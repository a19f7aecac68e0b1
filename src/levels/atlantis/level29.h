#pragma once

#include <vector>

#include "bindings/LevelBase29.h"
#include "levels/atlantis/level29_rules.h"
#include "levels/level_script.h"

namespace tambrel {

/// The sunken tower with its trident statue. Around it: the tile swap that opens the tower, the key lock of
/// three sliders, the statue's risers and turning base, the chest, the cracked wall, the roof's dice track,
/// the sundial, the light show, the crank, the sliding blocks, the saw and the lever.
class Level29 : public LevelScript<LevelBase29> {
public:
    void init() override;
    void loadProgress(const LevelProgressNew& snapshot) override;
    void saveProgress(LevelProgressNew& snapshot) override;
    void processEvent() override;
    void setupKidsMode() override;

private:
    void initQuests();
    void initViews();
    void initFlags();

    void viewRules();
    void potRule();
    void postcardRules();
    void tapToys();

    // The tower's door, the key lock, the statue, the chest, the wall, the saw and the lever
    // (level29_puzzles.cpp).

    void likoviSwapPuzzle();
    void keyPuzzle();
    void statueInteractions();
    void chest();
    void crackWall();
    void vasePuzzle();
    void sawPuzzle();
    void leverPuzzle();

    // The roof, the light show, the crank and the sliding blocks (level29_boards.cpp).

    void roofPuzzle();
    /// Die `pips` sends the marker on.
    void moveSlider(int pips);
    void moveMarker();
    void returnDice();
    void buttonsPuzzle();
    void runLightShow();
    void pressAnswer(int button);
    void clearEntry();
    void memoryClickPuzzle();
    void slidersPuzzle();
    /// Drives block `k` and its rail for a frame. Whether the block stood on its mark, and was not held.
    bool moveBlock(int k);
    bool isEmptyTaken(int cell) const;

    SwapPuzzle likoviSwap;
    bool roofUsable = true;
    int sliderGoal = 0;
    int sliderPoint = 0;
    bool resetRoof = false;
    int showLightsIndex = sunkentower::NO_SHOW;
    std::vector<int> buttonsIndex;
    // Carried through snapshots, though no puzzle reads them.
    int memoryPuzzleIndex = 0;
    int memoryWaitingFor = -1;
};

}  // namespace tambrel
