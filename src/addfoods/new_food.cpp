/*
 * Defines gNewFood and empties it together with gFoodValues, its other half.
 */
#include "addfoods/new_food.h"

#include "nutrition/food_record.h"

NewFood gNewFood;

void ClearNewFood() {
    gFoodValues.fill(0.0f);
    gNewFood = NewFood{};
}
