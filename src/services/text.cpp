/*
 * Trims, splits, parses and shortens UTF-8 text; a view it returns points into the caller's text,
 * which must outlive it.
 */
#include "services/text.h"

#include <charconv>

namespace tambrel {

namespace {

bool continuesCharacter(char byte) {
    // The bytes after a character's first have the top bits 10, so 0x80 to 0xBF match.
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view WHITESPACE = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(WHITESPACE);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(WHITESPACE) - first + 1);
}

std::vector<std::string> commaSeparatedItems(std::string_view text) {
    std::vector<std::string> items;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further comma npos is capped to the size, and the step past `end` then stops
        // the loop.
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::string_view item = trimmed(text.substr(start, end - start));
        if (!item.empty()) items.emplace_back(item);
        start = end + 1;
    }
    return items;
}

std::optional<int> parseInt(std::string_view text) {
    text = trimmed(text);
    // `from_chars` takes a minus but no plus. In "+-5" the plus stays, so that text fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end) return {};
    return number;
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a character's first byte counts down, so with a count of 1 "éa" is cut at byte 2.
        if (!continuesCharacter(text[i]) && count-- == 0) return text.substr(0, i);
    }
    return text;
}

std::string toAscii(std::string_view text) {
    std::string ascii;
    for (const char byte : text) {
        if (!continuesCharacter(byte)) ascii += byte & 0x80 ? '?' : byte;
    }
    return ascii;
}

}  // namespace tambrel
