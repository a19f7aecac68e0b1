#include <gtest/gtest.h>

#include "level/element.h"
#include "levels/level_script.h"

namespace tambrel {
namespace {

// A wheel that a finger turns drives what hangs on it by its step in the frame. Crossing its seam between 1
// and 0 must not drive it by nearly a whole turn the other way.
TEST(LevelScriptTest, ATurnAcrossTheSeamIsNoTurnButAStepIsWhatItIs) {
    struct Case {
        float from;
        float to;
        float step;
        float turn;
    };
    const Case cases[] = {
        {0.2f, 0.25f, 0.25f - 0.2f, 0.25f - 0.2f},
        {0.25f, 0.2f, 0.2f - 0.25f, 0.2f - 0.25f},
        {0.98f, 0.02f, 0.02f - 0.98f, 0},
        {0.02f, 0.98f, 0.98f - 0.02f, 0},
        {0.25f, 0.75f, 0.5f, 0},
        {0.75f, 0.25f, -0.5f, 0},
        {0.7f, 0.7f, 0, 0},
    };
    for (const auto& [from, to, step, turn] : cases) {
        AnimatedElement wheel;
        wheel.circular = true;
        wheel.currentPastFrame = from;
        wheel.current = to;
        EXPECT_EQ(stepThisFrame(&wheel), step) << from << " to " << to;
        EXPECT_EQ(turnThisFrame(&wheel), turn) << from << " to " << to;
    }
}

}  // namespace
}  // namespace tambrel
