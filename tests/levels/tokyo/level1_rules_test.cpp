#include <gtest/gtest.h>

#include <vector>

#include "levels/tokyo/level1_rules.h"

namespace tambrel::cornershop {
namespace {

// The dial rests on twentieths held in single precision, and the window is judged in double precision.
TEST(Level1RulesTest, TheTrashDialGivesUpItsKeyOnlyInsideItsWindow) {
    const auto twentieth = [](int k) { return static_cast<float>(k) / 20; };
    struct Case {
        float dial;
        bool releases;
    };
    const Case cases[] = {
        {twentieth(8), true},   {0.4f, true},           {twentieth(9), true},   {twentieth(10), true},
        {twentieth(11), true},  {twentieth(12), false}, {0.6f, false},          {twentieth(7), false},
        {twentieth(13), false}, {0.0f, false},          {twentieth(19), false}, {0.39999998f, false},
        {0.59999996f, true},
    };
    for (const auto& [dial, releases] : cases) EXPECT_EQ(releasesTrashKey(dial), releases) << dial;
}

TEST(Level1RulesTest, PipesLineUpWithinAQuarterOfADetentEitherWayRoundTheCircle) {
    struct Case {
        std::vector<float> pipes;
        bool aligned;
    };
    const Case cases[] = {
        {{0.3f, 0.3f, 0.3f, 0.3f, 0.3f}, true},
        {{0.3f, 0.3f, 0.4f, 0.3f, 0.3f}, false},
        {{0.3f, 0.31f, 0.32f, 0.33f, 0.34f}, true},
        // The differences chain from neighbour to neighbour, so the row may drift.
        {{0.5f, 0.52f, 0.54f, 0.56f, 0.58f}, true},
        {{0.99f, 0.0f, 0.01f, 0.0f, 0.99f}, true},
        {{0.0f, 0.98f, 0.0f, 0.02f, 0.0f}, true},
        {{0.0f, 0.95f, 0.95f, 0.95f, 0.95f}, false},
        {{0.9f, 0.9f, 0.9f, 0.9f, 0.1f}, false},
        {{0.7f}, true},
        {{}, true},
    };
    for (const auto& [pipes, aligned] : cases) {
        EXPECT_EQ(pipesAligned(pipes), aligned) << testing::PrintToString(pipes);
    }
}

// The controller's restore carries on a play toward its end; a button resting lit had no play to carry on.
TEST(Level1RulesTest, ARestoredButtonCountsLitWhenItRestsLitOrIsLighting) {
    struct Case {
        float current;
        bool playing;
        float speed;
        bool on;
    };
    const Case cases[] = {
        {1, false, 2, true},   {1, false, -2, true}, {0.4f, true, 2, true},
        {0, true, 2, true},    {1, true, -2, false}, {0.6f, true, -2, false},
        {0, false, -2, false}, {0, false, 2, false}, {0.5f, false, 2, false},
    };
    for (const auto& [current, playing, speed, on] : cases)
        EXPECT_EQ(headsOn(current, playing, speed), on) << current << ' ' << playing << ' ' << speed;
}

}  // namespace
}  // namespace tambrel::cornershop
