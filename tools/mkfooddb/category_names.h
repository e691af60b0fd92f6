#pragma once

#include <array>
#include <string_view>

namespace fooddb {

// The 85 category names by number; 83 and 84 are the recipe and additional food pseudo-categories.
inline constexpr int kCategoryCount = 85;
inline constexpr int kIndexedCategoryCount = 83;
extern const std::array<std::string_view, kCategoryCount> kCategoryNames;

// The number of an indexed category (0 to 82) of that exact name, or -1.
int IndexedCategoryNumber(std::string_view name);

// Categories whose name ends with ")" are shown only with the professional database.
bool IsProfessionalCategory(int category);

}  // namespace fooddb
