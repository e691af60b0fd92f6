/*
 * Sorts foods by the amount of one nutrient in a serving. SortValue fills one table entry per
 * record, ListSortedFoods picks the entries in ascending order and writes them to gFoodList as
 * text with a value column, and TrimSortValue cuts such text back to the name so that the food can
 * be looked up again. Listing overwrites the values, so the table must be filled anew before the
 * next nutrient sort.
 */
#include "nutrition/sort_table.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "common/error_box.h"
#include "common/text_helpers.h"
#include "nutrition/food_files.h"
#include "nutrition/food_list.h"
#include "nutrition/food_record.h"

SortEntry gSortTable[kSortTableCapacity];

namespace {
constexpr int kCommasBeforeValues = 5;
constexpr std::size_t kFirstValueWindow = 280;
constexpr float kTaken = 999999.0f;
constexpr float kMissingWhileSorting = 888888.0f;
constexpr std::size_t kListedNameMax = 25;
constexpr int kListedNameColumn = 26;
constexpr float kWholeNumbersFrom = 100.0f;
constexpr std::size_t kTrimLast = 25;

bool EndsField(char c) { return c == ',' || c == '\n'; }

// Just past the comma that ends value 0; npos when the window holds no such comma.
std::size_t FirstNutrientStart(std::string_view line) {
    std::string_view window = line.substr(0, kFirstValueWindow);
    std::size_t position = 0;
    for (int i = 0; i < kCommasBeforeValues; ++i) {
        position = window.find(',', position);
        if (position == std::string_view::npos) return position;
        ++position;
    }
    return position;
}

// The field after `skip` fields from start, each ending at a comma or a line feed.
std::string_view FieldAfter(std::string_view line, std::size_t start, int skip) {
    std::size_t position = start;
    for (int i = 0; i < skip && position < line.size(); ++i) {
        while (position < line.size() && !EndsField(line[position])) ++position;
        ++position;
    }
    // A line with too few fields leaves position at or past its end, and the answer is an empty
    // field.
    if (position >= line.size()) return {};
    std::size_t end = position;
    while (end < line.size() && !EndsField(line[end])) ++end;
    return line.substr(position, end - position);
}

float ValueWhileSorting(float value) { return value == kSortValueMissing ? kMissingWhileSorting : value; }

// The value is passed separately because entry.value already holds kTaken by now. After a name cut
// to 25 characters and padded to 26, 12.34 is shown as 12.3 and 250.4 as 250.
std::string ListedText(const SortEntry& entry, float value) {
    char text[64];
    std::string name = std::string(entry.name).substr(0, kListedNameMax);
    if (value == kMissingWhileSorting) {
        std::snprintf(text, sizeof text, "%-*s NA", kListedNameColumn, name.c_str());
    } else if (value < kWholeNumbersFrom) {
        std::snprintf(text, sizeof text, "%-*s %2.1f", kListedNameColumn, name.c_str(), value);
    } else {
        std::snprintf(text, sizeof text, "%-*s %3.0f", kListedNameColumn, name.c_str(), value);
    }
    return text;
}
}  // namespace

void SortValue(int criterion, int index, std::string_view line) {
    SortEntry& entry = gSortTable[index];
    CopyInto(entry.name, FoodNameView(line).substr(0, kSortNameMax));
    if (criterion == kSortAlphabetical) return;
    float grams = ParseGramWeight(line);
    std::size_t start = FirstNutrientStart(line);
    if (start == std::string_view::npos) {
        ShowError("Empty gFoodString in NutrientsToBuffer()");
        // Listed as not available rather than with a value left from another food.
        entry.value = kSortValueMissing;
        return;
    }
    // Criterion 300 skips no field and reads nutrient 1; 303 skips three and reads nutrient 4.
    const std::optional<float> value = FoodValue(FieldAfter(line, start, criterion - kSortFirstNutrient));
    // Stored amounts are per 100 grams: 20 with a serving of 50 grams gives 10.
    entry.value = value ? *value * grams / 100.0f : kSortValueMissing;
}

void ListSortedFoods(int count) {
    EmptyFoodList();
    for (int pass = 0; pass < count; ++pass) {
        float min = kTaken;
        int chosen = 0;
        for (int i = 0; i < count; ++i) {
            float value = ValueWhileSorting(gSortTable[i].value);
            // Strictly less keeps foods of equal value in table order and never picks a taken
            // entry. Values 3, -1 and 2 are listed as 2, 3 and NA.
            if (value < min) {
                min = value;
                chosen = i;
            }
        }
        gSortTable[chosen].value = kTaken;
        AppendFoodList(ListedText(gSortTable[chosen], min));
    }
}

// Walks back from index 25 over the padding, so "Milk" padded with blanks ends at index 4 again.
// At least two characters remain, and the slot must hold 27. An entry that ends earlier keeps its
// own terminator.
void TrimSortValue(char* entry) {
    std::size_t last = kTrimLast;
    while (last > 1 && entry[last] == ' ') --last;
    entry[last + 1] = '\0';
}
