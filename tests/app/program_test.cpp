/*
 * Copies the program into a scratch folder, runs it through the shell and checks its exit status
 * and what it printed. Each run replaces the captured output, so a check on the text speaks for
 * the latest run alone.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/core/files.h"
#include "engine/core/folders.h"
#include "support/virtual_display.h"

namespace tambrel {
namespace {

using testing::HasSubstr;

/// Runs a copy of the game's program, which has no content beside it.
class Program : public testing::Test {
protected:
    Program() { std::filesystem::copy(Folders::current().content.parent_path() / "tambrel", folders.root()); }

    int run(const std::string& environment, const std::string& arguments = {}) {
        // The outer shell expands $PWD and $DISPLAY before env -i empties the environment, so the
        // program sees only the variables named here, and a test must hand DISPLAY over itself.
        const std::string command = "cd '" + folders.root().string() +
                                    "' && env -i HOME=. XDG_RUNTIME_DIR=\"$PWD\" ALSOFT_DRIVERS=null " +
                                    environment + " ./tambrel " + arguments + " >output 2>&1";
        const int status = std::system(command.c_str());
        output = asText(Files::read(folders.root() / "output").value());
        return WEXITSTATUS(status);
    }

    ScratchFolders folders;
    std::string output;
};

TEST_F(Program, AnswersQuestionsWithoutADisplayButCannotPlay) {
    EXPECT_EQ(run("", "--version"), 0);
    EXPECT_THAT(output, testing::MatchesRegex("Tambrel [0-9.]+\n"));
    EXPECT_EQ(run("", "--help"), 0);
    EXPECT_THAT(output, HasSubstr("--version"));
    EXPECT_NE(run("", "--nonesuch"), 0);
    EXPECT_EQ(run("SDL_VIDEODRIVER=x11"), 1);
    EXPECT_THAT(output, HasSubstr("no display"));
}

TEST_F(Program, SaysSoWhenGlOrItsFirstSceneIsMissing) {
    VirtualDisplay display(640, 480);
    EXPECT_EQ(run("DISPLAY=$DISPLAY LIBGL_DRIVERS_PATH=/nowhere"), 1);
    EXPECT_THAT(output, HasSubstr("OpenGL ES 3.0 is not available"));
    // With the drivers' path left alone the program gets past OpenGL and stops later, at the
    // scene.
    EXPECT_EQ(run("DISPLAY=$DISPLAY"), 1);
    EXPECT_THAT(output, HasSubstr("Boot"));
}

}  // namespace
}  // namespace tambrel
