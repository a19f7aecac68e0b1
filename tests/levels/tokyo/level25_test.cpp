#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../started_level.h"
#include "levels/tokyo/level25_rules.h"

namespace tambrel {
namespace {

class Level25Test : public StartedLevel {
protected:
    Level25Test() : StartedLevel(25) {}

    /// Each piece on its own slot: where the scene has it, or carried to where AR mode put the model.
    void seat(const std::vector<std::string>& pieces, bool carried) {
        for (const std::string& name : pieces) {
            Element* piece = element(name);
            const Vec3 slot = session.homeOf(*piece);
            piece->object()->setPosition(carried ? level().NormalModeToARRatio(slot) : slot);
        }
    }
};

// In AR mode the model is placed after the swappers noted their slots, so both are judged on the slots
// carried to where it stands: scaled, turned with the turntable and moved with the container.
TEST_F(Level25Test, InArModeBothSwappersAreJudgedWhereTheModelStands) {
    level().save->settings.gameMode = GameMode::AR;
    ArState::levelScale = 0.5f;
    ArState::rotatorRotation = 90;
    ArState::levelContainerPose.position = Vec3{1, 0, 2};

    std::vector<std::string> doorPieces;
    for (int i = 1; i <= factory::DOOR_PIECES; ++i) doorPieces.push_back("doorSwappers_" + std::to_string(i));
    const std::vector<std::string> batteryPieces{
        "swappersElectric_01", "swappersElectric_02", "swappersElectric_03", "swapClick_1",
        "swappersElectric_05", "swappersElectric_06", "swapClick_2",         "swappersElectric_08",
        "swappersElectric_09", "swappersElectric_10"};

    // A restore counts the last swap as done, so that each board is judged as it stands.
    level().loadProgress(saved());
    part("doorRotos")->current = 0;
    for (const char* name : {"leverno_1", "leverno_2", "DoorsPull_1", "DoorsPull_2"}) part(name)->current = 1;
    element("swappersElectric_04")->visible = true;
    element("swappersElectric_07")->visible = true;

    seat(doorPieces, false);
    seat(batteryPieces, false);
    level().processEvent();
    EXPECT_FALSE(element("alien_3")->usable);
    EXPECT_FALSE(element("alien_10")->usable);

    seat(doorPieces, true);
    seat(batteryPieces, true);
    level().processEvent();
    EXPECT_TRUE(element("alien_3")->usable);
    EXPECT_TRUE(element("alien_10")->usable);
    ArState::resetArStatics();
}

}  // namespace
}  // namespace tambrel
