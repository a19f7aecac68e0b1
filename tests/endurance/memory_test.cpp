#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "dev/play.h"
#include "live_heap.h"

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
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0;
    std::size_t pages = 0;
    statm >> size >> pages;
    return {static_cast<double>(liveHeapBytes()) / MEBIBYTE,
            static_cast<double>(pages * sysconf(_SC_PAGESIZE)) / MEBIBYTE};
}

/// A scene's footprint once it has loaded, at its highest and as it is left.
struct Visit {
    Footprint start;
    Footprint peak;
    Footprint end;

    void note(const Footprint& now) {
        peak = {std::max(peak.heap, now.heap), std::max(peak.resident, now.resident)};
    }
};

// At least fifty; more where TAMBREL_SCENE_CHANGES asks, to see where the heap levels off.
std::size_t sceneChanges() {
    constexpr std::size_t CHANGES = 50;
    const char* asked = std::getenv("TAMBREL_SCENE_CHANGES");
    return std::max<std::size_t>(CHANGES, asked ? std::strtoul(asked, nullptr, 10) : 0);
}

// Scenes differ in what they hold, so each is measured against itself on an earlier round.
TEST(Memory, StaysFlatOverTheWholeJourney) {
    // What a scene may hold at its peak on the last round beyond its first visit. The driver keeps the code
    // that it compiles for each new way of drawing, most of it while the first scenes are drawn: 5.5 MiB more
    // for the second scene, 1.6 for the twentieth and 0.6 for the last. The first scene is left out, since
    // the driver is set up during its visit. What one scene alone plays or shows must not stay for the rest
    // of the journey, as the decoded music of every theme once did, 45 MiB of it by the end of the round.
    constexpr double FIRST_VISIT_SLACK = 8;
    // From the second round on: each thread that sifts triangles keeps room for the largest wireframe that
    // it has met, until all have met the largest. That adds 0.64 MiB from the second round to the fourth,
    // and 0.97 by the forty-second, nearly all of it by the eighth.
    constexpr double HEAP_SLACK = 1;
    if (!countsLiveHeap()) GTEST_SKIP() << "the sanitizer's allocator keeps the heap to itself";
    // With threads the rasteriser holds some MiB of work in hand, more or less as they happen to keep up.
    setenv("LP_NUM_THREADS", "0", 1);
    const std::vector<int> ids = catalogueScenes();
    Session session({.levelId = ids.back(), .fps = 10, .size = {360, 640}});
    session.start();

    const auto visit = [&](int id) {
        Visit visit;
        bool hasArrived = false;
        session.afterFrame = [&] {
            const Level* level = session.findLevel();
            if (!hasArrived && !(level && level->levelId == id)) return;
            const Footprint now = footprintNow();
            if (!std::exchange(hasArrived, true)) visit.start = now;
            visit.note(now);
        };
        session.level().fadeScreen(OnFadeComplete::LoadLevelWithId, id);
        session.wait(5);
        session.afterFrame = {};
        EXPECT_TRUE(hasArrived) << "in level " << id;
        session.runtime().draw();
        visit.end = footprintNow();
        visit.note(visit.end);
        return visit;
    };
    const auto visitAll = [&] {
        std::vector<Visit> visits;
        for (const int id : ids) visits.push_back(visit(id));
        return visits;
    };

    // The caches of shaders and glyphs fill first.
    const std::vector<Visit> first = visitAll();
    const std::vector<Visit> second = visitAll();
    std::vector<Visit> last;
    int rounds = 2;
    for (std::size_t changes = 0; changes < sceneChanges(); changes += ids.size(), ++rounds)
        last = visitAll();

    std::printf(
        "MiB of heap in each scene over %d rounds: start on the first and end on the last, and the peak "
        "on the first, second and last; MiB resident at its peak likewise\n",
        rounds);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        std::printf("%5d: %7.2f %7.2f; %7.2f %7.2f %7.2f; %7.1f %7.1f %7.1f\n", ids[i], first[i].start.heap,
                    last[i].end.heap, first[i].peak.heap, second[i].peak.heap, last[i].peak.heap,
                    first[i].peak.resident, second[i].peak.resident, last[i].peak.resident);
        if (i > 0) {
            EXPECT_LT(last[i].peak.heap, first[i].peak.heap + FIRST_VISIT_SLACK) << "in level " << ids[i];
        }
        EXPECT_LT(last[i].end.heap, second[i].end.heap + HEAP_SLACK) << "in level " << ids[i];
        EXPECT_LT(last[i].peak.heap, second[i].peak.heap + HEAP_SLACK) << "in level " << ids[i];
    }
}

}  // namespace
}  // namespace tambrel::dev
