// Foods chosen in "FoodSearchPlan" become rows of the plan or ingredients of the recipe.
#pragma once

#include <string_view>

// Set by whoever opens "FoodSearchPlan": kAddToRecipe adds to gRecipe, anything else to gPlan.
extern int gAddFoodTarget;
constexpr int kAddToRecipe = 2;

enum class AddAnswer { Done, Full };

// A food already there is skipped; one that cannot be found again is reported and skipped.
AddAnswer AddFoodToPlan(std::string_view entry);
AddAnswer AddFoodToRecipe(std::string_view entry);
