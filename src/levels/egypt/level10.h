#pragma once

#include "bindings/LevelBase10.h"
#include "levels/level_script.h"

namespace tambrel {

class LineRenderer;

/// A jackal's statue on a shrine, at a dig. Five cats sit in the open, and one each waits in the crate, the
/// column and the statue's head, behind the maze, and in the chamber that the laser opens.
class Level10 : public LevelScript<LevelBase10> {
public:
    void describe(Fields& fields) override;
    void init() override;
    void loadProgress(const LevelProgressNew& snapshot) override;
    void saveProgress(LevelProgressNew& snapshot) override;
    void processEvent() override;
    void setupKidsMode() override;

    /// Clamps degrees to the turn of the range that lies nearest, so 340 is within -35…35 and stays 340.
    static float clampAngle(float angle, float min, float max);

private:
    void initQuests();
    void initLaser();

    void leverInteraction();
    void codePuzzle();
    void pyramidOpenerPuzzle();
    void tapToys();
    void closeEmptyViews();

    // The pyramids, the switches and the gun whose beam opens the chamber (level10_laser.cpp).

    void laserPuzzle();
    void placePyramids();
    void slidePyramids();
    void showBeam(bool shown);
    void aimGun();
    /// Whether the beam ends on the receiver.
    bool castBeam();

    // The maze's rollers and ball (level10_maze.cpp).

    void labirint();
    /// The index of the track's point that it is on, or -1 between points.
    int getCurrentSliderPoint(const Element* slider) const;
    Vec3 mazeTilt() const;
    void chooseMazeLine(int point, Vec3 direction);
    void rollBall(Vec3 tilt);

    LineRenderer* laser = nullptr;
    /// The sparkle at the beam's end.
    ParticleSystem* particleSystem = nullptr;
    /// Only saved and restored.
    int selectedRotator = -1;
    ParticleSystem* njuskaHit = nullptr;
    ParticleSystem* stoneHit = nullptr;
    ParticleSystem* fire1 = nullptr;
    ParticleSystem* fire2 = nullptr;
    /// The piece of the maze's track that the ball is on, as indexes into `empColors_List`.
    std::pair<int, int> currentLine{0, 1};
};

}  // namespace tambrel
