#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

#include "disk/disk.h"
#include "save_fixture.h"

namespace tambrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class FailingSaves : public SaveFixture {
protected:
    FailingSaves() { restart(); }
    ~FailingSaves() override { disk = {}; }

    /// Each generation differs from the one before in every part of both files, and in their lengths.
    static void play(int generation) {
        PlayerSave::current = mainSave(generation);
        PlayerSaveTemp::current = temporarySave(generation);
    }

    static PlayerSave mainSave(int generation) {
        return {.progress{.levels = std::vector(2 + generation % 3, LevelProgress{.playId = generation}),
                          .lastPlayedLevel = generation}};
    }

    static PlayerSaveTemp temporarySave(int generation) {
        return {std::vector(2 + generation % 3, LevelProgressNew{.id = generation})};
    }

    /// Nothing unless both saves are wholly of one.
    static std::optional<int> generationInMemory() {
        const int generation = PlayerSave::current->progress.lastPlayedLevel;
        const bool isWhole = generation >= 0 &&
                             SerializedPlayerSave::write(PlayerSave::current) ==
                                 SerializedPlayerSave::write(mainSave(generation)) &&
                             SerializedPlayerSaveTemp::write(PlayerSaveTemp::current) ==
                                 SerializedPlayerSaveTemp::write(temporarySave(generation));
        return isWhole ? std::optional(generation) : std::nullopt;
    }

    /// Fails each system call of one save in turn, with writes so short that there are three.
    template <class Save>
    void failEachStep(const std::string& label) {
        play(1);
        const Bytes before = Serialized<Save>::write(Save::current);
        play(2);
        const Bytes after = Serialized<Save>::write(Save::current);
        const auto flush = [&](std::size_t failingCall, int error) {
            disk = {};
            Files::replace(Save::SAVE_PATH(), before, Files::Sync::No);
            log.problems.clear();
            disk = {.failingCall = failingCall, .error = error, .longestWrite = after.size() / 3 + 1};
            Save::flush();
            return std::exchange(disk, {}).calls;
        };

        // The last two calls sync the folder, when the new file is already in place.
        const std::vector<std::string> calls = flush(SIZE_MAX, 0);
        ASSERT_THAT(calls,
                    ElementsAre("open", "write", "write", "write", "fsync", "rename", "open", "fsync"));
        EXPECT_EQ(fileBytes(Save::SAVE_FILE_NAME), after);
        constexpr std::size_t FIRST_WRITE = 1;
        constexpr std::size_t RENAME = 5;

        for (std::size_t step = 0; step < calls.size(); ++step) {
            for (int error : {EIO, ENOSPC}) {
                SCOPED_TRACE(calls[step] + " at step " + std::to_string(step));
                flush(step, error);
                EXPECT_EQ(fileBytes(Save::SAVE_FILE_NAME), step <= RENAME ? before : after);
                EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folders::current().data), {}), 2);
                if (step > RENAME) continue;

                EXPECT_THAT(log.problems, ElementsAre(StartsWith(label + "Could not save: ")));
                Save::flush();
                EXPECT_EQ(fileBytes(Save::SAVE_FILE_NAME), after);
            }
        }

        flush(FIRST_WRITE, EINTR);
        EXPECT_EQ(fileBytes(Save::SAVE_FILE_NAME), after);
        EXPECT_THAT(log.problems, IsEmpty());
    }

    /// Saves one generation after another, and reports each that is wholly saved.
    [[noreturn]] static void saveForever(int generation, int reports) {
        // Tiny writes and no waiting for the disk, so that the end mostly comes in the middle of a file.
        disk = {.longestWrite = 16, .syncs = false};
        for (;; ++generation) {
            play(generation);
            PlayerSave::flushBoth();
            if (write(reports, &generation, sizeof generation) < 0) _exit(1);
        }
    }
};

TEST_F(FailingSaves, TheMainSaveSurvivesAFailureOfEachStep) {
    failEachStep<PlayerSave>(">>> PlayerSave <<< ");
}

TEST_F(FailingSaves, TheTemporarySaveSurvivesAFailureOfEachStep) {
    failEachStep<PlayerSaveTemp>(">>> PlayerSaveTemp <<< ");
}

TEST_F(FailingSaves, BothSavesStayTogetherAndTheNextFlushMakesUpForAFailure) {
    const auto flushFailing = [](std::size_t call) {
        play(1);
        PlayerSave::flushBoth();
        play(2);
        disk = {.failingCall = call};
        PlayerSave::flushBoth();
        return std::exchange(disk, {}).calls;
    };
    const std::vector<std::string> calls = flushFailing(SIZE_MAX);
    for (std::size_t step = 0; step < calls.size(); ++step) {
        SCOPED_TRACE(calls[step] + " at step " + std::to_string(step));
        flushFailing(step);
        restart();
        EXPECT_THAT(generationInMemory(), testing::AnyOf(1, 2));

        flushFailing(step);
        PlayerSave::flush();
        restart();
        EXPECT_EQ(generationInMemory(), 2);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folders::current().data), {}), 2);
    }
}

TEST_F(FailingSaves, ASaveThatCannotBeOpenedIsKept) {
    play(1);
    PlayerSave::flush();
    disk = {.failingCall = 0};
    restart();
    EXPECT_EQ(fileBytes("Tambrel-v7.sav.corrupt"), SerializedPlayerSave::write(mainSave(1)));
}

TEST_F(FailingSaves, AKillAtAnyMomentLeavesTheOldStateOrTheNew) {
    std::mt19937 random(1);
    int saved = 0;
    for (int round = 0; round < 100; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            close(reports[0]);
            saveForever(saved + 2, reports[1]);
        }
        close(reports[1]);

        const bool isSaving = read(reports[0], &saved, sizeof saved) > 0;
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 2000));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        while (read(reports[0], &saved, sizeof saved) > 0) continue;
        close(reports[0]);
        ASSERT_TRUE(isSaving);

        restart();
        ASSERT_THAT(log.problems, IsEmpty());
        ASSERT_THAT(generationInMemory(), testing::AnyOf(saved, saved + 1));
    }
}

}  // namespace
}  // namespace tambrel
