// Foods chosen in "FoodSearchPlan" as ingredients of the recipe.
#pragma once

#include <string_view>

#include "nutrition/food_row.h"

// A food already in the recipe is skipped; a new ingredient has no units.
AddAnswer AddFoodToRecipe(std::string_view entry);
// What the recipe editor sets gAddFoodTarget to before opening "FoodSearchPlan".
FoodRowTarget RecipeFoodRows();
