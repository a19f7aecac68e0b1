/*
 * Replays the stored inputs of each reader, found by its name, and requires some.
 */
#include <gtest/gtest.h>

#include "fuzz/targets.h"

namespace tambrel::fuzz {
namespace {

TEST(FuzzedReaders, SurviveTheirSeedsAndWhatOnceFailed) {
    for (const auto& [name, target] : readerTargets()) EXPECT_GT(replay(target, name), 0) << name;
}

}  // namespace
}  // namespace tambrel::fuzz
