#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "food_entry.h"

namespace fooddb {

// Reads the Indian Food Composition Tables 2017 as the compositions package ships them (one row a
// food, amounts in grams or kJ per 100 grams, 0 where nothing was reported) and the mapping file
// that names each food, places it in a category and gives its serving. Refuses a food without
// mapping, a mapping row without food and every food that is not fit to ship.
std::vector<FoodEntry> ReadCompositionTable(const std::filesystem::path& compositions,
                                            const std::filesystem::path& mapping);

inline constexpr const char* kCompositionTag = "IFCT";

}  // namespace fooddb
