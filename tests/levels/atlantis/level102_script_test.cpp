#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../bare_level.h"
#include "levels/atlantis/level102.h"

// The secret yard's script on a bare tree of its binding list, set up by `init` and driven frame by frame:
// the tower's wheel lock, which opens only on its code and only once the wheels are let go.
namespace tambrel {
namespace {

using testing::ElementsAreArray;

constexpr std::array<float, 4> CODE{1.0f / 6, 2.0f / 6, 2.0f / 6, 1.0f / 6};

class Level102ScriptTest : public BareLevel<Level102> {
protected:
    Level102ScriptTest() : BareLevel(102) {
        bindBareTree();
        level->init();
    }

    std::vector<AnimatedElement*> wheels() const {
        return {part("numbers_1"), part("numbers_2"), part("numbers_3"), part("numbers_4")};
    }

    void setWheels(const std::array<float, 4>& currents) {
        for (std::size_t i = 0; i < currents.size(); ++i) wheels()[i]->current = currents[i];
    }

    /// A frame without a touch, or with a finger resting on `held`.
    void frame(Element* held = nullptr) {
        level->focused = held;
        level->currentEvent = InteractionEvent::Update;
        level->processEvent();
        level->focused = nullptr;
    }

    bool questDone(std::string_view name) const {
        for (const auto& quest : level->quests) {
            if (quest.name == name) return quest.finished;
        }
        ADD_FAILURE() << name << " is no quest";
        return false;
    }

    bool opened() const {
        return part("doorAtlantida")->playing && part("doorAtlantida")->stopTarget == 1 &&
               element("alien_8")->usable && questDone("openStatue");
    }
};

// Nine cats are free from the start, the tenth waits behind the door; `cat8Zoom` opens no view.
TEST_F(Level102ScriptTest, SetsUpTheYard) {
    std::vector<std::string> quests;
    for (const auto& quest : level->quests) {
        quests.push_back(quest.name);
        EXPECT_TRUE(quest.preferences.empty()) << quest.name;
    }
    EXPECT_THAT(quests, ElementsAreArray({"alien_1", "alien_2", "alien_3", "alien_4", "alien_5", "alien_6",
                                          "alien_7", "alien_9", "alien_10", "openStatue", "alien_8"}));

    std::vector<std::string> areas, cameras;
    for (const Element* area : level->zoomAreas) areas.emplace_back(area->untaggedName());
    for (const Element* camera : level->zoomCameras) cameras.emplace_back(camera->untaggedName());
    EXPECT_THAT(areas, ElementsAreArray({"cat1Zoom", "cat2Zoom", "cat3Zoom", "cat4Zoom", "cat5Zoom",
                                         "cat6Zoom", "cat7Zoom", "cat9Zoom", "cat10Zoom", "cat11Zoom"}));
    EXPECT_THAT(cameras, ElementsAreArray({"camCat1", "camCat2", "camCat3", "camCat4", "camCat5", "camCat6",
                                           "camCat7", "camCat9", "camCat10", "camCat11"}));

    for (int cat = 1; cat <= 10; ++cat) {
        const std::string name = "alien_" + std::to_string(cat);
        EXPECT_EQ(element(name)->usable, cat != 8) << name;
    }

    const std::pair<const char*, float> loops[] = {{"okretac", 0.5f},  {"roster", 0.1f}, {"klimaSmall1", 2},
                                                   {"klimaSmall2", 2}, {"strelice", 1},  {"fanTop", 2}};
    for (const auto& [name, speed] : loops) {
        const AnimatedElement* loop = part(name);
        EXPECT_TRUE(loop->playing && loop->circular) << name;
        EXPECT_EQ(loop->playSpeed, speed) << name;
        EXPECT_LT(loop->stopTarget, 0) << name;
    }

    for (const AnimatedElement* wheel : wheels()) {
        EXPECT_TRUE(wheel->circular);
        EXPECT_EQ(wheel->snapSpeed, 1);
        ASSERT_EQ(wheel->hotspots.size(), 6U);
        for (int face = 0; face < 6; ++face) EXPECT_FLOAT_EQ(wheel->hotspots[face], face / 6.0f);
    }
    EXPECT_FALSE(part("doorAtlantida")->playing);
}

// A wheel still in the finger keeps the door shut, even on its number; it opens on the first frame after.
TEST_F(Level102ScriptTest, OpensTheDoorOnceTheWheelsAreLetGoOnTheCode) {
    setWheels(CODE);
    for (AnimatedElement* wheel : wheels()) {
        frame(wheel);
        EXPECT_FALSE(element("alien_8")->usable);
        EXPECT_FALSE(part("doorAtlantida")->playing);
    }
    // Another part in the finger does not hold the lock.
    frame(element("pot_03"));
    EXPECT_TRUE(opened());
}

// Wrong numbers, or right ones not yet settled, do nothing and need no reset.
TEST_F(Level102ScriptTest, IgnoresAnyOtherCombination) {
    const std::array<float, 4> wrong[] = {
        {1.0f / 6, 2.0f / 6, 2.0f / 6, 2.0f / 6},
        {0, 0, 0, 0},
        {2.0f / 6, 1.0f / 6, 1.0f / 6, 2.0f / 6},
        {1.0f / 6, 2.0f / 6, 2.0f / 6, 1.0f / 6 + 0.0015f},
        // The code as a snapshot stores it, before the wheels have snapped back.
        {42.0f / 255, 84.0f / 255, 84.0f / 255, 42.0f / 255},
    };
    for (const auto& currents : wrong) {
        setWheels(currents);
        frame();
        EXPECT_FALSE(element("alien_8")->usable) << currents[0] << " " << currents[3];
        EXPECT_FALSE(part("doorAtlantida")->playing);
        EXPECT_FALSE(questDone("openStatue"));
    }
    setWheels(CODE);
    frame();
    EXPECT_TRUE(opened());
}

// Once the door has begun to move, the lock is no longer tested.
TEST_F(Level102ScriptTest, StopsOnceTheDoorHasMoved) {
    part("doorAtlantida")->current = 0.004f;
    setWheels(CODE);
    frame();
    EXPECT_FALSE(element("alien_8")->usable);
    EXPECT_FALSE(part("doorAtlantida")->playing);
    EXPECT_FALSE(questDone("openStatue"));
}

}  // namespace
}  // namespace tambrel
