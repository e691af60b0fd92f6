// Typed and stored numbers: LeadingNumber must give what the standard conversion gives for the
// decimal number the text starts with, and 0 for any other start (hexadecimal, "inf", "nan").
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/text_helpers.h"
#include "fuzz_check.h"

namespace {
// Numbers that long are never typed or stored; the conversion looks no further.
constexpr std::size_t kComparedLength = 300;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t Digits(std::string_view text, std::size_t at) {
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at;
}

// [blanks][+-]digits[.digits][e[+-]digits], with a digit before or after the point.
std::string DecimalStart(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r'))) ++at;
    const std::size_t start = at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const std::size_t whole = at;
    at = Digits(text, at);
    bool digits = at > whole;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fraction = at + 1;
        at = Digits(text, fraction);
        digits = digits || at > fraction;
    }
    if (!digits) return "";
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        if (Digits(text, exponent) > exponent) at = Digits(text, exponent);
    }
    return std::string(text.substr(start, at - start));
}

bool SameNumber(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = LeadingNumber(text);
    if (size <= kComparedLength) {
        const std::string number = DecimalStart(text);
        const double expected = number.empty() ? 0.0 : std::strtod(number.c_str(), nullptr);
        Require(SameNumber(value, expected), "LeadingNumber is the standard conversion of the decimal start");
    }
    return 0;
}
