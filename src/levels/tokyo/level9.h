#pragma once

#include "bindings/LevelBase9.h"
#include "levels/code_lock.h"
#include "levels/level_script.h"
#include "levels/tokyo/level9_rules.h"

namespace tambrel {

/// The drone tower. A drone circles it with a key card. Around its floors: the door keypad whose code the
/// neon sign shows, the pipe panel behind two doors, the card slot with its dial, the coupled window dials
/// with their locks, the billboard's dials, the crate with a slider on each face, the trash bin's battery and
/// the door it charges, the laser wall, and the cooking device that makes a cat.
class Level9 : public LevelScript<LevelBase9> {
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
    void initPuzzles();

    void tapToys();
    void postcardRules();
    void droneRide();
    /// A snapshot holds the level's own arrays, so what changes after it still reaches the file.
    void keepArraysInSnapshot();

    // The door keypad, the pipe panel and the card slot (level9_panels.cpp).

    void doorCodePuzzle();
    keypad::Parts doorKeypad() const;
    void pipePuzzle();
    bool pipesJoin() const;
    void cardInteraction();

    // The window dials, the billboard dials and the crate (level9_dials.cpp).

    void windowRotatorPuzzle();
    /// Each lock's button and block as `locked` has it.
    void poseLocks();
    void rotatorPuzzle();
    void boxPuzzle();
    /// The face of the crate in front, 0 while it stands between faces.
    int frontFace() const;

    // The trash bin and battery door, the laser wall and the cooking device (level9_machines.cpp).

    void trashInteraction();
    void laserDoor();
    void deviceInteraction();
    /// A hold button sinks while the finger is on it and rises again when it is let go.
    void holdButton(AnimatedElement* button);

    keypad::CodeLock doorLock{droneTower::DOOR_CODE, keypad::segmentLit, &LevelProgressNew::inputNumber};
    SwapPuzzle pipesSwap;
    std::array<bool, droneTower::WINDOW_DIALS> locked{};
    std::array<int, droneTower::CRATE_FACES> crateSlidersState = droneTower::CRATE_START;
    /// Seconds that the device has stood shut with its inner part in.
    float cookCatTimer = 0;
    ParticleSystem* steam = nullptr;
    droneTower::DroneRide pilotRide;
};

}  // namespace tambrel
