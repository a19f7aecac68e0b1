/*
 * Reads packaged files from the current content folder, looked up anew on each call. A missing
 * file gives nothing silently, while a `std::system_error` from `Files::read` is logged and then
 * gives nothing too.
 */
#include "engine/core/resources.h"

#include "engine/core/files.h"
#include "engine/core/folders.h"
#include "engine/core/log.h"

namespace tambrel::Resources {

std::optional<Bytes> loadBytes(std::string_view path, std::string_view ending) {
    try {
        return Files::read(Folders::current().content / std::string(path).append(ending));
    } catch (const std::system_error& failure) {
        Log::error("Cannot load the resource '" + std::string(path) + "': " + failure.what());
        return std::nullopt;
    }
}

std::optional<std::string> loadText(std::string_view path, std::string_view ending) {
    const auto bytes = loadBytes(path, ending);
    if (!bytes) return std::nullopt;
    return std::string(asText(*bytes));
}

}  // namespace tambrel::Resources
