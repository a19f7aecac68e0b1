#include <benchmark/benchmark.h>

#include "engine/math/random.h"
#include "player.h"

namespace tambrel {
namespace {

constexpr int ELEMENT_COUNT = 600;

/// The fixture level, filled up with boxes in chains of four. Half are animated; a tenth of those never rest,
/// and another tenth have detents.
struct CrowdedLevel : Player {
    CrowdedLevel() {
        script.build = [](FixtureLevel& level) {
            Random::seed(1);
            Object* parent = nullptr;
            for (int i = 0; i < ELEMENT_COUNT; ++i) {
                Object* box =
                    level.addBox("box" + std::to_string(i), {}, Vec3{0.06f}, i % 4 == 0 ? nullptr : parent);
                box->setPosition(
                    {Random::range(-0.7f, 0.7f), Random::range(0.f, 1.5f), Random::range(-0.7f, 0.7f)});
                if (i % 2 == 0) level.addTurn(box, UP);
                parent = box;
            }
        };
        script.init = [](FixtureLevel& level) {
            for (int i = 0; i < ELEMENT_COUNT; i += 20) {
                level.playLoop(level.part("box" + std::to_string(i)));
                level.registerHotspots(level.part("box" + std::to_string(i + 2)), 8, true);
            }
        };
        enter();
    }
};

void frameAtRest(benchmark::State& state) {
    CrowdedLevel player;
    for (auto _ : state) player.frames();
}
BENCHMARK(frameAtRest)->Unit(benchmark::kMicrosecond);

void frameUnderAFinger(benchmark::State& state) {
    CrowdedLevel player;
    player.press({360, 640});
    for (auto _ : state) player.frames();
}
BENCHMARK(frameUnderAFinger)->Unit(benchmark::kMicrosecond);

void pick(benchmark::State& state, Vec2 point) {
    CrowdedLevel player;
    const Level& level = player.level();
    for (auto _ : state) benchmark::DoNotOptimize(level.ownerOf(level.pickAt(point).element));
}
BENCHMARK_CAPTURE(pick, inTheMiddle, Vec2{360, 640})->Unit(benchmark::kMicrosecond);
// The ray meets nothing here, so a sphere is cast as well.
BENCHMARK_CAPTURE(pick, besideTheModel, Vec2{715, 500})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tambrel
