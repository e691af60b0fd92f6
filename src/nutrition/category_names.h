// The 85 food categories by number. Shared with the tool that builds the food database, so this
// file depends on nothing else of the planner.
#pragma once

#include <array>
#include <string_view>

constexpr int kCategoryCount = 85;
// Categories 0 to 82 have a run in the category index; 83 and 84 list their own files.
constexpr int kIndexedCategoryCount = 83;

extern const std::array<std::string_view, kCategoryCount> CategoryNames;

constexpr std::string_view kRecipesCategoryName = "RECIPES";
constexpr std::string_view kAdditionalFoodsCategoryName = "ADDITIONAL FOODS";

// A name ending with ")" marks a category of the professional database.
bool IsProfessionalCategory(int category);
