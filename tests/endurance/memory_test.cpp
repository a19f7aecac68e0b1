#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "dev/play.h"

namespace tambrel::dev {
namespace {

constexpr double MEBIBYTE = 1 << 20;

struct Footprint {
    /// The software rasteriser keeps its textures and buffers on the same heap.
    double heap = 0;
    /// What the system gives the process, which the allocator seldom takes back.
    double resident = 0;
};

Footprint footprintNow() {
    const auto heap = mallinfo2();
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0;
    std::size_t pages = 0;
    statm >> size >> pages;
    return {static_cast<double>(heap.uordblks + heap.hblkhd) / MEBIBYTE,
            static_cast<double>(pages * sysconf(_SC_PAGESIZE)) / MEBIBYTE};
}

// Scenes differ in what they hold, so each is measured against itself on an earlier round.
TEST(Memory, StaysFlatOverTheWholeJourney) {
    constexpr int CHANGES = 50;
    constexpr double HEAP_SLACK = 1;
    // With threads the rasteriser holds some MiB of work in hand, more or less as they happen to keep up.
    setenv("LP_NUM_THREADS", "0", 1);
    const std::vector<int> ids = catalogueScenes();
    Session session({.levelId = ids.back(), .fps = 10, .size = {360, 640}});
    session.start();

    const auto visitAll = [&] {
        std::vector<Footprint> footprints;
        for (const int id : ids) {
            session.level().fadeScreen(OnFadeComplete::LoadLevelWithId, id);
            session.wait(5);
            EXPECT_EQ(session.level().levelId, id);
            session.runtime().draw();
            footprints.push_back(footprintNow());
        }
        return footprints;
    };

    // The caches of shaders and glyphs fill first.
    const std::vector<Footprint> first = visitAll();
    const std::vector<Footprint> atFirst = visitAll();
    std::vector<Footprint> atLast;
    for (std::size_t changes = 0; changes < CHANGES; changes += ids.size()) atLast = visitAll();

    std::printf("scene: MiB of heap on the first, second and last rounds; MiB resident likewise\n");
    for (std::size_t i = 0; i < ids.size(); ++i) {
        std::printf("%5d: %7.2f %7.2f %7.2f; %7.1f %7.1f %7.1f\n", ids[i], first[i].heap, atFirst[i].heap,
                    atLast[i].heap, first[i].resident, atFirst[i].resident, atLast[i].resident);
        EXPECT_LT(atLast[i].heap, atFirst[i].heap + HEAP_SLACK) << "in level " << ids[i];
    }
}

}  // namespace
}  // namespace tambrel::dev
