#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tambrel {

/// One bound scene object. Its place in the list is its element id.
struct BindingEntry {
    /// The whole names, tags included, from a child of the level root down to the object, joined by "/".
    std::string path;
    bool animated = false;
    /// Where the list names it, counted from 1. The members of a folded run share a line.
    int line = 0;
};

/// A fault in a binding list; `what()` reads "<file>:<line>: <problem>". Line 0 stands for the whole file.
class BindingListError : public std::runtime_error {
public:
    BindingListError(std::string file, int line, std::string_view problem);

    std::string file;
    int line;
};

/// Reads the text of a binding list, which names one element a line, in id order:
///
///     # A comment.
///     A "rootObject/door#collisionBox"
///     E "rocks_08#toggleGI" .. "rocks_12#toggleGI"
///
/// `A` marks an animated element and `E` a plain one. The second form folds a run of siblings that differ
/// only in the number before their tags, which rises by one and is padded like the first.
///
/// Throws `BindingListError`, naming `file`, for a malformed line or a path that is listed twice.
std::vector<BindingEntry> parseBindingList(std::string_view text, const std::string& file);

/// As `parseBindingList`; it also throws when the file cannot be read.
std::vector<BindingEntry> readBindingList(const std::filesystem::path& file);

}  // namespace tambrel
