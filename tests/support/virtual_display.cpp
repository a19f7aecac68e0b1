#include "support/virtual_display.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/files.h"

namespace tambrel {

std::filesystem::path picturePath(const std::string& name) {
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "pictures";
    std::filesystem::create_directories(folder);
    return folder / (name + ".png");
}

VirtualDisplay::VirtualDisplay(int width, int height) {
    int channel[2];
    if (::pipe(channel) != 0) throw std::runtime_error("cannot make a pipe");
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
    const auto path = picturePath(name);
    if (std::system(("import -silent -window root 'png32:" + path.string() + "'").c_str()) != 0)
        throw std::runtime_error("cannot photograph the display");
    return decodePng(Files::read(path).value()).value();
}

}  // namespace tambrel
