// Ordering the food list on view by the amount of one nutrient in a serving, or by name.
#pragma once

constexpr int kSortLowToHigh = 337;
constexpr int kSortHighToLow = 338;
constexpr int kCategoryOfNameSearch = -1;

extern int gSortCriterion;    // 300 to 336, see sort_table.h
extern int gSortOrder;        // kSortLowToHigh or kSortHighToLow
extern int gCurrentCategory;  // of the list on view, or kCategoryOfNameSearch

// Reads the foods of category (or looks the names of gFoodList up again, for a name search) and
// rebuilds gFoodList in that order. A missing file answers kStatusFailed with gFoodList unchanged.
int SortFoods(int category, int criterion, int order);
