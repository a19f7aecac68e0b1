/*
 * Turns text into a table of keys and strings with a small tokenizer. `parse` asks for an
 * identifier, a colon and a string in turn until the text ends, and gives up at the first thing
 * that does not fit. `getToken` skips blanks and comments and moves the tokenizer's offset past
 * what it returns. Tokens are views into the text, so they are good only as long as it is.
 */
#include "services/yaml_parser.h"

#include <algorithm>

#include "engine/core/log.h"
#include "services/csv_parser.h"

namespace tambrel::YAMLParser {

namespace {

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

ParsedTable parse(std::string_view text, std::string_view filePath) {
    Tokenizer tokenizer{text};
    TextTable table;

    Token name = getToken(tokenizer);
    // The first token is checked inside the loop, so a text without entries fails instead of
    // giving an empty table with `ok` set.
    do {
        if (name.type != TokenType::Identifier) return {};
        if (!requireToken(tokenizer, TokenType::Colon).second) return {};
        const auto [value, isString] = requireToken(tokenizer, TokenType::String);
        if (!isString) return {};

        const std::string key(name.text);
        // `set` has replaced the earlier text by now, but the table is dropped with the return.
        if (!table.set(key, std::string(value.text))) {
            Log::error(">>> Localization <<< Duplicate identifier '" + key + "' in file '" +
                       std::string(filePath) + "'");
            return {};
        }
        name = getToken(tokenizer);
    } while (name.type != TokenType::EndOfFile);

    return {true, std::move(table)};
}

std::pair<Token, bool> requireToken(Tokenizer& tokenizer, TokenType type) {
    const Token token = getToken(tokenizer);
    return {token, token.type == type};
}

Token getToken(Tokenizer& tokenizer) {
    eatAllWhitespace(tokenizer);
    // Bound by reference, so moving `at` moves the caller's tokenizer.
    auto& [text, at] = tokenizer;
    if (at >= text.size()) return {TokenType::EndOfFile, {}};

    const std::size_t start = at;
    const char first = text[at++];
    if (first == '"') {
        while (at < text.size() && text[at] != '"') at += text[at] == '\\' ? 2 : 1;
        // A backslash takes the next byte with it, so an escaped quote does not end the string.
        // For `"Hi"` at 0, `at` stops at 3 and the content is the 2 bytes from 1.
        const std::string_view content = text.substr(start + 1, at - start - 1);
        // Steps over the closing quote. A backslash as the last byte leaves `at` beyond the end,
        // and the cap brings it back.
        at = std::min(at + 1, text.size());
        return {TokenType::String, content};
    }
    if (isLetter(first)) {
        while (at < text.size() && (isLetter(text[at]) || isDigit(text[at]))) ++at;
        return {TokenType::Identifier, text.substr(start, at - start)};
    }
    return {first == ':' ? TokenType::Colon : TokenType::Unknown, text.substr(start, 1)};
}

void eatAllWhitespace(Tokenizer& tokenizer) {
    auto& [text, at] = tokenizer;
    // A comment is skipped up to its line end, and the loop then looks again, so comments on
    // successive lines are passed too.
    while ((at = CSVParser::eatAllWhitespace(at, text)) < text.size() && text[at] == '#') {
        while (at < text.size() && !CSVParser::charIsEndOfLine(text[at])) ++at;
    }
}

}  // namespace tambrel::YAMLParser
