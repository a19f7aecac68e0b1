#pragma once

#include <array>
#include <utility>
#include <vector>

#include "bindings/LevelBase16.h"
#include "levels/level_script.h"

namespace tambrel {

/// A barn with a windmill, a rooster on a rising roof, a safe under the roof, a crate on a swinging rope and
/// a carriage that rolls out once the front doors are open. Its cats wait behind nine presses in order, six
/// path rotors, the mill's dials, two symbol rotors, the rooster's sequence, the scissors and the crate, the
/// roof lever and the safe, the hammer and the doors, the carriage's lock and the car on its roof.
class Level16 : public LevelScript<LevelBase16> {
public:
    void init() override;
    void loadProgress(const LevelProgressNew& snapshot) override;
    void saveProgress(LevelProgressNew& snapshot) override;
    void processEvent() override;
    void setupKidsMode() override;

    /// The order of the presses, as indexes into `rotatingSliders_List`.
    static constexpr std::array FARAWAY_CORRECT{1, 4, 6, 10, 7, 11, 13, 0, 2};
    /// Whether the presses so far could still become the order.
    static bool startsTheOrder(const std::vector<int>& presses);

    /// The carriage roof's grid: four rows of three points, k = 3 × row + column.
    static constexpr int GRID_COLUMNS = 3;
    static constexpr int GRID_POINTS = 12;
    static constexpr int CAR_GOAL = 7;
    /// The point that a move in `direction` leads to from `point`, or -1 off the grid. Direction 0 is + 1,
    /// 1 is − 3, 2 is − 1 and 3 is + 3.
    static int stepFrom(int point, int direction);
    /// Whether the roof's track joins the two points.
    static bool joined(int a, int b);

private:
    void initQuests();
    void initViews();
    void initPuzzles();

    void updateViews();
    void tapToys();
    void shareOrderWithSnapshot();

    // The barn's puzzles (level16_barn.cpp).

    void farawayPuzzla();
    void pathPuzzle();
    void vjetrenjacaPuzzle();
    void rotateTriangles();
    /// A rotor of the symbol dials turns by an eighth when it is at rest.
    static void turnRotor(AnimatedElement* rotor, float& goal, float step);
    void kokotPuzzle();

    // The yard's and the carriage's puzzles (level16_carriage.cpp).

    void skareInteraction();
    void krovInteraction();
    void cekicInteraction();
    /// A strike on `place` with `hammer`, which drives in `nail`; the hammer comes back unless it is the
    /// last.
    void strike(Element* place, AnimatedElement* hammer, AnimatedElement* nail, bool allowed);
    void carriegeLock();
    void carriagePuzzle();
    void tryMove(int target);

    bool farawayReset = false;
    std::vector<int> farawayUsed;
    /// Whether the last snapshot still holds `farawayUsed` itself, so that presses reach it.
    bool farawayShared = false;
    float rotos1Goal = 0;
    float rotos2Goal = 0;
    int solutionIndex = 0;
    int kokotIndex = 0;
    bool kokotCorrect = false;
    int pathDir = 0;
    int currentPoint = 0;
};

}  // namespace tambrel
