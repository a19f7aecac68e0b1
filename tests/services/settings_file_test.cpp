/*
 * Checks that a player's settings file which cannot be read as a file is reported, ignored and
 * left in place. Each test puts such a file in the config folder, loads the settings, and expects
 * the store link from the content folder.
 */
#include <sys/stat.h>

#include "services/settings.h"
#include "services_fixture.h"
#include "support/unprivileged.h"

namespace tambrel {
namespace {

using namespace testing;
namespace fs = std::filesystem;

class SettingsFile : public ServicesTest {
protected:
    // A store link of "s" is the sign that the player's file was ignored.
    SettingsFile() { write(Folders::current().content / "settings.json", R"({"links": {"store": "s"}})"); }

    static fs::path playersFile() { return Folders::current().config / "settings.json"; }
};

// A pipe would hold the start until something wrote to it.
TEST_F(SettingsFile, WhatIsNotAFileHoldsNothingUpAndStays) {
    const std::pair<const char*, std::function<void()>> KINDS[] = {
        {"a pipe", [] { ASSERT_EQ(::mkfifo(playersFile().c_str(), 0644), 0); }},
        {"a folder", [] { fs::create_directory(playersFile()); }},
    };
    for (const auto& [kind, make] : KINDS) {
        SCOPED_TRACE(kind);
        // The pipe from the first round would keep the second round from creating its folder.
        fs::remove_all(playersFile());
        make();
        log.problems.clear();
        EXPECT_EQ(Settings::load().links.store, "s");
        EXPECT_THAT(log.problems, ElementsAre("Ignoring " + playersFile().string() + ": " +
                                              playersFile().string() + " is not a file"));
        EXPECT_TRUE(fs::exists(playersFile()));
    }
}

// Root reads whatever the permission bits say.
TEST_F(SettingsFile, AFileThatMayNotBeReadIsNamedAndStays) {
    // The content is valid and would give "mine", so "s" can only come from ignoring the file.
    write(playersFile(), R"({"links": {"store": "mine"}})");
    ASSERT_EQ(::chmod(playersFile().c_str(), 0), 0);
    // EXPECT_EXIT runs this in a child process, whose log and settings do not come back. The
    // checks are therefore joined into one bool, which reaches the test as the exit code.
    EXPECT_EXIT(runUnprivileged(folders.root(),
                                [&] {
                                    log.problems.clear();
                                    const bool isIgnored = Settings::load().links.store == "s";
                                    return isIgnored && log.problems.size() == 1 &&
                                           log.problems[0].starts_with("Ignoring " + playersFile().string() +
                                                                       ": cannot open ");
                                }),
                ExitedWithCode(0), "");
    EXPECT_TRUE(fs::exists(playersFile()));
}

}  // namespace
}  // namespace tambrel
