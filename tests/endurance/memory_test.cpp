#include <gtest/gtest.h>
#include <malloc.h>

#include "dev/play.h"

namespace tambrel::dev {
namespace {

// The software rasteriser keeps its textures and buffers on the same heap.
double mebibytesInUse() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

TEST(Memory, StaysFlatOverFiftySceneChanges) {
    constexpr int CHANGES = 50;
    constexpr double SLACK = 1;
    // With threads the rasteriser holds some MiB of work in hand, more or less as they happen to keep up.
    setenv("LP_NUM_THREADS", "0", 1);
    const std::vector<int> ids = playableLevels();
    Session session({.levelId = ids.back(), .fps = 10, .size = {360, 640}});
    session.start();

    const auto visitAll = [&] {
        for (const int id : ids) {
            session.level().fadeScreen(OnFadeComplete::LoadLevelWithId, id);
            session.wait(5);
            EXPECT_EQ(session.level().levelId, id);
            session.runtime().draw();
        }
        return mebibytesInUse();
    };

    // The caches of shaders and glyphs fill first.
    visitAll();
    const double atFirst = visitAll();
    double atLast = 0;
    for (std::size_t changes = 0; changes < CHANGES; changes += ids.size()) atLast = visitAll();
    std::printf("%.2f MiB at first, %.2f MiB at last\n", atFirst, atLast);
    EXPECT_LT(atLast, atFirst + SLACK);
}

}  // namespace
}  // namespace tambrel::dev
