/*
 * Runs tests against a private Xvfb server and keeps pictures of what it shows. The constructor
 * forks the server, waits on a pipe for its display number and exports that to the environment,
 * where the screen tools find it; the destructor ends the server. Pictures go to a draft first and
 * are renamed when complete.
 */
#include "support/virtual_display.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/files.h"

namespace tambrel {
namespace {

namespace fs = std::filesystem;

// Two runs of one test share the picture folder, and one must never read or rename the other's half-written
// file; so each writes its own and renames it into place.
fs::path draftOf(const fs::path& path) {
    static std::atomic<int> drafts = 0;
    // The process id separates runs and the counter separates drafts within a run. Staying in the
    // target's folder lets the rename replace the target in one step.
    return path.parent_path() / ("." + path.filename().string() + "." + std::to_string(::getpid()) + "." +
                                 std::to_string(drafts++));
}

}  // namespace

fs::path picturePath(const std::string& name) {
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "pictures";
    fs::create_directories(folder);
    return folder / (name + ".png");
}

void keepPicture(const std::string& name, ByteSpan png) {
    const fs::path path = picturePath(name);
    const fs::path draft = draftOf(path);
    Files::replace(draft, png, Files::Sync::No);
    fs::rename(draft, path);
}

VirtualDisplay::VirtualDisplay(int width, int height) {
    int channel[2];
    if (::pipe(channel) != 0) throw std::runtime_error("cannot make a pipe");
    // The server inherits the write end across fork and exec, so its number can be passed as text.
    const std::string answerTo = std::to_string(channel[1]);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";

    server_ = ::fork();
    if (server_ == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::execlp("Xvfb", "Xvfb", "-displayfd", answerTo.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
                 "tcp", "-noreset", nullptr);
        ::_exit(EXIT_FAILURE);
    }
    ::close(channel[1]);

    // The server picks a free number and tells it once it is ready.
    std::string name = ":";
    // Ends at the newline or when the pipe closes. The parent has closed its own write end, so a
    // server that exits early ends the loop with the name still ":".
    for (char digit; ::read(channel[0], &digit, 1) == 1 && digit != '\n';) name += digit;
    ::close(channel[0]);
    if (name == ":") throw std::runtime_error("Xvfb did not start");
    ::setenv("DISPLAY", name.c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    ::setenv("ALSOFT_DRIVERS", "null", 1);
}

VirtualDisplay::~VirtualDisplay() {
    ::unsetenv("DISPLAY");
    ::kill(server_, SIGTERM);
    ::waitpid(server_, nullptr, 0);
}

bool VirtualDisplay::xdotool(const std::string& arguments) const {
    return std::system(("xdotool " + arguments).c_str()) == 0;
}

Bitmap VirtualDisplay::photograph(const std::string& name) const {
    const fs::path path = picturePath(name);
    const fs::path draft = draftOf(path);
    // The prefix sets the format, which the draft's name cannot, since it ends in a counter and
    // not in .png.
    const bool isTaken =
        std::system(("import -silent -window root 'png32:" + draft.string() + "'").c_str()) == 0;
    const std::optional<Bytes> png = isTaken ? Files::read(draft) : std::nullopt;
    if (!png) {
        fs::remove(draft);
        throw std::runtime_error("cannot photograph the display");
    }
    fs::rename(draft, path);
    return decodePng(*png).value();
}

}  // namespace tambrel
