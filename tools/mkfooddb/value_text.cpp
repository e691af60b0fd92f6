/*
 * Rounds to three decimals, then strips zeros from the right; the point stops the stripping, so
 * 100.000 becomes 100.
 */
#include "value_text.h"

#include <charconv>

namespace fooddb {

std::string ValueText(double amount) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, amount, std::chars_format::fixed, 3);
    std::string text(buffer, result.ptr);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    // A tiny negative such as -0.0002 ends up here as \"-0\".
    if (text == "-0") text = "0";
    return text;
}

}  // namespace fooddb
