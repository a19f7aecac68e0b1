#pragma once

#include "bindings/LevelBase3.h"
#include "levels/level_script.h"

namespace tambrel {

/// A building site with a crane. Two cats only have to be found; the others wait behind the paint buckets,
/// the hot-dog stand's bottles, the sand, the helmets and the wrench's nuts, the brick and its key, the
/// garage and the truck's window crank, the crane's battery maze and magnet, and the disc with three sliders.
class Level3 : public LevelScript<LevelBase3> {
public:
    void init() override;
    void loadProgress(const LevelProgressNew& snapshot) override;
    void saveProgress(LevelProgressNew& snapshot) override;
    void processEvent() override;
    void setupKidsMode() override;

private:
    void initQuests();
    void initZoomAreas();
    void initPuzzles();

    void shovelInteraction();
    void updateViews();
    void postcardRules();
    void tapToys();

    // The puzzles, in the order in which every frame polls them: the street (level3_street.cpp) and the
    // crane and its disc (level3_crane.cpp).

    void bucketPuzzle();
    void helmetPuzzle();
    void ketchupPuzzle();
    void maticeInteraction();
    void keyInteraction();
    void brickInteraction();
    void doorInteraction();
    void labirint();
    void dizalica();
    void rotatorSlidersPuzzle();

    /// The bottles lift straight up, and two that trade places pass each other raised.
    void liftBottles();
    bool bottlesAlternate() const;
    void tryMove(int target);
    /// The five lamps of the crane's control box, lit up to `lamp`, 1 to 5.
    void lightLamps(int lamp);
    /// The slot on the disc's track, 0 to 3, for the disc's present detent.
    Element* slotPoint(int slot) const;
    AnimatedElement* facedDoor() const;
    /// The first point that the slider stands on, by its index in `empPathDoor_List`, or -1.
    int getCurrentSliderPoint(const Element* slider) const;
    bool isPointTaken(const Element* point, const Element* selected) const;
    void workOutTrack(Element* slider);

    SwapPuzzle ketchupSwap;
    int currentPoint = 0;
    /// Kept in the snapshot as it always was; no rule reads it.
    bool labirintUsable = true;
    /// Where the load hangs below the chain, from the moment that the magnet grips it.
    Vec3 craneDiff{};
    bool attached = false;
    /// Kept in the snapshot as it always was; nothing counts it.
    int wrenchUsedTimes = 0;
    Element* startPoint = nullptr;
    Element* endPoint = nullptr;
    /// The slider whose track was worked out last, which it keeps until the disc or another slider is held.
    Element* selectedSlider = nullptr;
};

}  // namespace tambrel
