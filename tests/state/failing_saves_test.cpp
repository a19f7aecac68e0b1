/*
 * Makes disk calls fail, forbids access and kills processes in the middle of saving, and checks
 * what the save files hold afterwards. Tests set the shared `disk` to choose which call fails and
 * how long a write may be, then flush, and often restart to see what the files give back. The
 * saved state is numbered by generation, so generationInMemory() can tell from both saves which
 * one survived. Tests that need permission bits or a sudden end run in a second process, which
 * answers by its exit code or through a pipe.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

#include "disk/disk.h"
#include "save_fixture.h"
#include "state/save_health.h"
#include "support/unprivileged.h"

namespace tambrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

namespace fs = std::filesystem;

/// Collects what does not hold in a process that cannot report to the test.
struct Checks {
    bool hold = true;

    void operator()(bool holds, const char* what) {
        if (holds) return;
        std::fprintf(stderr, "does not hold: %s\n", what);
        hold = false;
    }
};

class FailingSaves : public SaveFixture {
protected:
    // The first start writes both files with defaults, so the data folder holds exactly two files
    // before a test begins, which the counts of 2 below rest on.
    FailingSaves() { restart(); }
    // `disk` outlives the test, and a test may end with a failure still set, so it goes back to
    // normal here, before the base class runs quit().
    ~FailingSaves() override { disk = {}; }

    /// Each generation differs from the one before in every part of both files, and in their lengths.
    static void play(int generation) {
        PlayerSave::current = mainSave(generation);
        PlayerSaveTemp::current = temporarySave(generation);
    }

    // The number of levels cycles with the generation: 1 gives three, 2 gives four, 3 gives two.
    // The generation itself stands in each playId and in lastPlayedLevel.
    static PlayerSave mainSave(int generation) {
        return {.progress{.levels = std::vector(2 + generation % 3, LevelProgress{.playId = generation}),
                          .lastPlayedLevel = generation}};
    }

    static PlayerSaveTemp temporarySave(int generation) {
        return {std::vector(2 + generation % 3, LevelProgressNew{.id = generation})};
    }

    /// Nothing unless both saves are wholly of one.
    static std::optional<int> generationInMemory() {
        // The main save says which generation to expect, and both saves are then compared with it
        // byte by byte. A fresh save has -1 here and gives nothing, as does a main save of 2
        // beside a temporary save of 1.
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
        // Puts the old bytes back through an undisturbed disk first, so that call 0 is the first
        // call of the flush itself. Taking the calls resets `disk`, so the checks and retries that
        // follow meet no failure.
        const auto flush = [&](std::size_t failingCall, int error) {
            disk = {};
            Files::replace(Save::SAVE_PATH(), before, Files::Sync::No);
            log.problems.clear();
            // Rounding up keeps the writes at three: 100 bytes go out as 34, 34 and 32, where a
            // limit of 33 would need a fourth write for the last byte.
            disk = {.failingCall = failingCall,
                    .error = error,
                    .longestWrite = after.size() / 3 + 1,
                    .namesCalls = true};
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
                // Up to and including the rename the old file must be untouched; a failure at step
                // 6 or 7 comes after it, so the new bytes are already there.
                EXPECT_EQ(fileBytes(Save::SAVE_FILE_NAME), step <= RENAME ? before : after);
                // Just the two saves may remain: a partly written new file left behind would be a
                // third entry.
                EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folders::current().data), {}), 2);
                if (step > RENAME) continue;

                EXPECT_THAT(log.problems, ElementsAre(StartsWith(label + "Could not save: ")));
                // The failure must not make the save count as done: the same state, flushed again
                // without a failure, has to reach the file.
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
            // The report goes out only after both files are written, so a generation read from the
            // pipe is already saved. _exit leaves without running destructors that this process
            // copied from the test.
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
        disk = {.failingCall = call, .namesCalls = true};
        PlayerSave::flushBoth();
        return std::exchange(disk, {}).calls;
    };
    const std::vector<std::string> calls = flushFailing(SIZE_MAX);
    for (std::size_t step = 0; step < calls.size(); ++step) {
        SCOPED_TRACE(calls[step] + " at step " + std::to_string(step));
        flushFailing(step);
        restart();
        EXPECT_THAT(generationInMemory(), testing::AnyOf(1, 2));

        // Flushing the main save alone must also bring the temporary file up to date, since the
        // failure may have kept either of them back.
        flushFailing(step);
        PlayerSave::flush();
        restart();
        EXPECT_EQ(generationInMemory(), 2);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folders::current().data), {}), 2);
    }
}

// A long run saves thousands of times, and the names would pile up on the heap that it watches.
TEST_F(FailingSaves, TheDiskCountsEveryCallAndNamesThemOnlyWhenAsked) {
    play(1);
    disk = {};
    PlayerSave::flush();
    // Open, write, fsync and rename, then open and fsync for the folder: without a limit on its
    // length the save goes out in one write.
    EXPECT_EQ(disk.callCount, 6u);
    EXPECT_THAT(disk.calls, IsEmpty());
}

TEST_F(FailingSaves, ASaveThatCannotBeOpenedIsKept) {
    play(1);
    PlayerSave::flush();
    disk = {.failingCall = 0};
    restart();
    EXPECT_EQ(fileBytes("Tambrel-v7.sav.corrupt"), SerializedPlayerSave::write(mainSave(1)));
}

// A pipe would hold the start until something wrote to it.
TEST_F(FailingSaves, WhatIsNotAFileHoldsNothingUpAndStaysWhereItIs) {
    const std::pair<const char*, std::function<void(const fs::path&)>> KINDS[] = {
        {"a pipe", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
        {"a folder", [](const fs::path& path) { fs::create_directory(path); }},
    };
    for (const auto& [kind, make] : KINDS) {
        for (const fs::path& path : {PlayerSave::SAVE_PATH(), PlayerSaveTemp::SAVE_PATH()}) {
            SCOPED_TRACE(std::string(kind) + " at " + path.filename().string());
            // The saves leave memory before the folder is cleared. The clearing also removes the
            // other save, so that one starts afresh and adds no line to the log.
            quit();
            fs::remove_all(Folders::current().data);
            fs::create_directory(Folders::current().data);
            make(path);
            const fs::file_type type = fs::status(path).type();
            log.problems.clear();

            restart();
            const std::string label = path == PlayerSave::SAVE_PATH() ? "PlayerSave" : "PlayerSaveTemp";
            EXPECT_THAT(log.problems,
                        ElementsAre(">>> " + label + " <<< " + path.string() +
                                        " is not a file, so it stays where it is and progress is not "
                                        "saved there until the next start",
                                    StartsWith(">>> " + label + " <<< Could not save: ")));
            EXPECT_TRUE(PlayerSave::current && PlayerSaveTemp::current);
            EXPECT_TRUE(SaveHealth::takeNotice());
            PlayerSave::flushBoth();
            EXPECT_EQ(fs::status(path).type(), type);
            EXPECT_FALSE(fs::exists(path.string() + ".corrupt"));
        }
    }
}

// Root reads whatever the permission bits say, so the start runs as a user whom they bind.
TEST_F(FailingSaves, ASaveThatMayNotBeReadStaysWhereItIs) {
    play(1);
    PlayerSave::flushBoth();
    const Bytes before = *fileBytes("Tambrel-v7.sav");
    quit();
    ASSERT_EQ(::chmod(PlayerSave::SAVE_PATH().c_str(), 0), 0);

    EXPECT_EXIT(runUnprivileged(
                    folders.root(),
                    [&] {
                        Checks check;
                        restart();
                        const std::string path = PlayerSave::SAVE_PATH().string();
                        check(log.problems.size() == 2 &&
                                  log.problems[0] == ">>> PlayerSave <<< " + path +
                                                         " may not be read, so it stays where it is "
                                                         "and progress is not saved there until the "
                                                         "next start",
                              "one line says why the save stays");
                        check(SaveHealth::takeNotice(), "the player hears of it");
                        check(PlayerSave::current->progress.levels.empty(), "the game starts afresh");
                        check(PlayerSaveTemp::current->extended.size() == 3, "the temporary save is read");
                        return check.hold;
                    }),
                testing::ExitedWithCode(0), "");
    EXPECT_EQ(fileBytes("Tambrel-v7.sav"), before);
    EXPECT_FALSE(fs::exists(PlayerSave::SAVE_PATH().string() + ".corrupt"));
    EXPECT_THAT(log.problems, Not(Contains(HasSubstr("Corrupted"))));
}

// Root writes into a read-only folder, so the game runs as a user who cannot.
TEST_F(FailingSaves, AFailedSaveIsToldOnceAndTheNextSaveTriesAgain) {
    EXPECT_EXIT(runUnprivileged(folders.root(),
                                [&] {
                                    Checks check;
                                    const fs::path data = Folders::current().data;
                                    // Each call flushes twice, so several failed attempts must
                                    // still give a single notice. Without the write bit no new
                                    // file can be made in the folder, while listing and searching
                                    // it still work.
                                    const auto saveWith = [&](int generation, fs::perms access) {
                                        fs::permissions(data, access);
                                        play(generation);
                                        PlayerSave::flushBoth();
                                        PlayerSave::flush();
                                    };
                                    restart();
                                    check(!SaveHealth::takeNotice(), "a start that writes says nothing");
                                    saveWith(1, fs::perms::owner_read | fs::perms::owner_exec);
                                    check(SaveHealth::takeNotice(), "the first failure is told");
                                    saveWith(2, fs::perms::owner_read | fs::perms::owner_exec);
                                    check(!SaveHealth::takeNotice(), "a second failure is not");
                                    saveWith(3, fs::perms::owner_all);
                                    check(!SaveHealth::takeNotice(), "a save that works is not told");
                                    restart();
                                    check(generationInMemory() == 3, "the next save writes both files");
                                    // The save that worked for generation 3 ended the first spell
                                    // of failures, so this one counts as new.
                                    saveWith(4, fs::perms::owner_read | fs::perms::owner_exec);
                                    check(SaveHealth::takeNotice(), "failing again after it is told again");
                                    return check.hold;
                                }),
                testing::ExitedWithCode(0), "");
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
            // After a report of 57 the files may hold 57 or already 58, so the next saver starts
            // with 59 and no generation is used twice.
            saveForever(saved + 2, reports[1]);
        }
        // As long as this process held a write end, the reading loop below would wait forever
        // instead of ending with the saver.
        close(reports[1]);

        // Waits until one generation is wholly saved, so the kill cannot come before there is
        // anything to compare with.
        const bool isSaving = read(reports[0], &saved, sizeof saved) > 0;
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 2000));
        kill(saver, SIGKILL);
        // Once the saver is gone no more reports can come, so draining the pipe leaves its last
        // one in `saved`.
        waitpid(saver, nullptr, 0);
        while (read(reports[0], &saved, sizeof saved) > 0) continue;
        close(reports[0]);
        ASSERT_TRUE(isSaving);

        restart();
        ASSERT_THAT(log.problems, IsEmpty());
        // The saver may have finished the next generation and died before it could report it,
        // hence saved + 1. A mix of two generations gives nothing and fails.
        ASSERT_THAT(generationInMemory(), testing::AnyOf(saved, saved + 1));
    }
}

}  // namespace
}  // namespace tambrel
