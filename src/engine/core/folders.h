#pragma once

#include <filesystem>

namespace tambrel {

/// Where the game keeps and finds its files.
struct Folders {
    /// Saves and whatever else the game writes.
    std::filesystem::path data;
    /// The player's settings.json.
    std::filesystem::path config;
    /// Baked content: beside the program in a build folder, or under share/ when installed.
    std::filesystem::path content;

    /// The player's folders, by the XDG variables and their usual fall-backs.
    static Folders standard();
    /// The folders in use: `standard()` until a tool or a test assigns others.
    static Folders& current();
};

/// A fresh temporary folder that stands in for the data and config folders while it lives.
class ScratchFolders {
public:
    ScratchFolders();
    ScratchFolders(const ScratchFolders&) = delete;
    ~ScratchFolders();

    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
    Folders before_;
};

}  // namespace tambrel
