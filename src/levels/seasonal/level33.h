#pragma once

#include <array>
#include <vector>

#include "bindings/LevelBase33.h"
#include "levels/level_script.h"
#include "levels/seasonal/level33_rules.h"

namespace tambrel {

/// The summer beach: four summer houses, a lighthouse, a chest and an umbrella on the sand, and a boat
/// landing. Nine wall panels (the sliders with their blockers, the token row with its turntables, the arrow
/// lifts, the sun buttons, the circular windows' dials, the tris panel, the number tokens, the rotation
/// pieces and the anchor star), and the items that open the lighthouse, a house door, the chest and the
/// windows.
class Level33 : public LevelScript<LevelBase33> {
public:
    void init() override;
    void loadProgress(const LevelProgressNew& snapshot) override;
    void saveProgress(LevelProgressNew& snapshot) override;
    void processEvent() override;
    void setupKidsMode() override;

private:
    void initQuests();
    void initViews();
    void initPanels();

    /// A press of a panel's button, which plays its press whatever the panel makes of it.
    bool pressed(AnimatedElement* button);

    // The nine panels (level33_panels.cpp).

    void slidersPuzzle();
    void swipeWithButton();
    void arrowSliders();
    void sunButtons();
    void doubleWindows();
    void trisPuzzle();
    void numberSliders();
    void rotPuzzle();
    void behindSidro();

    // The items, the sliding part, the umbrella, the balconies and the doors (level33_machines.cpp).

    void slidingPart();
    void umbrella();
    void balconyCoins();
    void innerDoor();
    void shipsWheel();
    void anchor();
    void chest();

    // What a restore must put right that the element records cannot (level33_restore.cpp).

    void restoreExtras(const LevelProgressNew& snapshot);
    void settleTokenRow();
    void settleSunButtons();

    summerBeach::Rows slidersPosIndex = summerBeach::SLIDER_STARTS;
    SwipePuzzle swipePuzzle;
    summerBeach::Rows trisPosIndex = summerBeach::TRIS_STARTS;
    std::vector<Segment> lines;
    std::vector<Segment> sidroLines;
    int rotPuzzleSelected = 0;
    summerBeach::Turns rotPuzzleRotations{};
    bool firstFrame = false;
};

}  // namespace tambrel
