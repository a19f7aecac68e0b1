// A level's two saves, when the game or the disk gives out in the middle of writing them.

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <csignal>
#include <random>
#include <set>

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

struct Prizes {
    std::size_t cats = 0;
    std::size_t postcards = 0;

    auto operator<=>(const Prizes&) const = default;
};

Prizes prizesIn(const Level& level) {
    return {level.collectedCats.size(), level.collectedCollectables.size()};
}

class InterruptedSaves : public testing::Test {
protected:
    ~InterruptedSaves() override { disk = {}; }

    /// A postcard is not saved when it is taken, so the next save changes both files.
    void playToAnUnsavedPostcard() {
        playUntil(session, [this] { return session.findLevel() && prizesIn(session.level()).postcards > 0; });
        ASSERT_THAT(findLevel(PlayerSave::current->progress.levels, LEVEL)->secrets, testing::IsEmpty());
        after = prizesIn(session.level());
        before = {after.cats, 0};
        ASSERT_GT(after.cats, 0u);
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
        EXPECT_THAT(play(session, {.continues = true}), HasSubstr("10 cats, 3 postcards"));
    }

    /// The level is finished once for each snapshot beside each set of prizes.
    void expectBeforeOrAfter(const std::vector<SavedFiles>& outcomes) {
        std::set<std::pair<Prizes, std::string>> finished;
        for (const SavedFiles& files : outcomes) {
            SCOPED_TRACE("at call " + std::to_string(&files - outcomes.data()));
            const Prizes prizes = continueFrom(files);
            EXPECT_THAT(prizes, AnyOf(before, after));
            const Bytes& snapshots = files.at(std::string(PlayerSaveTemp::SAVE_FILE_NAME));
            if (finished.emplace(prizes, asText(snapshots)).second) expectToFinish();
        }
        EXPECT_EQ(continueFrom(outcomes.front()), before);
        EXPECT_EQ(continueFrom(outcomes.back()), after);
    }

    static constexpr int LEVEL = 8;
    Session session{{.levelId = LEVEL, .fps = 30}};
    Prizes before;
    Prizes after;
};

TEST_F(InterruptedSaves, AStopBeforeAnyStepLeavesALevelThatCanBeFinished) {
    playToAnUnsavedPostcard();
    std::vector<SavedFiles> outcomes;
    disk = {.longestWrite = SHORT_WRITE, .beforeCall = [&] { outcomes.push_back(savedFiles()); }};
    save();
    disk = {};
    outcomes.push_back(savedFiles());
    expectBeforeOrAfter(outcomes);
}

TEST_F(InterruptedSaves, AFailureOfAnyStepLeavesALevelThatCanBeFinished) {
    playToAnUnsavedPostcard();
    const SavedFiles original = savedFiles();
    std::vector<SavedFiles> outcomes;
    for (bool hasFailed = true; hasFailed;) {
        for (const auto& [name, bytes] : original) Files::replace(Folders::current().data / name, bytes);
        disk = {.failingCall = outcomes.size(), .error = ENOSPC, .longestWrite = SHORT_WRITE};
        save();
        hasFailed = std::exchange(disk, {}).calls.size() > outcomes.size();
        outcomes.push_back(savedFiles());
        save();
    }
    expectBeforeOrAfter(outcomes);
}

/// Lies in memory that the playing process shares with the test.
struct Report {
    std::array<char, 1024> folder{};
    Prizes saved;
};

// Stops before that system call of its saves, if it gets so far.
[[noreturn]] void playAndStop(Session& session, int call, Report& report) {
    disk.longestWrite = SHORT_WRITE;
    disk.beforeCall = [&] {
        Folders::current().data.string().copy(report.folder.data(), report.folder.size() - 1);
        if (session.findLevel() && call-- == 0) raise(SIGKILL);
    };
    playUntil(session, [&] {
        if (const LevelProgress* record =
                findLevel(PlayerSave::current->progress.levels, session.options().levelId))
            report.saved = {record->cats.size(), record->secrets.size()};
        return false;
    });
    _exit(EXIT_SUCCESS);
}

// A process that has drawn cannot be forked. Suites named like this run first, and so do all the kills here.
using InterruptedSavesDeathTest = InterruptedSaves;

TEST_F(InterruptedSavesDeathTest, AKilledGameHasEveryCatWhoseSaveHadFinished) {
    constexpr int KILLS = 6;
    // Fewer than the ten cats' saves make.
    constexpr int CALLS = 130;
    auto& report = *static_cast<Report*>(
        mmap(nullptr, sizeof(Report), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    std::mt19937 random(GTEST_FLAG_GET(random_seed));

    std::vector<std::pair<SavedFiles, Prizes>> outcomes;
    for (int i = 0; i < KILLS; ++i) {
        report = {};
        const int call = static_cast<int>(random() % CALLS);
        const pid_t player = fork();
        if (player == 0) playAndStop(session, call, report);
        int status = 0;
        ASSERT_EQ(waitpid(player, &status, 0), player);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "call " << call;

        const std::filesystem::path folder = report.folder.data();
        outcomes.emplace_back(savedFiles(folder), report.saved);
        std::filesystem::remove_all(folder.parent_path());
    }

    for (const auto& [files, saved] : outcomes) {
        const Prizes prizes = continueFrom(files);
        EXPECT_THAT(prizes.cats, AnyOf(saved.cats, saved.cats + 1));
        EXPECT_GE(prizes.postcards, saved.postcards);
        expectToFinish();
    }
}

}  // namespace
}  // namespace tambrel::dev
