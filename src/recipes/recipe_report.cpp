/*
 * Lays out gRecipe as lines of text in gReport. RecipeToBuffer starts the report afresh by setting
 * its line count to 0, then appends the title, the ingredient table and the wrapped notes in
 * printing order. IngredientLine and WrapNotes only build strings and leave gReport alone.
 */
#include "recipes/recipe_report.h"

#include "common/report.h"
#include "common/text_helpers.h"
#include "recipes/recipe_table.h"

namespace {
constexpr std::size_t kNameColumns = 26;
constexpr std::size_t kUnitSizeColumns = 10;
constexpr std::size_t kLineColumns = 80;
constexpr std::size_t kUnitsColumn = 44;
constexpr std::size_t kNotesWidth = 50;

std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width) text.resize(width, ' ');
    return text;
}

// Splits at the last '[' and drops the text's final character: "Milk [1 cup]" has its bracket at
// 5, so 12 - 5 - 2 = 5 characters, "1 cup", go to the column after the name.
std::string IngredientLine(std::string_view text, std::string_view units) {
    const std::size_t bracket = text.rfind('[');
    std::string line(text.substr(0, bracket));
    line = Padded(line, kNameColumns);
    // A '[' at the very end would make the length below wrap around, so it is left out.
    if (bracket != std::string_view::npos && bracket + 1 < text.size()) {
        line += Padded(std::string(text.substr(bracket + 1, text.size() - bracket - 2)), kUnitSizeColumns);
    }
    line = Padded(line, kLineColumns);
    // The line is padded to 80 first because replace throws when column 44 lies past the end.
    return line.replace(kUnitsColumn, units.size(), units);
}

void WrapParagraph(std::string_view text, std::size_t width, std::vector<std::string>& lines) {
    while (text.size() > width) {
        // Looking one character past the width lets a word that fits exactly stay whole: "abc def"
        // at width 3 gives "abc" and "def". A blank at 0 does not count, as it would give an empty
        // line.
        const std::size_t blank = text.substr(0, width + 1).rfind(' ');
        // A run without a blank is cut at the width.
        const std::size_t end = blank == std::string_view::npos || blank == 0 ? width : blank;
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end == blank ? end + 1 : end);
    }
    // Added even when empty, so blank lines in the notes are kept.
    lines.emplace_back(text);
}
}  // namespace

std::vector<std::string> WrapNotes(std::string_view notes, std::size_t width) {
    std::vector<std::string> lines;
    for (;;) {
        const std::size_t end = notes.find_first_of("\r\n");
        WrapParagraph(notes.substr(0, end), width, lines);
        if (end == std::string_view::npos) break;
        // CR LF counts as one break: "a\r\n\r\nb" gives "a", "" and "b".
        notes.remove_prefix(end + (notes.substr(end, 2) == "\r\n" ? 2 : 1));
    }
    return lines;
}

void RecipeToBuffer() {
    gReport.lineCount = 0;
    ReportAppend(FormatText("QUORVIN RECIPE NAME: %s  [serves %d]", gRecipe.name, gRecipe.serves));
    ReportAppend("");
    ReportAppend("  INGREDIENT NAME         UNIT SIZE       #UNITS");
    for (int row = 0; row < gRecipe.ingredientCount && row < kRecipeIngredients; ++row) {
        ReportAppend(IngredientLine(gRecipe.ingredientText[row], gRecipe.units[row]));
    }
    ReportAppend("");
    ReportAppend("DIRECTIONS/NOTES:");
    ReportAppend("");
    for (const std::string& line : WrapNotes(gRecipe.notes, kNotesWidth)) ReportAppend(line);
}
