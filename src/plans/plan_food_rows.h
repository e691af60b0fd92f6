// Foods chosen in "FoodSearchPlan" as rows of the meal plan.
#pragma once

#include <string_view>

#include "nutrition/food_row.h"

// A food already in the plan is skipped; a new row has no amounts and the food's calories.
AddAnswer AddFoodToPlan(std::string_view entry);
// What the plan editors set gAddFoodTarget to before opening "FoodSearchPlan".
FoodRowTarget PlanFoodRows();
