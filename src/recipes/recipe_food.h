// A saved recipe as a food: one line in recifood.dbs, its values per 100 grams of the mixture.
#pragma once

#include <optional>
#include <string>

// The food name of ingredient `row`, as the food files store it (upper case).
std::string IngredientFoodName(int row);
// gRecipe's food line, line end included, from its ingredients' foods (gFoodValues and
// gRecipe.serves as SaveRecipeFood leaves them); nothing when a food is not found.
std::optional<std::string> RecipeFoodLine();
// Builds gRecipe's food line in gFoodString from its ingredients' foods and stores it in place of
// its namesake, or at the end. Answers 0, or kStatusFailed once the failure has been shown
// (recifood.dbs is then unchanged).
int SaveRecipeFood();
