// Tokens of a resource script.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class TokenKind { Word, Number, String, Comma, Bar, Open, Close, End };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text;         // a word as written, or a string with its escapes resolved
    std::int64_t number = 0;  // Number only
    int line = 0;
};

// "BEGIN"/"{" become Open and "END"/"}" Close; the list always ends with one End token.
// False on a lexical fault, with "LINE: message" in `error`.
bool TokenizeResourceScript(std::string_view script, std::vector<Token>& tokens, std::string& error);

// "LINE: message", the form of every fault a script can have.
std::string ScriptError(int line, const std::string& message);
