#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/bytes.h"

namespace tambrel::Files {

/// What is at a path is there, but it is not a file that could be read: a folder, a pipe, a device. A
/// `std::system_error`, so that what catches those catches this too.
class NotAFile : public std::system_error {
public:
    explicit NotAFile(const std::filesystem::path& path);
    const char* what() const noexcept override { return text_.c_str(); }

private:
    std::string text_;
};

/// The whole file, or nothing when there is none. Opens without waiting, so that a pipe at `path` cannot hold
/// the caller, and reads only a regular file: anything else throws `NotAFile`. Throws `std::system_error`
/// when the file cannot be read, among others for want of permission.
std::optional<Bytes> read(const std::filesystem::path& path);

/// Whether `error` was thrown for want of permission.
bool isForbidden(const std::system_error& error);

enum class Sync { No, Yes };

/// Writes a new file and renames it over `path`, so that whatever happens the old file or the new one is
/// there whole; with `Sync::Yes` also across a power cut. Makes missing folders.
/// Throws `std::system_error`.
void replace(const std::filesystem::path& path, ByteSpan bytes, Sync sync = Sync::Yes);

/// Two files of one folder that are replaced as one: whatever happens, `settle` finds both old or both new.
/// Both operations throw `std::system_error`.
struct Pair {
    std::filesystem::path first;
    std::filesystem::path second;

    /// Synced, and makes a missing folder.
    void replace(ByteSpan firstBytes, ByteSpan secondBytes) const;
    /// Completes or takes back a replacement that was cut short. Call it before reading the files.
    void settle() const;
};

}  // namespace tambrel::Files
