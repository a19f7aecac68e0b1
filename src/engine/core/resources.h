#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/bytes.h"

/// Packaged files, by their path below the content folder and without their ending. A missing one gives
/// nothing, and the caller says whether that matters; one that cannot be read also logs an error.
namespace tambrel::Resources {

/// `path` + `ending`.
std::optional<Bytes> loadBytes(std::string_view path, std::string_view ending = ".bytes");
std::optional<std::string> loadText(std::string_view path, std::string_view ending = ".txt");

}  // namespace tambrel::Resources
