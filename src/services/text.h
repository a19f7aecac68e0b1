#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the services do with UTF-8 text. A character is a code point.

namespace tambrel {

/// Without the blanks and line breaks at its ends.
std::string_view trimmed(std::string_view text);
/// The trimmed items between commas, without the empty ones.
std::vector<std::string> commaSeparatedItems(std::string_view text);
/// A decimal 32-bit number, which may have a sign and blanks around it.
std::optional<int> parseInt(std::string_view text);

/// All of a text that has no more than `count`.
std::string_view firstCharacters(std::string_view text, std::size_t count);
/// With "?" for each character outside ASCII.
std::string toAscii(std::string_view text);

}  // namespace tambrel
