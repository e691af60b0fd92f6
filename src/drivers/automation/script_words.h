// Splitting a script line into words, and quoting text back for output.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ScriptWord {
    std::string text;
    bool quoted = false;
    friend bool operator==(const ScriptWord&, const ScriptWord&) = default;
};

// Words are separated by blanks; a word in double quotes may hold blanks, and \" and \\ inside
// it stand for " and \ (any other backslash is kept as it is). Answers false with `error` set on
// an unterminated quote or a quote that does not stand alone.
bool SplitScriptWords(std::string_view line, std::vector<ScriptWord>& words, std::string& error);

// Blank lines and lines whose first non-blank character is # carry no command.
bool IsScriptCommentOrBlank(std::string_view line);

// The word in double quotes with " and \ escaped, so that SplitScriptWords reads it back.
std::string QuoteScriptWord(std::string_view text);
