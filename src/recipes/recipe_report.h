// The recipe's printout in gReport: its name and serves, a line per ingredient, the notes wrapped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

void RecipeToBuffer();

// The notes in lines of at most `width` characters: each line break ends a line, and a line too
// long ends before its last blank within width + 1 characters (the blank dropped), or at width.
std::vector<std::string> WrapNotes(std::string_view notes, std::size_t width);
