/*
 * Works out the game's folders from the environment and the program's place, once, on the first
 * call of `current()`. That one shared object can be changed, and `ScratchFolders` swaps its data
 * and config for temporary ones, leaving content alone.
 */
#include "engine/core/folders.h"

#include <cstdlib>
#include <system_error>

namespace tambrel {
namespace {

namespace fs = std::filesystem;

fs::path xdgFolder(const char* variable, const char* belowHome) {
    const char* set = std::getenv(variable);
    // An empty or relative value counts as unset.
    if (set && fs::path(set).is_absolute()) return fs::path(set) / "tambrel";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / belowHome / "tambrel";
}

fs::path contentFolder() {
    std::error_code ignored;
    const fs::path programs = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    // A program in /usr/bin looks for /usr/share/tambrel, but a content folder beside it wins.
    const fs::path installed = programs.parent_path() / "share/tambrel";
    return !fs::exists(programs / "content") && fs::exists(installed) ? installed : programs / "content";
}

}  // namespace

Folders Folders::standard() {
    return {xdgFolder("XDG_DATA_HOME", ".local/share"), xdgFolder("XDG_CONFIG_HOME", ".config"),
            contentFolder()};
}

Folders& Folders::current() {
    static Folders folders = standard();
    return folders;
}

ScratchFolders::ScratchFolders() : before_(Folders::current()) {
    std::string name = fs::temp_directory_path() / "tambrel-XXXXXX";
    // Replaces the X's inside `name` itself, so `name` is the real folder afterwards.
    if (!::mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make " + name);
    root_ = name;
    Folders::current().data = root_ / "data";
    Folders::current().config = root_ / "config";
    fs::create_directory(Folders::current().data);
    fs::create_directory(Folders::current().config);
}

ScratchFolders::~ScratchFolders() {
    // Puts back what the constructor found, so nested scratch folders must end in reverse order.
    Folders::current() = before_;
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

}  // namespace tambrel
