#pragma once

#include <filesystem>

namespace tambrel::SaveHealth {

/// Keeps `path` as it is until `reset`: something is there that could not be read, and a new save would
/// take its place.
void leaveAlone(const std::filesystem::path& path);
/// Throws `std::runtime_error` when `path` is to be left alone.
void checkMayReplace(const std::filesystem::path& path);

/// How a save went.
void record(bool saved);
/// True once when saves have begun to fail: at the first failure, and again at the first after a success.
bool takeNotice();

/// Back to the start of a run.
void reset();

}  // namespace tambrel::SaveHealth
