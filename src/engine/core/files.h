#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/bytes.h"

namespace tambrel::Files {

/// The whole file, or nothing when there is none. Throws `std::system_error` when it cannot be read.
std::optional<Bytes> read(const std::filesystem::path& path);

enum class Sync { No, Yes };

/// Writes a new file and renames it over `path`, so that whatever happens the old file or the new one is
/// there whole; with `Sync::Yes` also across a power cut. Makes missing folders.
/// Throws `std::system_error`.
void replace(const std::filesystem::path& path, ByteSpan bytes, Sync sync = Sync::Yes);

}  // namespace tambrel::Files
