#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../started_level.h"
#include "level/lifecycle/steps.h"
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

// A snapshot keeps the flag of a move under way but not its tweens. The chimney, caught as it sent the mover
// home after its sixth move, starts afresh; a bird and a tonac piece caught between slots go to their nearest
// free ones, and each board takes moves again.
TEST_F(Level25Test, ARestoreEndsTheMovesThatWereUnderWay) {
    Element* mover = element("moverSolo");
    mover->object()->setPosition(session.homeOf(*element("empjoPath_03")) + Vec3{0, 0.03f, 0});
    for (int i = 1; i <= factory::BATTERY_LIGHTS; ++i)
        element("turnOnBat_" + std::to_string(i))->visible = false;

    Element* bird = element("birdMovers_01");
    const Vec3 birdFrom = bird->position();
    const Vec3 birdTo = element("birdMovers_02")->position();
    bird->object()->setPosition(birdFrom + (birdTo - birdFrom) * 0.4f);
    element("birdMovers_02")->object()->setPosition(birdTo + (birdTo - birdFrom) * 0.6f);

    Element* tonac = element("moveMeTonac_3");
    const Vec3 free = element("empMoveLine_08")->position();
    tonac->object()->setPosition((tonac->position() + free) / 2.0f + Vec3{0, 0, 0.03f});

    LevelProgressNew snapshot = saved();
    snapshot.swipeUsable25 = false;
    snapshot.swipeMoveCount = factory::BATTERY_LIGHTS;
    snapshot.moversMoving = true;
    snapshot.tonacMoving = true;
    level().loadProgress(snapshot);

    const LevelProgressNew after = saved();
    EXPECT_TRUE(after.swipeUsable25);
    EXPECT_EQ(after.swipeMoveCount, 0);
    EXPECT_FALSE(after.moversMoving);
    EXPECT_FALSE(after.tonacMoving);
    EXPECT_LT(glm::distance(mover->position(), element("empjoPath_01")->position()), 1e-5f);
    EXPECT_EQ(mover->object()->parent(), element("sevenDoor")->object());
    for (int i = 1; i <= factory::BATTERY_LIGHTS; ++i)
        EXPECT_TRUE(element("turnOnBat_" + std::to_string(i))->visible) << i;

    // Each piece on a slot of its own: the birds on the places where the pieces started, the tonac pieces on
    // the board's five.
    const auto seatedOnce = [&](const std::string& stem, int count, const std::vector<Vec3>& slots) {
        std::vector<int> taken;
        for (int i = 1; i <= count; ++i) {
            const std::string number = (count > 9 && i < 10 ? "0" : "") + std::to_string(i);
            const Vec3 at = element(stem + number)->position();
            for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot)
                if (glm::distance(at, slots[slot]) < 1e-5f) taken.push_back(slot);
        }
        std::ranges::sort(taken);
        EXPECT_EQ(taken.size(), static_cast<std::size_t>(count)) << stem;
        EXPECT_EQ(std::ranges::adjacent_find(taken), taken.end()) << stem;
    };
    std::vector<Vec3> birdSlots;
    for (int i = 1; i <= factory::BIRD_SLOTS; ++i)
        birdSlots.push_back(
            session.homeOf(*element((i < 10 ? "birdMovers_0" : "birdMovers_") + std::to_string(i))));
    std::vector<Vec3> tonacSlots;
    for (int j = factory::TONAC_FIRST_SLOT + 1; j <= factory::TONAC_FIRST_SLOT + factory::TONAC_SLOTS; ++j)
        tonacSlots.push_back(
            element((j < 10 ? "empMoveLine_0" : "empMoveLine_") + std::to_string(j))->position());
    seatedOnce("birdMovers_", factory::BIRD_SLOTS, birdSlots);
    seatedOnce("moveMeTonac_", factory::TONAC_PIECES, tonacSlots);
}

// Once the panel is open, the touch that stops the line frees the eighth cat on its first frame, while the
// finger still holds the lever; let go, the lever goes over to its end.
TEST_F(Level25Test, TheDesksLeverGoesOverOnceLetGo) {
    part("openControl")->current = 1;
    AnimatedElement* lever = part("joyStick2");
    level().focused = lever;
    for (int frame = 0; frame < 10; ++frame) {
        level().processEvent();
        Steps::stepElements(level());
    }
    EXPECT_TRUE(element("alien_8")->usable);
    release(lever);
    session.wait(1);
    EXPECT_EQ(lever->current, 1.0f);
}

}  // namespace
}  // namespace tambrel
