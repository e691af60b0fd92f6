// Sorting tests: a database of one category whose foods have chosen calories and sodium, and the
// list texts a sort by value shows.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "food_entry.h"
#include "food_files_fixture.h"
#include "nutrition/food_sort.h"
#include "nutrition/sort_table.h"

constexpr int kSortedCategory = 3;
constexpr int kCalories = 300;
constexpr int kSodium = 335;

struct SortFood {
    std::string name;
    std::string grams;
    std::string calories;  // per 100 grams
    std::string sodium;    // per 100 grams
};

// In category order (by name): calories per serving 52.5, 150, "?", 20, 20; sodium 5, "?", 1000, 2, 1.
inline const std::vector<SortFood> kSortFoods = {
    {"ALPHA FOOD", "50", "105", "10"}, {"BRAVO FOOD", "100", "150", "?"}, {"CHARLIE FOOD", "100", "?", "1000"},
    {"DELTA FOOD", "200", "10", "1"},  {"ECHO FOOD", "200", "10", "0.5"},
};

inline fooddb::FoodEntry SortEntryOf(const SortFood& food, int category) {
    fooddb::FoodEntry entry;
    entry.name = food.name;
    entry.tag = "TEST";
    entry.serving = "1 CUP";
    entry.category = category;
    entry.origin = "sort test " + food.name;
    entry.values.fill("0");
    entry.values[0] = food.grams;
    entry.values[1] = food.calories;
    entry.values[36] = food.sodium;
    return entry;
}

// A row of a list sorted by value: the name in 26 columns, a blank and the value.
inline std::string Row(const std::string& name, const std::string& value) {
    char text[64];
    std::snprintf(text, sizeof text, "%-26s %s", name.substr(0, 25).c_str(), value.c_str());
    return std::string(text).substr(0, 34);
}

inline std::vector<std::string> Reversed(std::vector<std::string> rows) {
    return std::vector<std::string>(rows.rbegin(), rows.rend());
}

class FoodSortTest : public FoodFilesTest {};
