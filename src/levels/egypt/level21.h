#pragma once

#include "bindings/LevelBase21.h"
#include "levels/level_script.h"

namespace tambrel {

/// The temple of two obelisks. Two cats sit in the open. One each waits behind the obelisks, the maze, the
/// winch, the sun sphere, the back door and its book, and two behind doors whose keys lie under the roof.
class Level21 : public LevelScript<LevelBase21> {
public:
    void describe(Fields& fields) override;
    void init() override;
    void loadProgress(const LevelProgressNew& snapshot) override;
    void saveProgress(LevelProgressNew& snapshot) override;
    void processEvent() override;
    void setupKidsMode() override;

private:
    static constexpr int MAZE_START = 12;

    void initQuests();
    void initViews();
    void initStartState();
    void initDetents();
    void updateViews();
    void tapToys();

    // The obelisks, the winch, the back door and its book (level21_obelisks.cpp).

    void stecakPuzzle();
    void columnRotators();
    void udicaInteraction();
    void windRope();
    void doorRotorsInteraction();
    void bookPuzzle();
    void unlockBook();

    // The dials under the roof and the doors that their keys open, the sun sphere and the maze
    // (level21_roof.cpp).

    void starsPuzzle();
    void turnDial(AnimatedElement* dial, AnimatedElement* button, float& goal);
    void keysInteraction();
    void sphereInteraction();
    void placeSunSphere();
    void openSunSphere();
    void mazePuzzle();
    void slideStone(int step);
    bool canStep(int cell, int step) const;

    ParticleSystem* fireAfterCat = nullptr;
    ParticleSystem* fire1 = nullptr;
    ParticleSystem* fire2 = nullptr;
    ParticleSystem* fire3 = nullptr;
    ParticleSystem* fire4 = nullptr;
    ParticleSystem* fire5 = nullptr;

    SnakePuzzle snake;
    /// Where the three dials under the roof are turning to.
    float rots1Goal = 0;
    float rots2Goal = 0;
    float rots3Goal = 0;
    /// The maze cell that the stone is in or is sliding to. Cells count row by row from the top left.
    int currentPoint = MAZE_START;
    IndexPairs blockedPaths;
};

}  // namespace tambrel
