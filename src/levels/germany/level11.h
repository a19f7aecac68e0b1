#pragma once

#include "bindings/LevelBase11.h"
#include "levels/level_script.h"

namespace tambrel {

/// A water mill by a river. Two cats sit in the open; the others wait behind the carriage door, the snake
/// window, the fishing pole and its cat box, the lantern, the two window rotators, the main door's buttons
/// and the two swap boards that ride on the turning wheel.
class Level11 : public LevelScript<LevelBase11> {
public:
    void describe(Fields& fields) override;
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
    void keepButtonsInSnapshot();

    // The puzzles (level11_puzzles.cpp), in the order in which every frame polls them.

    void doorSliderPuzzle();
    /// The index in `swipePath` of the first stop under the small slider, or -1.
    int getCurrentSliderPoint(const Element* smallSlider) const;
    void swipeSmallSlider(std::size_t index);
    void hookInteraction();
    void windowInteraction();
    void lanternInteraction();
    void wheelInteraction();
    void windmillInteraction();
    void buttonsPuzzle();
    void sliderPuzzle();
    /// Drags a snake slider along the track on its side of the rotator, while the other one is on the far
    /// side.
    void updateSnaker(Element* snaker, const Element* otherSnaker, const Element* lowerPoint,
                      const Element* upperPoint);

    /// A small slider on the carriage rides with it; one on a fixed stop stays with the door.
    void seatOnStop(Element* smallSlider, int stop);
    void restoreDoorSliders();

    /// The eight stops of the door's small sliders: five on the door, then three on the carriage.
    std::vector<Element*> swipePath;
    /// False while a small slider is moving, so that a second move waits for it.
    bool swipeUsable = true;
    /// The cat box hangs on the pole's hook and follows its tip.
    bool boxConnecteHook = false;
    /// By the index of `doorButtons_List`.
    OptionalList<bool> pressedButtons;
    SwapPuzzle circleSwappers;
    SwapPuzzle cubeSwappers;

    ParticleSystem* chimneySmoke = nullptr;
    ParticleSystem* shipHit = nullptr;
};

}  // namespace tambrel
