#pragma once

#include "bindings/LevelBase20.h"
#include "levels/level_script.h"

namespace tambrel {

/// The last level of Greece: a harbour under a lighthouse. One cat sits in the open and nine wait behind a
/// puzzle each. Only the coupled sliders depend on another puzzle: the lamps that raise their storey.
class Level20 : public LevelScript<LevelBase20> {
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
    void initScenery();
    void updateViews();
    void tapToys();
    void keepCountsInSnapshot();

    // The compass table, the lighthouse, the statues' clock and the water works (level20_puzzles.cpp). Each
    // puzzle is left alone once its cat is usable.

    void initCompassTable();
    void initLighthouse();
    void initStatueClocks();
    void initWaterWorks();
    void restoreCompass();

    void xSwapperPuzzle();
    void turnCompass();
    void mackaUSvjetioniku();
    void pumpDoorOpen();
    void satNaKipovima();
    void workStatue(AnimatedElement* rotor, AnimatedElement* opener, AnimatedElement* hand);
    void slidersPuzzle();
    void unboltLockDoor();
    void workPulley(std::size_t i);
    void turnWaterWheel();
    float waterCap() const;

    // The tower's lamps and the coupled sliders of the storey they raise, the four rotors, the columns'
    // rings and the item rotors (level20_rotors.cpp), likewise.

    void initLamps();
    void initDoubleSliders();
    void initFourRotors();
    void initColumns();
    void initItemRotors();

    void buttonTopersPuzzle();
    void doubleSlidersPuzzle();
    void dragCoupled(Element* leader, Element* follower);
    void fourRotosPuzzle();
    void pressRotorButtons();
    void moveMiddlePiece();
    void risersPuzzle();
    void itemiCombinationPuzzle();
    void turnItemRotors();
    void fillItemSlots();

    ParticleSystem* shipBoom = nullptr;
    ParticleSystem* handDrop = nullptr;

    SwapPuzzle xSwapper;
    SwapPuzzle farosSwapper;
    std::vector<Segment> xPath;
    /// Whether each gold mover has hooked its blue one, which then follows it at `slidersDiff`.
    std::array<bool, 3> connectedSliders{};
    Vec3 slidersDiff{};
    /// How many lamps each button has lit.
    std::array<int, 4> buttonTopperState{};
    std::vector<Segment> lines;
    /// These three count the quarter turns that their parts are heading for.
    int middlerState = 0;
    std::array<int, 4> rotosStates{};
    std::array<int, 4> itemRotatorStates{};
};

}  // namespace tambrel
