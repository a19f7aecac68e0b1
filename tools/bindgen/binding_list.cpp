/*
 * Parses a binding list into entries in the order of its lines. ListParser takes one line at a
 * time and cuts views off its front; a run unfolds into one entry for each number, and every path
 * goes through add, which refuses duplicates. A fault throws with the current line number, so no
 * partial list is returned.
 */
#include "bindgen/binding_list.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>
#include <unordered_map>

namespace tambrel {
namespace {

constexpr std::string_view RUN_MARK = " .. ";
/// Far beyond any scene, so that a slip of the finger is an error and not a hung build.
constexpr unsigned LONGEST_RUN = 100'000;

bool skip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

/// A path, cut around the number that ends its last name before the tags.
struct NumberedPath {
    std::string_view before;
    std::string_view after;
    std::size_t width = 0;
    unsigned number = 0;

    // Pads to the width of the digits that were cut out, and grows past it: from
    // "rocks_08#toggleGI", 12 gives "rocks_12#toggleGI" and 100 gives "rocks_100#toggleGI".
    std::string with(unsigned value) const {
        std::string digits = std::to_string(value);
        if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
        return std::string(before) + digits + std::string(after);
    }
};

std::optional<NumberedPath> cutAtNumber(std::string_view path) {
    const std::size_t end = std::min(path.find('#', path.rfind('/') + 1), path.size());
    const std::size_t begin = path.substr(0, end).find_last_not_of("0123456789") + 1;
    NumberedPath cut{path.substr(0, begin), path.substr(end), end - begin};
    // Fails for a name that does not end in a digit, where begin equals end, and for a number too
    // large for unsigned.
    if (std::from_chars(path.data() + begin, path.data() + end, cut.number).ec != std::errc()) return {};
    return cut;
}

class ListParser {
public:
    explicit ListParser(const std::string& file) : file_(file) {}

    std::vector<BindingEntry> parse(std::string_view text) {
        while (!text.empty()) {
            ++line_;
            const std::string_view line = text.substr(0, text.find('\n'));
            // The last line may lack its newline, so the cut is capped at what is left.
            text.remove_prefix(std::min(line.size() + 1, text.size()));
            // This also drops the carriage return that a file read in binary mode keeps.
            parseLine(line.substr(0, line.find_last_not_of(" \t\r") + 1));
        }
        return std::move(entries_);
    }

private:
    void parseLine(std::string_view rest) {
        if (rest.empty() || rest.starts_with('#')) return;

        const bool animated = skip(rest, "A ");
        if (!animated && !skip(rest, "E ")) fail("a line starts with A or E and a blank");
        const std::string_view first = takePath(rest);
        if (skip(rest, RUN_MARK)) {
            addRun(first, takePath(rest), animated);
        } else {
            add(std::string(first), animated);
        }
        if (!rest.empty()) fail("unexpected text after the path");
    }

    std::string_view takePath(std::string_view& rest) const {
        if (!skip(rest, "\"")) fail("expected a path in double quotes");
        // Without a closing quote this takes the whole rest, and the next skip fails.
        const std::string_view path = rest.substr(0, rest.find('"'));
        rest.remove_prefix(path.size());
        if (!skip(rest, "\"")) fail("the path lacks its closing quote");
        if (path.empty() || path.starts_with('/') || path.ends_with('/') || path.find("//") != path.npos) {
            fail("the path has an empty name");
        }
        // bindingSource copies paths into string literals as they are. Taken as unsigned, bytes
        // above 127 do not pass for control characters.
        if (std::ranges::any_of(path, [](unsigned char c) { return c < ' ' || c == '\\'; })) {
            fail("the path holds a backslash or a control character");
        }
        return path;
    }

    void addRun(std::string_view firstPath, std::string_view lastPath, bool animated) {
        const auto first = cutAtNumber(firstPath);
        const auto last = cutAtNumber(lastPath);
        // Rebuilding the last path from the first checks names, tags and padding at once:
        // "rocks_8" to "rocks_012" fails, since 12 gives "rocks_12".
        if (!first || !last || first->with(last->number) != lastPath) {
            fail("the ends of a run may differ only in their number");
        }
        if (last->number <= first->number) fail("a run must rise");
        // This cannot wrap, as the run rises. Up to 99,999 steps pass, which makes 100,000
        // entries.
        const unsigned steps = last->number - first->number;
        if (steps >= LONGEST_RUN) fail("the run is too long");
        for (unsigned step = 0; step <= steps; ++step) add(first->with(first->number + step), animated);
    }

    void add(std::string path, bool animated) {
        // The map gets a copy, since the path is still needed for the message or the entry.
        const auto [known, isNew] = lines_.emplace(path, line_);
        if (!isNew) fail('"' + path + "\" is already listed in line " + std::to_string(known->second));
        entries_.push_back({std::move(path), animated, line_});
    }

    [[noreturn]] void fail(std::string_view problem) const { throw BindingListError(file_, line_, problem); }

    const std::string& file_;
    int line_ = 0;
    std::vector<BindingEntry> entries_;
    std::unordered_map<std::string, int> lines_;
};

}  // namespace

// The base is built first, while the parameter still holds the file name; only then is it moved
// into the member.
BindingListError::BindingListError(std::string file, int line, std::string_view problem)
    : std::runtime_error(file + ':' + std::to_string(line) + ": " + std::string(problem)),
      file(std::move(file)),
      line(line) {}

std::vector<BindingEntry> parseBindingList(std::string_view text, const std::string& file) {
    return ListParser(file).parse(text);
}

std::vector<BindingEntry> readBindingList(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    // Inserting no characters sets the fail bit, so an empty file ends here like a missing one.
    if (!(text << stream.rdbuf())) throw BindingListError(file.string(), 0, "the list is missing or empty");
    return parseBindingList(text.str(), file.string());
}

}  // namespace tambrel
