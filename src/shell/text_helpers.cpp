/*
 * Converts text to numbers and fills fixed buffers with defined results for awkward input: text
 * without a number reads as 0, integers stop at their limits, and long text is cut to leave room
 * for its NUL. LeadingNumber has DecimalPrefixLength measure the number first and converts that
 * stretch alone.
 */
#include "shell/text_helpers.h"

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the decimal number the text starts with ([sign] digits [. digits] [e [sign]
// digits], at least one digit), 0 when there is none. Hexadecimal, "inf" and "nan" are not
// numbers a person types: like any other text they read as their leading digits or as 0.
std::size_t DecimalPrefixLength(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    // Counts the digits on both sides of the point together, so "5." and ".5" are numbers while
    // "." and "-" are not.
    std::size_t digits = 0;
    while (at < text.size() && IsDigit(text[at])) ++at, ++digits;
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && IsDigit(text[at])) ++at, ++digits;
    }
    if (digits == 0) return 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        // The exponent is looked at ahead of `at`, which moves only once a digit is found: "12e+"
        // keeps length 2, "12e+3" gives 5.
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '-' || text[exponent] == '+')) ++exponent;
        if (exponent < text.size() && IsDigit(text[exponent])) {
            at = exponent;
            while (at < text.size() && IsDigit(text[at])) ++at;
        }
    }
    return at;
}
}  // namespace

double LeadingNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || (text.front() >= '\t' && text.front() <= '\r'))) {
        text.remove_prefix(1);
    }
    std::string_view number = text.substr(0, DecimalPrefixLength(text));
    if (number.empty()) {
        return 0.0;
    }
    double value = 0.0;
    // std::from_chars does not accept a leading '+'.
    if (number.front() != '+') {
        auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (error == std::errc()) {
            return value;
        }
    }
    // A leading '+' or a number out of range: the standard conversion decides, on the number alone.
    char buffer[320];
    CopyInto(buffer, number);
    // strtod needs the closing NUL that a view lacks. Too large a number, such as 1e999, becomes
    // infinity here.
    return std::strtod(buffer, nullptr);
}

int TruncateToInt(double value) {
    // NaN fails every comparison below, and casting it or an out-of-range value to int is
    // undefined, so the tests come before the cast.
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

int FormatInto(char* out, std::size_t size, const char* format, ...) {
    if (size == 0) {
        return 0;
    }
    va_list args;
    va_start(args, format);
    int wanted = std::vsnprintf(out, size, format, args);
    va_end(args);
    if (wanted < 0) {
        out[0] = '\0';
        return 0;
    }
    // Answers the characters stored, not those wanted: "abcdefg" into 5 bytes leaves "abcd" and
    // answers 4.
    return static_cast<std::size_t>(wanted) < size ? wanted : static_cast<int>(size - 1);
}

std::string FormatText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    // The measuring pass uses up `args`, so the writing pass needs its own copy.
    va_copy(again, args);
    int wanted = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text;
    if (wanted > 0) {
        // One extra character for the NUL that vsnprintf writes; the second resize drops it.
        text.resize(static_cast<std::size_t>(wanted) + 1);
        std::vsnprintf(text.data(), text.size(), format, again);
        text.resize(static_cast<std::size_t>(wanted));
    }
    va_end(again);
    return text;
}

void CopyInto(char* out, std::size_t size, std::string_view text) {
    if (size == 0) {
        return;
    }
    std::size_t count = text.size() < size - 1 ? text.size() : size - 1;
    text.copy(out, count);
    out[count] = '\0';
}

std::string_view NameBeforeLastBracket(std::string_view rowText, std::size_t blanks) {
    std::size_t bracket = rowText.rfind('[');
    if (bracket == std::string_view::npos) {
        return rowText;
    }
    // "Milk  [cup" with 2 blanks has its bracket at 6 and gives "Milk". With too few characters
    // before the bracket the result is empty, since the unsigned subtraction would wrap.
    return rowText.substr(0, bracket > blanks ? bracket - blanks : 0);
}
