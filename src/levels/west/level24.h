#pragma once

#include "bindings/LevelBase24.h"
#include "levels/level_script.h"
#include "levels/west/level24_rules.h"

namespace tambrel {

/// The mine. A lift hangs one of three cabins on its rope, a coal train waits for its heap, and a safe turns
/// blocks on its face. One cat sits in the open; the others wait behind the snake over two drums, the button
/// cubes, the coded lights, the riser box with its blocks, dial and locks, the safe, the lift and the bird
/// cage in its top cabin, the coal train and the three gears.
class Level24 : public LevelScript<LevelBase24> {
public:
    void describe(Fields& fields) override;
    void init() override;
    void loadProgress(const LevelProgressNew& snapshot) override;
    void saveProgress(LevelProgressNew& snapshot) override;
    void processEvent() override;
    void setupKidsMode() override;

private:
    void initQuests();
    void initViews();
    void initStartFlags();
    void updateViews();
    void tapToys();
    void kidsLift();
    void keepLightsInSnapshot();

    // The snake, the button cubes and the coded lights (level24_rotors.cpp).

    void setupLines();
    void snakePuzzle();
    void buttonRotatorPuzzle();
    void emmisionButtonsPuzzle();

    // The riser box and the safe (level24_boxes.cpp).

    void swipePuzzle();
    int blockIndex(const Element* block, Elements points) const;
    void tryMove(Element* block, Element* point);
    void endOfBlockMove(Element* block);
    void riserBox1Puzzle();
    void resetSafe();
    void registerDialDetents();
    void safePuzzle();
    void safeSwiper();
    void endOfSafeMove(Element* block, Element* slot);
    bool safeSolved() const;
    void openSafe();
    void swapPositions(Element* a, Element* b, bool rotate);
    void restoreBoxes();

    // The lift, the bird cage, the coal train and the gears (level24_lift.cpp).

    void liftPuzzle();
    int liftSelection() const;
    void swipeRotatorPuzzle();
    int ringIndex(const Element* slider) const;
    void endOfRingStep(int first, int second);
    void coalInteraction();
    void gearInteraction();
    void restoreLiftAndCage();

    ParticleSystem* coalSystem = nullptr;
    ParticleSystem* smokeySystem = nullptr;

    std::vector<Segment> fixedLines;
    std::vector<Segment> addonLines;
    std::vector<Segment> pathLines;
    /// A rotor of the snake has been touched; the track is rebuilt once both rest on detents.
    bool resetLines = false;
    /// Kept in the snapshot for its own sake; nothing reads it.
    bool resetSwipe = false;
    /// The riser dial's detent in the last frame, and the one that it held before its last change.
    int prevFrameHotspot = 0;
    int prevHotspot = 0;
    /// By cube, the toggle of each light button.
    mine::LightPattern buttonsStates{};
    /// The lift selector's track.
    std::vector<Segment> lines;
    /// The cabin on the rope, or -1 before the first trip.
    int currentLiftUp = -1;
    /// The bird cage rotor's detent in the last frame in which the ring could step.
    int prevRotatorHotspot = 0;
    /// False while the cage's sliders travel.
    bool rotorUsable = true;
    /// False while a safe block travels.
    bool swipePuzzleUsable = true;
};

}  // namespace tambrel
