/*
 * Splits a line in one left-to-right scan with a single index, and quotes text with the matching
 * escapes. Carriage returns count as blanks, so lines with CRLF endings split like those with LF.
 */
#include "drivers/automation/script_words.h"

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
}  // namespace

bool IsScriptCommentOrBlank(std::string_view line) {
    for (char c : line) {
        if (!IsBlank(c)) return c == '#';
    }
    return true;
}

// On failure `words` still holds the words before the fault, so callers must go by the result.
bool SplitScriptWords(std::string_view line, std::vector<ScriptWord>& words, std::string& error) {
    words.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        if (IsBlank(line[i])) {
            ++i;
            continue;
        }
        ScriptWord word;
        if (line[i] == '"') {
            word.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // The escaped character is taken here, past the closing-quote test: "a\"b" gives
                // a"b, while "C:\dir" keeps its backslash.
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) c = line[i++];
                word.text += c;
            }
            if (!closed) {
                error = "unterminated quoted word";
                return false;
            }
            if (i < line.size() && !IsBlank(line[i])) {
                error = "a quoted word must be followed by a blank";
                return false;
            }
        } else {
            while (i < line.size() && !IsBlank(line[i])) {
                if (line[i] == '"') {
                    error = "a quote inside a word";
                    return false;
                }
                word.text += line[i++];
            }
        }
        // An empty pair of quotes also arrives here and counts as a word with no text.
        words.push_back(std::move(word));
    }
    return true;
}

std::string QuoteScriptWord(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}
