#pragma once

#include "bindings/LevelBase19.h"
#include "levels/code_lock.h"
#include "levels/level_script.h"
#include "levels/tokyo/level19_rules.h"

namespace tambrel {

/// The tram district, the largest model of the game: a tram runs through shop lanes past a river bridge to a
/// tower with a turning top. In it: a ring and a room of four sliders on a turntable, twin sliders that
/// change ends, a pipe board with a drawer, the cabinet's dials and keypad, the tower's dials and hint lamps,
/// the bridge's turning pieces, two boxes and a triangle, a drill for two screws, a ticket machine that sells
/// three cards for the tram and the ship, a battery for the lift, and a lever on the travelling capsule.
class Level19 : public LevelScript<LevelBase19> {
public:
    void init() override;
    void loadProgress(const LevelProgressNew& snapshot) override;
    void saveProgress(LevelProgressNew& snapshot) override;
    void processEvent() override;
    void setupKidsMode() override;

private:
    void initQuests();
    void initViews();
    void initLoops();
    void initPuzzles();

    void viewRules();
    void tapToys();
    void postcardRules();

    // The room of sliders, the twin sliders and the pipe board (level19_room.cpp).

    void rotateSlidersPuzzle();
    void roomSlider(Element* slider);
    int roomPointOf(const Element* slider) const;
    void duoSnake();
    void pipesPuzzle();
    void tryPipeMove(Element* pipe, Vec3 target);
    /// Whether piece i rests on cell j, for each piece: -1 where it rests on none.
    std::array<int, tramDistrict::PIPES> pipeCells() const;
    /// After a restore: pieces in the drawer come back in the drawer, and a piece caught sliding goes onto a
    /// free cell.
    void restorePipes(const LevelProgressNew& snapshot);

    // The cabinet, the keypad, the tower top and the bridge (level19_tower.cpp).

    void rotatorPuzzle();
    void doorCodePuzzle();
    keypad::Parts cabinetKeypad() const;
    void towerPuzzle();
    void bridgersPuzzle();

    // The boxes, the drill and the vending machine (level19_machines.cpp).

    void triangleInteraction();
    void drillInteraction();
    /// Holding a drill's button drives its screw out.
    void drillStand(AnimatedElement* button, AnimatedElement* top, AnimatedElement* screw,
                    AnimatedElement* stand);
    void vendMachine();
    void dispenseCard();

    // The tram's cards, the battery, the train lever and the capsule (level19_tram.cpp).

    void cardInteractions();
    void shipCard();
    void tramCard(Element* item, Element* place, AnimatedElement* placed, AnimatedElement* slotDoor,
                  AnimatedElement* slotDoor2, AnimatedElement* pulley);
    void batteryInteraction();
    void trainInteraction();
    void kapsulaPauser();

    bool resetMove = false;
    bool boardUsable = true;
    Element* selectedSlider = nullptr;
    Element* selectedStart = nullptr;
    Element* selectedEnd = nullptr;
    int centerSliderTarget = 0;
    /// The snapshot keeps a copy of the entry, and the keys drop back whenever it is cleared.
    keypad::CodeLock cabinetLock{tramDistrict::DOOR_CODE, tramDistrict::segmentLit, nullptr, true};
    float towerRotatorGoal = 0;
    std::array<int, tramDistrict::BRIDGERS> bridgersState{};
    int selectedBridger = -1;
    /// The bridge's holders rest at this local x.
    float startX = 0;
    /// Set once the bridge is right, while its short wait runs.
    bool bridgeSolved = false;
    tramDistrict::VendSelection vendMachineState{-1, -1, -1};
    std::array<bool, tramDistrict::CARDS> cardTaken{};
    float batteryTimer = 0;
};

}  // namespace tambrel
