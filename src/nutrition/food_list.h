// The list of food names on view, which every category listing, search and sort builds.
#pragma once

#include <cstddef>
#include <string_view>

constexpr int kFoodListCapacity = 200;
constexpr std::size_t kFoodListNameMax = 34;
constexpr std::size_t kFoodListSlotSize = 36;

struct FoodList {
    char entries[kFoodListCapacity][kFoodListSlotSize];
    int count;
};

extern FoodList gFoodList;

void EmptyFoodList();
bool FoodListFull();
// Once the list is full, does nothing; otherwise keeps the first 34 characters of name.
void AppendFoodList(std::string_view name);
