#pragma once

#include "services/text_table.h"

/// Reads language files: on each line a key, a comma and a text. A field that holds commas stands in double
/// quotes, and a double quote within it is written twice.
namespace tambrel::CSVParser {

struct Line {
    std::string key;
    std::string value;
    bool ok = true;
};

/// Fails at a duplicate key, with the table read up to and including that line.
ParsedTable parse(std::string_view text);
/// The last two fields; a single field is a value with an empty key. `buffer` comes and goes empty.
Line parseLine(std::string_view line, std::string& buffer);

/// The first index from `at` on that holds no blank or line break, or the text's length.
std::size_t eatAllWhitespace(std::size_t at, std::string_view text);

constexpr bool charIsWhitespace(char c) {
    return c == ' ' || c == '\t';
}

constexpr bool charIsEndOfLine(char c) {
    return c == '\n' || c == '\r';
}

}  // namespace tambrel::CSVParser
