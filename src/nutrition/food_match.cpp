/*
 * Decides in two steps whether a food line is a hit. MayMatchFoodRecord looks at the uncut line,
 * and MatchFoodRecord settles it on the line cut at a NUL.
 */
#include "nutrition/food_match.h"

#include <algorithm>

#include "nutrition/food_record.h"
#include "user/options.h"

namespace {
constexpr std::size_t kDatabaseLetterColumn = 9;  // the source tag's fourth letter

bool IsProfessionalOnly(std::string_view line) {
    // The size test keeps a line too short to have this column from being read past its end.
    return line.size() > kDatabaseLetterColumn && line[kDatabaseLetterColumn] == 'A';
}
}  // namespace

char UpperCaseLetter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool MayMatchFoodRecord(std::string_view uncutLine, std::string_view text, SearchMode mode) {
    if (mode == ExactName) {
        // The name, cut or not, must begin with text.
        return uncutLine.size() >= kFoodNameColumn + text.size() &&
               std::ranges::equal(uncutLine.substr(kFoodNameColumn, text.size()), text, {}, UpperCaseLetter,
                                  UpperCaseLetter);
    }
    return FoodNameView(uncutLine).find(text) != std::string_view::npos;
}

bool MatchFoodRecord(std::string_view line, std::string_view text, SearchMode mode) {
    const std::string_view name = FoodNameView(line);
    if (mode == ExactName) {
        // Lengths must agree too: for the text "MILK", the name "MILK SHAKE" passes the first
        // look, which compares only the beginning, but fails here.
        return std::ranges::equal(name, text, {}, UpperCaseLetter, UpperCaseLetter);
    }
    if (gOptions.database == kDatabasePersonal && IsProfessionalOnly(line)) {
        return false;
    }
    return name.find(text) != std::string_view::npos;
}
