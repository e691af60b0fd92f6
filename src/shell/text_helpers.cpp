#include "shell/text_helpers.h"

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {
// Where from_chars reads exactly what strtod reads, only faster: a text that starts as a decimal
// number, unless it turns out to be hexadecimal ("0x...") or out of range.
bool ReadDecimal(std::string_view text, double& value) {
    if (text.empty() || !((text[0] >= '0' && text[0] <= '9') || text[0] == '.' || text[0] == '-')) {
        return false;
    }
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::invalid_argument) {
        value = 0.0;
        return true;
    }
    return error == std::errc() && (end == text.data() + text.size() || (*end != 'x' && *end != 'X'));
}
}  // namespace

double LeadingNumber(std::string_view text) {
    double value = 0.0;
    if (ReadDecimal(text, value)) {
        return value;
    }
    // strtod needs a terminated text; longer numbers than this are never typed or stored.
    char buffer[320];
    CopyInto(buffer, text);
    return std::strtod(buffer, nullptr);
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
    std::size_t count = text.size() < size - 1 ? text.size() : size - 1;
    text.copy(out, count);
    out[count] = '\0';
}

std::string_view NameBeforeLastBracket(std::string_view rowText, std::size_t blanks) {
    std::size_t bracket = rowText.rfind('[');
    if (bracket == std::string_view::npos) {
        return rowText;
    }
    return rowText.substr(0, bracket > blanks ? bracket - blanks : 0);
}
