// Whether one record line is a hit for a search text.
#pragma once

#include <string_view>

#include "nutrition/search_mode.h"

// a to z only: food names are stored in upper case, whatever the locale.
char UpperCaseLetter(char c);

// ExactName: the name equals text, the case of a to z ignored, whatever the database choice.
// Otherwise text occurs in the name as stored; records of the professional database are passed
// over while the personal one is in use.
bool MatchFoodRecord(std::string_view line, std::string_view text, SearchMode mode);

// Whether a line read without cutting it at a NUL can hold a hit: a hit in the cut line is one
// here too, so a line that fails needs no closer look.
bool MayMatchFoodRecord(std::string_view uncutLine, std::string_view text, SearchMode mode);
