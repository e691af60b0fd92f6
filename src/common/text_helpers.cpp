#include "common/text_helpers.h"

#include <cctype>

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/utf8_text.h"

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the text starts as a decimal number: a digit, or '.' or '-' before one. Hexadecimal,
// "inf" and "nan" are not numbers a person types: like other text they read as their leading
// digits ("0x1A" is 0) or as 0.
bool StartsAsDecimal(std::string_view text) {
    std::size_t at = !text.empty() && text[0] == '-' ? 1 : 0;
    if (at < text.size() && text[at] == '.') ++at;
    return at < text.size() && IsDigit(text[at]);
}
}  // namespace

double LeadingNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || (text.front() >= '\t' && text.front() <= '\r'))) {
        text.remove_prefix(1);
    }
    bool plus = !text.empty() && text.front() == '+';
    if (plus) {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return 0.0;
    }
    if (!StartsAsDecimal(text)) {
        return 0.0;
    }
    // From a digit, from_chars reads exactly the decimal number there (never hexadecimal, which
    // needs a format of its own, nor "inf" or "nan").
    double value = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too large or too small: the standard conversion's infinity or zero, on the number alone.
        char buffer[320];
        CopyInto(buffer, text.substr(0, static_cast<std::size_t>(end - text.data())));
        value = std::strtod(buffer, nullptr);
    }
    return value;
}

int TruncateToInt(double value) {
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
    return static_cast<std::size_t>(wanted) < size ? wanted : static_cast<int>(size - 1);
}

std::string FormatText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    int wanted = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text;
    if (wanted > 0) {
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
    const std::string_view fits = FitIntoBytes(text, size - 1);
    fits.copy(out, fits.size());
    out[fits.size()] = '\0';
}

std::string_view NameBeforeLastBracket(std::string_view rowText, std::size_t blanks) {
    std::size_t bracket = rowText.rfind('[');
    if (bracket == std::string_view::npos) {
        return rowText;
    }
    return rowText.substr(0, bracket > blanks ? bracket - blanks : 0);
}

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}
