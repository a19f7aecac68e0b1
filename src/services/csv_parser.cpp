/*
 * Splits a text into lines and each line into a key and a value, which go into a table. `parse`
 * lends one buffer to `parseLine` for all lines, and stops at the first line that the table
 * refuses.
 */
#include "services/csv_parser.h"

#include <algorithm>

namespace tambrel::CSVParser {

namespace {
constexpr std::size_t BUFFER_CAPACITY = 1024;
}

ParsedTable parse(std::string_view text) {
    ParsedTable result{.ok = true, .table = {}};
    std::string buffer;
    buffer.reserve(BUFFER_CAPACITY);

    // CR LF counts as two breaks here, with an empty line between them that is skipped like any other.
    for (std::size_t start = 0; result.ok && start < text.size();) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty() || line == ",") continue;

        Line entry = parseLine(line, buffer);
        result.ok = entry.ok && result.table.set(entry.key, std::move(entry.value));
    }
    return result;
}

Line parseLine(std::string_view line, std::string& buffer) {
    Line result;
    std::size_t fieldStart = 0;
    bool quoted = false;

    for (std::size_t i = 0; i < line.size();) {
        if (line[i] == ',' && !quoted) {
            // Each comma outside quotes overwrites the key, so a,b,c ends with key b and value c.
            result.key = buffer;
            buffer.clear();
            fieldStart = i = eatAllWhitespace(i + 1, line);
        } else if (line[i] == '"') {
            const std::size_t end = std::min(line.find_first_not_of('"', i), line.size());
            const std::size_t run = end - i;
            // A single quote opens the field if it stands at its start and closes it otherwise; a
            // pair adds one quote and changes nothing else. So "a ""b"", c" gives a "b", c with
            // its comma kept. Three quotes do both, as where a quoted text begins or ends with a
            // quote.
            if (run > 1) buffer += '"';
            if (run == 2) {
                i = end;
            } else {
                quoted = i == fieldStart;
                i = quoted ? end : eatAllWhitespace(end, line);
            }
        } else {
            buffer += line[i++];
        }
    }

    result.value = buffer;
    buffer.clear();
    return result;
}

std::size_t eatAllWhitespace(std::size_t at, std::string_view text) {
    while (at < text.size() && (charIsWhitespace(text[at]) || charIsEndOfLine(text[at]))) ++at;
    return at;
}

}  // namespace tambrel::CSVParser
