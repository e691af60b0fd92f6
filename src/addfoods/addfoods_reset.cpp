/*
 * Clears the food being edited and the baseline SaveNewFood saves against.
 */
#include "addfoods/addfoods_reset.h"

#include "addfoods/new_food.h"
#include "addfoods/new_food_file.h"

void ResetAddFoods() {
    ClearNewFood();
    gOpenedNewFood.clear();
}
