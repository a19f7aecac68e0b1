#pragma once

#include <array>

#include "bindings/LevelBase25.h"
#include "levels/level_script.h"
#include "levels/tokyo/level25_rules.h"

namespace tambrel {

/// The factory. Around its sheds and its chimney: the lower doors with their rotor, swapper and two pull
/// levers, the battery door's swapper with two placed pieces, three water valves, the recycling places, the
/// rotor slider that lifts a box, the wire box's lock and its true and wrong lamps, the chimney's mover
/// board, the laser rotors, the two bird rings, the tonac board and the camera lever that stops the flying
/// box.
class Level25 : public LevelScript<LevelBase25> {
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
    void initLoops();
    void initSwappers();
    void initBoards();
    void initBirds();

    void lowerDoorViews();
    void postcardRules();
    void flyingBox();
    void tapToys();

    // The lower doors and the battery door (level25_doors.cpp).

    void doorsPuzzles();
    void swappersElectric();
    /// Where the slot of a swapper stands now, though it was noted before AR mode placed the model.
    Vec3 slotOf(const SwapPuzzle& swapper, int slot) const;

    // The valves, the recycling, the rotor slider and the wire box (level25_machines.cpp).

    void kotaoPuzzle();
    void recycledPuzzle();
    void rotatorSlider();
    void lockRotatorInteraction();
    void trueFalseSwitchPuzzle();

    // The chimney's mover board (level25_chimney.cpp).

    void swipeSaRukom();
    void moveMover(int from, int offset);
    void checkMove(const Element* target);
    void tiltJoystick();
    /// Back on the start, all lights on, ready for a first move.
    void restartChimney();

    // The laser rotors, the bird rings, the tonac board and the camera lever (level25_boards.cpp).

    void laserPuzzle();
    void birdMoversPuzzle();
    void stepRing(const std::array<int, factory::RING_LENGTH>& ring, int direction);
    void checkBirds();
    void tonacPuzzle();
    void hopTonac(Element* piece, const Element* slot);
    void checkTonac();
    void cameraPuzzle();
    void freezeFlyingBox();
    /// A restore keeps no tween: pieces that were on their way go to their nearest free slots.
    void settleBirds();
    void settleTonac();

    SwapPuzzle doorSwap;
    SwapPuzzle swapElectric;
    Object* kotaoParticles = nullptr;
    Vec3 joystickGoalRotation{0};
    bool swipeUsable = true;
    int swipeMoveCount = 0;
    bool resetInput = true;
    /// The five beams, in the order of their emitters.
    std::vector<Object*> lasers;
    float rotorTotalDiff1 = 0;
    float rotorTotalDiff2 = 0;
    /// Made in `init` where each bird piece stands in the scene; the rings are `factory`'s lists of them.
    std::array<Object*, factory::BIRD_SLOTS> emptyMovers{};
    bool moversMoving = false;
    std::array<Vec3, factory::BIRD_SLOTS> correctPositions{};
    bool tonacMoving = false;
};

}  // namespace tambrel
