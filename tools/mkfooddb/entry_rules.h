#pragma once

#include <string>
#include <string_view>

#include "food_entry.h"

namespace fooddb {

// The limits that let every shipped food be listed, found again by name and shown whole.
inline constexpr std::size_t kMaxShippedName = 25;
inline constexpr std::size_t kMaxServing = 12;

// "?" or an unsigned decimal number such as "12", "0.5" or ".5".
bool IsValueText(std::string_view text);

// Refuses, naming entry.origin, a food that the planner could not list, find or show as stored:
// a bad name, serving, value or category, or a professional tag outside a professional category.
void CheckShippedEntry(const FoodEntry& entry);

// The category number of a category name given in a source row, refused when unknown.
int CategoryFromName(const std::string& name, const std::string& where);

}  // namespace fooddb
