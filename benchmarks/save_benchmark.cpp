/*
 * Times how long it takes to serialize two save objects and replace their files. Both are filled
 * once with 33 levels before the timed loop, so only the writing is measured. The two variants
 * differ in the sync option alone.
 */
#include <benchmark/benchmark.h>

#include "engine/core/folders.h"
#include "state/player_save.h"
#include "state/player_save_temp.h"
#include "state/serialized.h"

namespace tambrel {
namespace {

constexpr int LEVELS = 33;
constexpr int ELEMENTS_PER_LEVEL = 400;
constexpr int QUESTS_PER_LEVEL = 30;

void playEveryLevel(PlayerSave& save, PlayerSaveTemp& temporary) {
    for (int id = 1; id <= LEVELS; ++id) {
        // Round brackets make ten copies of the id; braces would make a list of the two numbers.
        save.progress.levels.push_back(
            {.id = id, .cats = std::vector(10, id), .secrets = std::vector(3, id)});
        temporary.extended.push_back({
            .id = id,
            .finishedQuests = std::vector<std::string>(QUESTS_PER_LEVEL, "openTheGardenGate"),
            .elements = std::vector<std::optional<ElementData>>(ELEMENTS_PER_LEVEL, ElementData{}),
        });
    }
}

// The budget is 10 ms without the sync, whose time is the disk's.
void writeBothSaves(benchmark::State& state, Files::Sync sync) {
    const ScratchFolders folders;
    PlayerSave save;
    PlayerSaveTemp temporary;
    playEveryLevel(save, temporary);

    for (auto _ : state) {
        Files::replace(PlayerSaveTemp::SAVE_PATH(), SerializedPlayerSaveTemp::write(temporary), sync);
        Files::replace(PlayerSave::SAVE_PATH(), SerializedPlayerSave::write(save), sync);
    }
    // Read after the loop, so that the sizes of the last files written cost no measured time.
    state.counters["bytes"] = file_size(PlayerSave::SAVE_PATH()) + file_size(PlayerSaveTemp::SAVE_PATH());
}

// Real time, since waiting for a disk hardly counts as processor time.
BENCHMARK_CAPTURE(writeBothSaves, withoutSync, Files::Sync::No)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(writeBothSaves, withSync, Files::Sync::Yes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tambrel
