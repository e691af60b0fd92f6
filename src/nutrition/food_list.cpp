/*
 * Keeps the shared list by its count alone: emptying leaves the old entries in place until new
 * names overwrite them.
 */
#include "nutrition/food_list.h"

#include "common/text_helpers.h"

FoodList gFoodList;

void EmptyFoodList() { gFoodList.count = 0; }

bool FoodListFull() { return gFoodList.count >= kFoodListCapacity; }

void AppendFoodList(std::string_view name) {
    if (FoodListFull()) {
        return;
    }
    CopyInto(gFoodList.entries[gFoodList.count], name.substr(0, kFoodListNameMax));
    ++gFoodList.count;
}
