#pragma once

#include "bindings/LevelBase13.h"
#include "levels/level_script.h"

namespace tambrel {

/// A windmill on a cliff. Two cats sit in the open, and one each waits behind the arrow buttons, the star
/// lock, the harp tiles and the mill's door. The top buttons let out the ship, whose wheel raises a cat and
/// whose sail shows where the cellar's letters go. The dome's rings lift the mill off the last two.
class Level13 : public LevelScript<LevelBase13> {
public:
    void describe(Fields& fields) override;
    void init() override;
    void processEvent() override;
    void setupKidsMode() override;
    void saveProgress(LevelProgressNew& snapshot) override;
    void loadProgress(const LevelProgressNew& snapshot) override;

private:
    void initQuests();
    void initViews();
    void initScenery();
    void initLocks();
    void initShip();
    void initCellar();
    void initKupola();
    void updateCrowdedViews();
    void tapToys();

    // The harp window, the mill's door, the bolts and the arrow buttons before the star, the star's lock and
    // the barrel (level13_mill.cpp).

    void swipeHarfPuzzle();
    void doorsBig();
    void placeOnDoor(Element* item, Element* place, AnimatedElement* placed);
    void signInteraction();
    void buttonsPuzzle();
    void pressArrowButtons();
    void starPuzzle();
    void barrel();

    // The sea gate's buttons, the ship's wheel and rings, the dome, the wheel's door and the cellar's letters
    // (level13_ship.cpp).

    void circularButtonsPuzzle();
    void updateTopButton(int index);
    void countTopPress(int index);
    void resetTopButtons();
    void shipRotatorsPuzzle();
    void kupolaPuzzle();
    void turnKupolaRings();
    void woodenDoor();
    void cellarPuzzle();

    ParticleSystem* shipEffect = nullptr;
    ParticleSystem* storm = nullptr;

    SwipePuzzle swipeHarf;
    /// The cellar's letters.
    SwipePuzzle swipeJedro;
    /// Which lamps of the arrow buttons are on.
    std::array<bool, 4> buttonsPuzzleState{};
    /// How many top buttons have been held in the order that is shown.
    int circularButtonsState = 0;
};

}  // namespace tambrel
