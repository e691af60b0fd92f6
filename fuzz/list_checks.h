// What every food list must be after anything filled it.
#pragma once

#include <cstring>

#include "fuzz_check.h"
#include "nutrition/food_list.h"

inline void RequireFoodListInBounds() {
    Require(gFoodList.count >= 0 && gFoodList.count <= kFoodListCapacity, "the food list holds at most 200");
    for (int entry = 0; entry < gFoodList.count; ++entry) {
        Require(strnlen(gFoodList.entries[entry], kFoodListSlotSize) < kFoodListSlotSize, "entries are terminated");
    }
}
