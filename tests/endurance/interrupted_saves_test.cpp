// A level's two saves, when the game or the disk gives out in the middle of writing them, in every level of
// the catalogue.
//
// A run tries one step of a save and one kill in each level, chosen by a seed that it prints; TAMBREL_SEED=N
// repeats a run. TAMBREL_EVERY_STEP=1 tries every step and several kills. Every run also makes the kills that
// once went wrong, which inputs/kills lists.

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "dev/play.h"
#include "disk/disk.h"
#include "engine/core/files.h"
#include "state/player_save_temp.h"

namespace tambrel::dev {
namespace {

using testing::AnyOf;
using testing::HasSubstr;

// So that a snapshot takes several writes.
constexpr std::size_t SHORT_WRITE = 4000;
constexpr int KILLS_OF_EVERY_STEP = 6;

bool triesEveryStep() {
    const char* every = std::getenv("TAMBREL_EVERY_STEP");
    return every && std::string_view(every) == "1";
}

std::uint32_t seedOfTheRun() {
    static const std::uint32_t seed = [] {
        const char* given = std::getenv("TAMBREL_SEED");
        const auto chosen =
            given ? static_cast<std::uint32_t>(std::stoul(given))
                  : static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
        std::printf("TAMBREL_SEED=%u\n", chosen);
        return chosen;
    }();
    return seed;
}

/// Each level and test draws its own numbers from the run's seed.
std::mt19937 randomFor(int levelId, int test) {
    std::seed_seq seeds{seedOfTheRun(), static_cast<std::uint32_t>(levelId),
                        static_cast<std::uint32_t>(test)};
    return std::mt19937(seeds);
}

/// Every step in turn, or one at random.
std::vector<std::size_t> stepsToTry(std::size_t count, std::mt19937& random) {
    std::vector<std::size_t> steps;
    if (!triesEveryStep()) return {random() % count};
    for (std::size_t step = 0; step < count; ++step) steps.push_back(step);
    return steps;
}

/// The calls before which a kill once went wrong in that level.
std::vector<int> killsThatOnceFailed(int levelId) {
    std::ifstream list(INPUT_DIR "/kills");
    if (!list) throw std::runtime_error("there is no list of kills in " INPUT_DIR);
    std::vector<int> calls;
    for (std::string line; std::getline(list, line);) {
        std::istringstream fields(line);
        int level = 0;
        int call = 0;
        if (line.starts_with('#') || !(fields >> level >> call)) continue;
        if (level == levelId) calls.push_back(call);
    }
    return calls;
}

struct Prizes {
    std::size_t cats = 0;
    std::size_t postcards = 0;

    auto operator<=>(const Prizes&) const = default;
};

void PrintTo(const Prizes& prizes, std::ostream* out) {
    *out << prizes.cats << " cats and " << prizes.postcards << " postcards";
}

Prizes prizesIn(const Level& level) {
    return {level.collectedCats.size(), level.collectedCollectables.size()};
}

Prizes savedPrizes(int levelId) {
    const LevelProgress* record = findLevel(PlayerSave::current->progress.levels, levelId);
    return record ? Prizes{record->cats.size(), record->secrets.size()} : Prizes{};
}

std::vector<int> levelsOfTheCatalogue() {
    std::vector<int> ids = catalogueScenes();
    std::erase(ids, LevelOrder::MENU_LEVEL_ID);
    return ids;
}

class InterruptedSaves : public testing::TestWithParam<int> {
protected:
    ~InterruptedSaves() override { disk = {}; }

    /// A postcard or an item is not saved when it is taken, so the next save changes both files. A level
    /// without postcards changes only its snapshot.
    void playToAnUnsavedTake() {
        std::size_t takes = 0;
        playUntil(session, [&] {
            const Level* level = session.findLevel();
            if (!level) return false;
            const Prizes held = prizesIn(*level);
            const bool isUnsaved = held != savedPrizes(GetParam()) || takesIn(*level) > takes;
            takes = takesIn(*level);
            return held.cats > 0 && isUnsaved;
        });
        after = prizesIn(session.level());
        before = savedPrizes(GetParam());
        ASSERT_GT(before.cats, 0u);
    }

    void save() {
        session.runtime().setFocus(false);
        session.runtime().setFocus(true);
    }

    Prizes continueFrom(const SavedFiles& files) {
        session.startFrom(files);
        return prizesIn(session.level());
    }

    void expectToFinish() {
        const std::string all = std::to_string(session.level().collectables.size()) + " postcards";
        EXPECT_THAT(play(session, {.continues = true}), HasSubstr("10 cats, " + all));
    }

    /// The level is finished once for each snapshot beside each set of prizes.
    void expectBeforeOrAfter(const std::vector<std::pair<std::string, SavedFiles>>& outcomes) {
        std::set<std::pair<Prizes, std::string>> finished;
        for (const auto& [what, files] : outcomes) {
            SCOPED_TRACE(what);
            const Prizes prizes = continueFrom(files);
            EXPECT_THAT(prizes, AnyOf(before, after));
            const Bytes& snapshots = files.at(std::string(PlayerSaveTemp::SAVE_FILE_NAME));
            if (finished.emplace(prizes, asText(snapshots)).second) expectToFinish();
        }
    }

    Session session{{.levelId = GetParam(), .fps = 30}};
    Prizes before;
    Prizes after;
};

TEST_P(InterruptedSaves, AStopOrAFailureAtAnyStepLeavesALevelThatCanBeFinished) {
    playToAnUnsavedTake();
    std::mt19937 random = randomFor(GetParam(), 1);
    const SavedFiles original = savedFiles();
    const auto restore = [&] {
        for (const auto& [name, bytes] : original) Files::replace(Folders::current().data / name, bytes);
    };

    // What the disk holds before each step, as a power cut would leave it.
    std::vector<SavedFiles> stops;
    disk = {.longestWrite = SHORT_WRITE, .beforeCall = [&] { stops.push_back(savedFiles()); }};
    save();
    disk = {};
    stops.push_back(savedFiles());
    const std::size_t steps = stops.size() - 1;
    ASSERT_GT(steps, 0u);

    std::vector<std::pair<std::string, SavedFiles>> outcomes;
    const auto ofSteps = [steps](std::size_t step) {
        return " step " + std::to_string(step) + " of " + std::to_string(steps);
    };
    for (const std::size_t step : stepsToTry(steps, random))
        outcomes.emplace_back("stopped before" + ofSteps(step), stops[step]);
    // A failure may lead the save another way, with more or fewer steps.
    for (const std::size_t step : stepsToTry(steps, random)) {
        restore();
        disk = {.failingCall = step, .error = ENOSPC, .longestWrite = SHORT_WRITE};
        save();
        disk = {};
        outcomes.emplace_back("failed at" + ofSteps(step), savedFiles());
        save();
    }

    EXPECT_EQ(continueFrom(stops.front()), before);
    EXPECT_EQ(continueFrom(stops.back()), after);
    expectBeforeOrAfter(outcomes);
}

/// Lies in memory that the playing process shares with the test.
struct Report {
    std::array<char, 1024> folder{};
    /// The system calls of the level's saves so far.
    int calls = 0;
    Prizes saved;
};

// Stops before that system call of its saves, if it gets so far.
[[noreturn]] void playAndStop(Session& session, int call, Report& report) {
    const int levelId = session.options().levelId;
    disk.longestWrite = SHORT_WRITE;
    disk.beforeCall = [&] {
        Folders::current().data.string().copy(report.folder.data(), report.folder.size() - 1);
        if (!session.findLevel()) return;
        if (report.calls++ == call) raise(SIGKILL);
    };
    playUntil(session, [&] {
        report.saved = savedPrizes(levelId);
        return false;
    });
    _exit(EXIT_SUCCESS);
}

// A process that has drawn cannot be forked. Suites named like this run first, and so do all the kills here.
using InterruptedSavesDeathTest = InterruptedSaves;

TEST_P(InterruptedSavesDeathTest, AKilledGameHasEveryCatWhoseSaveHadFinished) {
    auto& report = *static_cast<Report*>(
        mmap(nullptr, sizeof(Report), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    std::mt19937 random = randomFor(GetParam(), 2);
    const auto playInAnotherProcess = [&](int call) {
        report = {};
        const pid_t player = fork();
        if (player == 0) playAndStop(session, call, report);
        int status = 0;
        EXPECT_EQ(waitpid(player, &status, 0), player);
        const std::filesystem::path folder = report.folder.data();
        const SavedFiles files = savedFiles(folder);
        std::filesystem::remove_all(folder.parent_path());
        return std::pair(status, files);
    };

    // The whole play-through, to count the calls of its saves.
    const int calls = [&] {
        const auto [status, files] = playInAnotherProcess(-1);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS);
        return report.calls;
    }();
    ASSERT_GT(calls, 0);

    // A kept kill lands on the last call if the saves have since become shorter.
    std::vector<int> kills = killsThatOnceFailed(GetParam());
    for (int& call : kills) call = std::min(call, calls - 1);
    for (int kill = 0; kill < (triesEveryStep() ? KILLS_OF_EVERY_STEP : 1); ++kill)
        kills.push_back(static_cast<int>(random() % calls));

    std::vector<std::tuple<int, SavedFiles, Prizes>> outcomes;
    for (const int call : kills) {
        const auto [status, files] = playInAnotherProcess(call);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "call " << call << " of " << calls;
        outcomes.emplace_back(call, files, report.saved);
    }

    for (const auto& [call, files, saved] : outcomes) {
        std::printf("killed before call %d of %d, with %zu cats saved\n", call, calls, saved.cats);
        const Prizes prizes = continueFrom(files);
        EXPECT_THAT(prizes.cats, AnyOf(saved.cats, saved.cats + 1));
        EXPECT_GE(prizes.postcards, saved.postcards);
        expectToFinish();
    }
}

INSTANTIATE_TEST_SUITE_P(All, InterruptedSaves, testing::ValuesIn(levelsOfTheCatalogue()),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(All, InterruptedSavesDeathTest, testing::ValuesIn(levelsOfTheCatalogue()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tambrel::dev
