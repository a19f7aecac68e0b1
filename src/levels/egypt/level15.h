#pragma once

#include "bindings/LevelBase15.h"
#include "levels/level_script.h"

namespace tambrel {

/// A harbour with a ship and a lighthouse. Three cats sit in the open. The others wait behind a square lock,
/// a cross lock and the stamp board, up the lift, in the laser chamber, and two in the lantern, which the
/// ship's anchor raises.
class Level15 : public LevelScript<LevelBase15> {
public:
    void describe(Fields& fields) override;
    void init() override;
    void loadProgress(const LevelProgressNew& snapshot) override;
    void saveProgress(LevelProgressNew& snapshot) override;
    void processEvent() override;
    void setupKidsMode() override;

private:
    /// One slider of the shape board. It belongs on `rest`, and from there is pulled out to `far`.
    struct Pull {
        Element* slider;
        Element* far;
        Element* rest;
        AnimatedElement* light;
    };

    void initQuests();
    void initViews();
    void initScenery();
    void initStamps();
    void initShapeBoard();
    void initLocks();
    void initLift();
    void initLighthouse();

    void updateCloseViews();
    void tapToys();

    // The stamp board, the square's lever and the shape board (level15_boards.cpp).

    void stampPuzzle();
    void mathPuzzle();
    void shapeSliders();
    void sortSliders();
    void settleSlider(Element* slider);
    void pullSliders();
    void resetLights();

    // The fishing rod, the two locks, the tower and its lift, the anchor, the laser chamber and the lantern's
    // slider (level15_lighthouse.cpp).

    void pecanje();
    void crossInteraction();
    void caterInteraction();
    void mackaJedeRibu();
    void turnTowerWheel();
    void runLift();
    void workLiftButtons();
    void sidroInteraction();
    void dotsPuzzle();
    void dogRotatorPuzzle();
    void slidersTopPuzzle();

    SwipePuzzle stampSwiper;
    /// The shape board's track.
    std::vector<Segment> lines1;
    /// In the order in which they must be pulled.
    std::array<Pull, 4> pulls{};
    /// How many have been.
    int currentLightIndex = 0;
    /// The sliders are on their way back after a pull out of turn.
    bool resetSliders = false;

    ParticleSystem* fire1 = nullptr;
    ParticleSystem* fire2 = nullptr;
    ParticleSystem* pyramidDrop = nullptr;
    ParticleSystem* waterSplash = nullptr;
    std::vector<Object*> lasers;

    /// Only snapshots use it.
    std::array<int, 4> risersState{};
};

}  // namespace tambrel
