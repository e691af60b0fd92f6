#include "nutrition/food_row.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "common/text_helpers.h"
#include "nutrition/food_record.h"
#include "nutrition/food_search.h"
#include "platform/utf8_text.h"
#include "platform/windows.h"

FoodRowTarget gAddFoodTarget;

namespace {
// A sorted list's entry ends in its value column; the name stops at the last word before it.
std::string NameOfEntry(std::string_view entry) {
    if (entry.empty() || std::string_view("./0123456789").find(entry.back()) == std::string_view::npos) {
        return std::string(entry);
    }
    // For "MILK WHOLE  3.5" the first loop walks back over "3.5" to a space and the second over
    // the spaces to the E, leaving "MILK WHOLE".
    std::size_t last = entry.size() - 1;
    while (last > 1 && entry[last] != ' ') {
        --last;
    }
    while (last > 1 && entry[last] == ' ') {
        --last;
    }
    return std::string(entry.substr(0, last + 1));
}

// The name part of "NAME [serving]", in upper case.
std::string FoodNameOfRow(const char* text) {
    const std::string_view row(text);
    const std::size_t bracket = row.rfind('[');
    if (bracket == std::string_view::npos || bracket < 1) {
        return "";
    }
    // Dropping one more character removes the space before the bracket: in "Milk whole [1 cup]"
    // the bracket is at 11, so the first 10 characters remain.
    return UpperCase(std::string(row.substr(0, bracket - 1)));
}

// Rows are compared in upper case, so name must come in upper case as well.
bool AlreadyListed(const std::string& name, FoodRowTexts texts, int count) {
    for (int row = 0; row < count; ++row) {
        if (FoodNameOfRow(texts[row]) == name) {
            return true;
        }
    }
    return false;
}

// "Name [serving]" with the letters after the first in lower case, at most textMax bytes, never
// ending in half a character.
std::string RowTextOf(const std::string& name, std::size_t textMax) {
    std::string text = name + " [" + ParseServingSize(FoodStringView()) + "]";
    for (std::size_t i = 1; i < text.size(); ++i) {
        text[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    }
    return std::string(FitIntoBytes(text, textMax));
}
}  // namespace

AddAnswer PrepareFoodRow(std::string_view entry, const FoodRowTable& table, std::string& newText) {
    newText.clear();
    std::string name = NameOfEntry(entry);
    const bool listed = AlreadyListed(name, table.texts, table.count);
    // Tested before the duplicate, so a full table answers Full even for a food it already holds.
    if (table.count >= table.filledMax) {
        return AddAnswer::Full;
    }
    if (listed) {
        return AddAnswer::Done;
    }
    std::string lookup = name;
    SearchFoods(lookup, ExactName);
    // ScanFoodFiles empties gFoodString before an exact lookup and fills it only on a hit.
    if (gFoodString[0] == '\0') {
        MessageBox(HWND(), "Unable to find Serving Size", name, MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
        return AddAnswer::Done;
    }
    newText = RowTextOf(name, table.textMax);
    return AddAnswer::Done;
}

void StoreFoodRowText(char* slot, const std::string& text) {
    std::memset(slot, 0, kFoodRowTextSize);
    CopyInto(slot, kFoodRowTextSize, text);
}
