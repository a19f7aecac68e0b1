#pragma once

#include "bindings/LevelBase22.h"
#include "levels/level_script.h"

namespace tambrel {

/// The smithy with its forge. One cat sits in the open; the others wait behind the barrel drums, the tile
/// board and its hammer, the weapon rack, the shield and chest, the lever track, the attic under the roof
/// that two shields open, the forge and its chimney, and the lasers that rise with the chimney.
class Level22 : public LevelScript<LevelBase22> {
public:
    void describe(Fields& fields) override;
    void init() override;
    void loadProgress(const LevelProgressNew& snapshot) override;
    void saveProgress(LevelProgressNew& snapshot) override;
    void processEvent() override;
    void setupKidsMode() override;

    /// The points that the four tiles must rest on, by tile.
    static constexpr std::array TILE_SOLUTION{11, 5, 2, 8};

private:
    void initQuests();
    void initViews();
    void initStartFlags();
    void updateViews();
    void secretStoneAndPostcards();
    void tapToys();
    void keepLaserStatesInSnapshot();

    // Drums, tiles, lasers and the lever track (level22_puzzles.cpp). Each is left alone once its cat is
    // usable.

    void swapSliders(int index1, int index2);
    void rotorsPuzzle();
    void selectRotorPiece(Element* piece);
    std::array<Element*, 3> junctionSlots() const;
    bool isEmpty(const Element* slot) const;
    void settleRotorPiece();
    bool rotorPiecesSorted() const;

    void likoviSwipe();
    int getCurrentSliderPoint(const Element* tile) const;
    void tryMove(Element* tile, const Element* target);
    void endOfSlide();
    void restoreTiles();

    void lasersPuzzle();
    void snakeRotosPuzzle();
    bool isLeverPointOpen(int point) const;

    // The rack, the chest, the roof, the forge, the doors and the attic (level22_workshop.cpp).

    void weaponsPuzzle();
    void shieldPuzzle();
    void turnShield();
    void unlockChest();
    void liftShrineLid();
    void roofOpen();
    void firePlace();
    void raiseChimney();
    void signPuzzle();
    void ormarInteraction();
    void cutPillow();
    void turnBarrierKey();

    ParticleSystem* chimneySmoke = nullptr;
    ParticleSystem* fireBig = nullptr;
    ParticleSystem* swordSmoke = nullptr;

    bool swipeUsable = false;
    /// A tile has moved in this stroke already.
    bool resetSwipe = false;
    OptionalList<bool> laserButtonsState;
    /// The track point that the lever stood on when its drag began.
    int currentElement = 0;

    Element* selectedSlider = nullptr;
    Element* selectedStart = nullptr;
    Element* selectedEnd = nullptr;
};

}  // namespace tambrel
