#pragma once

#include "bindings/LevelBase23.h"
#include "levels/code_lock.h"
#include "levels/level_script.h"
#include "levels/newyork/level23_rules.h"

namespace tambrel {

class LineRenderer;

/// The skyscraper. Its two floors ride on a holder that two lift buttons raise and lower. On the ground
/// floor: the phone booth with its coin and code, the symbol blocks, the three dials, the eagle hall with its
/// lamp, sliders, swapper, lever and statue, and the circle plate. On the upper floor: the roof dials, the
/// windows and their tile panel, the telescope that calls the balloon with its lock, and the turntable track.
class Level23 : public LevelScript<LevelBase23> {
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
    void initRandomStarts();
    void initBoards();
    void postcardRules();

    // The lift, the phone booth, the symbol blocks, the dials, the eagle hall and the circle plate
    // (level23_ground.cpp).

    void moveScraper();
    void phoneBooth();
    keypad::Parts phoneKeypad() const;
    void eagleStatue();
    void turnLamp();
    void eagleSwapperPuzzle();
    bool eagleInOrder() const;
    void likoviSliders();
    bool isTaken(const Element* point) const;
    void endOfLikoviMove();
    void tripleRotators();
    void circleSwapperPuzzle();
    void restoreCirclePlate();

    // The roof dials, the windows and panel, the telescope and balloon, and the track (level23_top.cpp).

    void openTopPuzzle();
    void swapperWindows();
    void buttonsSwapPuzzle();
    void startPanelSwap();
    int tileInSlot(int slot) const;
    void endOfPanelSwap();
    void restorePanel();
    void telescopePuzzle();
    void hotBaloon();
    void snakePuzzle();

    SwapPuzzle eagleSwapper;
    SwapPuzzle circleSwapper;
    /// The circle plate's slots in the plate's own frame, for the plate moves with its floor.
    std::vector<Vec3> circleSlots;

    keypad::CodeLock phoneLock{skyscraper::PHONE_CODE, keypad::segmentLit, &LevelProgressNew::inputNumber23};

    ParticleSystem* clouds = nullptr;
    ParticleSystem* cloudsTop = nullptr;
    LineRenderer* telescopeLaser = nullptr;

    int snakeCurrentPoint = 0;
    bool likoviUsable = false;
    /// One gesture moves a block one step.
    bool likoviMoveMade = false;

    skyscraper::PanelSelection panel;
    /// False while two tiles trade places.
    bool swapperUsable = false;
    /// Slot i is where tile i+1 belongs, in the tiles' parent.
    std::vector<Vec3> swapperStartPositions;
};

}  // namespace tambrel
