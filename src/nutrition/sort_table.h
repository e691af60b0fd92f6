// The table a sort by nutrient is built in, and the list it turns into.
#pragma once

#include <string_view>

constexpr int kSortTableCapacity = 199;
constexpr int kSortNameMax = 29;
constexpr float kSortValueMissing = -1.0f;

struct SortEntry {
    char name[kSortNameMax + 1];
    float value;
};

extern SortEntry gSortTable[kSortTableCapacity];

// Criteria 300 to 335 sort by nutrient index criterion - 299; 336 is alphabetical.
constexpr int kSortFirstNutrient = 300;
constexpr int kSortAlphabetical = 336;

// Entry index gets the record's name and, unless alphabetical, its amount in one serving
// (kSortValueMissing for "?").
void SortValue(int criterion, int index, std::string_view line);

// gFoodList from the first count entries, ascending by value, foods without one last; spends
// the entries' values.
void ListSortedFoods(int count);

// The name of a list entry without its value column, at most 26 characters.
void TrimSortValue(char* entry);
