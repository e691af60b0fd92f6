#pragma once

#include <filesystem>
#include <vector>

#include "food_entry.h"

namespace fooddb {

// The foods of a written database read back in file order, each in the category whose run lists
// it; a food no run lists is read as not listed.
std::vector<FoodEntry> ReadFoodDatabase(const std::filesystem::path& directory);

// Each food `times` times: the first copy as it is, every other copy named by the first 20
// characters of the name, a blank and 4 letters of its own (so names stay unique, within 25
// characters and ending in a letter), in the same category and listed or not as the food. A database this large shows
// what the searches cost once the names are many.
std::vector<FoodEntry> MultipliedFoods(const std::vector<FoodEntry>& foods, int times);

}  // namespace fooddb
