/*
 * Replays stored inputs against every catalogue scene, one test each, named by its id. The shared
 * inputs must exist; a level's own may be none.
 */
#include <gtest/gtest.h>

#include "dev/play.h"
#include "fuzz/targets.h"

namespace tambrel::fuzz {
namespace {

class FuzzedLevel : public testing::TestWithParam<int> {};

TEST_P(FuzzedLevel, SurvivesTheSeedsAndWhatOnceFailed) {
    const Target target = levelTarget(GetParam());
    EXPECT_GT(replay(target, "any-level"), 0);
    replay(target, "level" + std::to_string(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(All, FuzzedLevel, testing::ValuesIn(dev::catalogueScenes()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tambrel::fuzz
