/*
 * Holds the one shared recipe; clearing it zeroes every count and text.
 */
#include "recipes/recipe_table.h"

RecipeRecord gRecipe;

void ClearRecipe() { gRecipe = RecipeRecord{}; }
