// Small conversions shared by every subsystem: typed numbers, truncation, fixed-width formatting
// and the "name [part]" row texts of plans and recipes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The standard text-to-number conversion: the leading number of the text, 0 when there is none.
double LeadingNumber(std::string_view text);

// Float to integer toward zero; out-of-range values stop at the limits and NaN gives 0.
int TruncateToInt(double value);

// printf-style formatting into a buffer of `size` bytes, always terminated (cut when too long).
// Answers the number of characters stored.
int FormatInto(char* out, std::size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Copies at most size - 1 bytes of text into out and terminates it; a character that does not fit
// whole is left out, never half stored.
void CopyInto(char* out, std::size_t size, std::string_view text);

template <std::size_t N>
void CopyInto(char (&out)[N], std::string_view text) {
    CopyInto(out, N, text);
}

// Food, recipe and plan names are stored and compared in upper case (plain ASCII letters only).
std::string UpperCase(std::string_view text);

// The name in a row text "name [part]": the text before the last "[" less the `blanks` characters
// that precede it (1 for foods and ingredients, 2 for exercises). A text without "[" is all name.
std::string_view NameBeforeLastBracket(std::string_view rowText, std::size_t blanks);
