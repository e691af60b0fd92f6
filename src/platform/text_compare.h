// Case-insensitive comparisons of plain text.
#pragma once

#include <string>
#include <string_view>

bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);
std::string LowerCase(std::string_view text);
// Alphabetical order as a sorted list box keeps it: case ignored, punctuation before digits
// before letters. Negative, 0 or positive.
int CompareForSorting(std::string_view a, std::string_view b);
