#pragma once

#include <filesystem>
#include <vector>

#include "food_entry.h"

namespace fooddb {

// The foods of a written database read back, each in the category whose run lists it (a food no
// run lists is left out).
std::vector<FoodEntry> ReadFoodDatabase(const std::filesystem::path& directory);

// Each food `times` times: the first copy as it is, copy k with " " and k in two or more digits
// after its name (the name cut to leave room), in the same category. A database this large shows
// what the searches cost once the names are many.
std::vector<FoodEntry> MultipliedFoods(const std::vector<FoodEntry>& foods, int times);

}  // namespace fooddb
