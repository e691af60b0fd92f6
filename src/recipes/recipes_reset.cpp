#include "recipes/recipes_reset.h"

#include "recipes/recipe_table.h"

void ResetRecipes() { ClearRecipe(); }
