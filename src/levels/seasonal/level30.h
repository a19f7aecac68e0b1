#pragma once

#include "bindings/LevelBase30.h"
#include "levels/level_script.h"

namespace tambrel {

/// The haunted house. Around it: the chimney's gate with its hint slider and three button panels, the tomb
/// and its grave code, the cauldron under the lifting roof, the well, wheels and hearse with the nailed
/// coffin, the front door's potion bottles, the cage, the front window's dials, the pump, and the back
/// windows' drop block and column sliders.
///
/// Its progress lives in its elements; a restore only sets right what the door panels keep in their puzzle
/// objects.
class Level30 : public LevelScript<LevelBase30> {
public:
    void init() override;
    void loadProgress(const LevelProgressNew& snapshot) override;
    void saveProgress(LevelProgressNew& snapshot) override;
    void processEvent() override;
    void setupKidsMode() override;

private:
    void initQuests();
    void initViews();

    void postcardRules();
    void tapToys();

    // The chimney, its gate and its panels (level30_chimney.cpp).

    void initChimney();
    void chimneyPuzzle();
    void doorPuzzles();
    void restorePanels();

    // The rest of the house (level30_house.cpp).

    void tombPuzzle();
    void kazan();
    void garazePuzzle();
    void hammerOnNails();
    void frontDoor();
    void frontSwapperPuzzle();
    void cage();
    void frontWindow();
    void pumpChimney();
    void columnRiser();

    PatternPuzzle doorPuzzle;
    PatternPuzzle doorPuzzle2;
    PatternPuzzle doorPuzzle3;
    SwapPuzzle frontSwapper;
};

}  // namespace tambrel
