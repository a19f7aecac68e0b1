#pragma once

#include "services/text_table.h"

/// Reads a table of entries such as `Title: "Tambrel"`, with comments from '#' to the end of the line.
namespace tambrel::YAMLParser {

enum class TokenType { Unknown, Identifier, Colon, String, EndOfFile };

struct Token {
    TokenType type = TokenType::Unknown;
    /// Of a string: what stands between its quotes, backslashes included.
    std::string_view text;
};

struct Tokenizer {
    std::string_view text;
    std::size_t at = 0;
};

/// Fails, with an empty table, at a duplicate or an unexpected token. `filePath` is only for the log.
ParsedTable parse(std::string_view text, std::string_view filePath);

/// The next token, and whether it is of this type.
std::pair<Token, bool> requireToken(Tokenizer& tokenizer, TokenType type);
Token getToken(Tokenizer& tokenizer);
/// Skips comments too.
void eatAllWhitespace(Tokenizer& tokenizer);

}  // namespace tambrel::YAMLParser
