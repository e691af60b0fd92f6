/*
 * Leaves the whole reset to ClearNewFood, which also zeroes gFoodValues.
 */
#include "addfoods/addfoods_reset.h"

#include "addfoods/new_food.h"

void ResetAddFoods() { ClearNewFood(); }
