/*
 * Turns the text of a resource script into a flat token list for the parser. A single pass
 * alternates between skipping blanks and comments and reading one token, chosen by its first
 * character. The position and line counter are shared by all the readers, so each must leave the
 * position just past what it consumed. The first fault stops the pass with a message that carries
 * its line; tokens read before it stay in the list, so the list is of use only after success.
 */
#include "platform/rc_lexer.h"

#include <cctype>

#include "platform/text_compare.h"

namespace {

// The largest 32-bit value, so a full style word can be written as a number. Signed 64 bits hold
// it and its negative.
constexpr std::int64_t kLargestNumber = 0xFFFFFFFFLL;

bool IsWordStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Letters give 10 to 15 whatever the base, so the caller must also compare the result with its
// base; -1 means no digit at all.
int DigitValue(char c) {
    if (IsDigit(c)) return c - '0';
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
}

// Holds a view of the script and references to the caller's list and message, which must all
// outlive it.
class Lexer {
public:
    Lexer(std::string_view script, std::vector<Token>& tokens, std::string& error)
        : script_(script), tokens_(tokens), error_(error) {}

    bool run() {
        tokens_.clear();
        while (skipSpaceAndComments()) {
            // The skipper also succeeds at the end of the text, so the end is tested before next()
            // reads a character. The End token carries the last line, for faults about a script
            // that stops early.
            if (pos_ >= script_.size()) {
                tokens_.push_back(Token{TokenKind::End, "end of script", 0, line_});
                return true;
            }
            if (!next()) return false;
        }
        return false;
    }

private:
    bool fail(const std::string& message) {
        error_ = ScriptError(line_, message);
        return false;
    }

    // Past the end this gives '\0', which lets the readers look ahead without testing the length.
    char peek(std::size_t ahead = 0) const { return pos_ + ahead < script_.size() ? script_[pos_ + ahead] : '\0'; }

    // False only for an unterminated block comment.
    bool skipSpaceAndComments() {
        while (pos_ < script_.size()) {
            const char c = script_[pos_];
            // Newlines are counted here and inside block comments. A // comment stops before its
            // newline so that it is counted here too.
            if (c == '\n') {
                ++line_;
                ++pos_;
            } else if (std::isspace(static_cast<unsigned char>(c))) {
                ++pos_;
            } else if (c == '/' && peek(1) == '/') {
                while (pos_ < script_.size() && script_[pos_] != '\n') ++pos_;
            } else if (c == '/' && peek(1) == '*') {
                const int opened = line_;
                pos_ += 2;
                while (pos_ < script_.size() && !(script_[pos_] == '*' && peek(1) == '/')) {
                    if (script_[pos_] == '\n') ++line_;
                    ++pos_;
                }
                if (pos_ >= script_.size()) {
                    // The fault names the line where the comment opened, not the last line of the
                    // script.
                    line_ = opened;
                    return fail("unterminated comment");
                }
                pos_ += 2;
            } else {
                return true;
            }
        }
        return true;
    }

    bool next() {
        const char c = script_[pos_];
        if (c == '"') return string();
        // A minus sign belongs to a number only when a digit follows directly; alone it is an
        // unexpected character.
        if (IsDigit(c) || (c == '-' && IsDigit(peek(1)))) return number();
        if (IsWordStart(c)) return word();
        const TokenKind kind = c == ','   ? TokenKind::Comma
                               : c == '|' ? TokenKind::Bar
                               : c == '{' ? TokenKind::Open
                               : c == '}' ? TokenKind::Close
                                          : TokenKind::End;
        // End serves here as the mark for "no such symbol".
        if (kind == TokenKind::End) {
            const bool printable = std::isprint(static_cast<unsigned char>(c)) != 0;
            return fail(printable ? std::string("unexpected character '") + c + "'" : "unexpected character");
        }
        tokens_.push_back(Token{kind, std::string(1, c), 0, line_});
        ++pos_;
        return true;
    }

    bool word() {
        const std::size_t start = pos_;
        while (pos_ < script_.size() && IsWordChar(script_[pos_])) ++pos_;
        Token token{TokenKind::Word, std::string(script_.substr(start, pos_ - start)), 0, line_};
        // Only the kind changes; the text stays as written for messages. A quoted "BEGIN" never
        // comes through here and stays a string.
        if (EqualsIgnoringCase(token.text, "BEGIN")) token.kind = TokenKind::Open;
        if (EqualsIgnoringCase(token.text, "END")) token.kind = TokenKind::Close;
        tokens_.push_back(std::move(token));
        return true;
    }

    bool number() {
        const std::size_t start = pos_;
        const bool negative = script_[pos_] == '-';
        if (negative) ++pos_;
        // A leading zero does not mean octal: "010" is ten.
        int base = 10;
        if (peek() == '0' && (peek(1) == 'x' || peek(1) == 'X')) {
            base = 16;
            pos_ += 2;
        }
        std::int64_t value = 0;
        std::size_t digits = 0;
        bool tooLarge = false;
        for (; pos_ < script_.size(); ++pos_, ++digits) {
            const int digit = DigitValue(script_[pos_]);
            if (digit < 0 || digit >= base) break;
            value = value * base + digit;
            if (value > kLargestNumber) {
                tooLarge = true;
                // Holding the value at the limit keeps the next multiplication within 64 bits
                // however many digits follow.
                value = kLargestNumber;
            }
        }
        while (pos_ < script_.size() && IsWordChar(script_[pos_])) ++pos_;
        const std::string written(script_.substr(start, pos_ - start));
        // The rest of the word was taken above, so a length mismatch reveals stray characters.
        // "0x1F" has 2 + 2 characters and gives 31; "12ab" has 4 but only 2 digits, and is refused
        // whole. "0x" has no digits.
        if (digits == 0 || tooLarge || written.size() != (negative ? 1 : 0) + (base == 16 ? 2 : 0) + digits) {
            return fail("bad number '" + written + "'");
        }
        tokens_.push_back(Token{TokenKind::Number, written, negative ? -value : value, line_});
        return true;
    }

    bool string() {
        const int startLine = line_;
        std::string text;
        ++pos_;
        while (true) {
            if (pos_ >= script_.size() || script_[pos_] == '\n') {
                line_ = startLine;
                return fail("unterminated string");
            }
            const char c = script_[pos_++];
            if (c == '"') {
                if (peek() != '"') break;
                text += '"';  // "" stands for one quote
                ++pos_;
            } else if (c == '\\') {
                // The backslash is already consumed, so escape() starts at the character after it.
                if (!escape(text)) return false;
            } else {
                text += c;
            }
        }
        tokens_.push_back(Token{TokenKind::String, std::move(text), 0, startLine});
        return true;
    }

    bool escape(std::string& text) {
        const char c = peek();
        switch (c) {
        case '\\': text += '\\'; break;
        case '"': text += '"'; break;
        case 'n': text += '\n'; break;
        case 't': text += '\t'; break;
        case 'r': text += '\r'; break;
        default: {
            // A line end or the end of the script after the backslash means that the string was
            // never closed.
            const bool printable = c != '\0' && std::isprint(static_cast<unsigned char>(c));
            return fail(printable ? std::string("unknown escape '\\") + c + "' in string (write \\\\ for a backslash)"
                                  : "unterminated string");
        }
        }
        ++pos_;
        return true;
    }

    std::string_view script_;
    std::vector<Token>& tokens_;
    std::string& error_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

}  // namespace

std::string ScriptError(int line, const std::string& message) { return std::to_string(line) + ": " + message; }

bool TokenizeResourceScript(std::string_view script, std::vector<Token>& tokens, std::string& error) {
    return Lexer(script, tokens, error).run();
}
