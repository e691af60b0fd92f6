/*
 * Empties the current recipe and clears the editor's opened name, last command and modified flag.
 */
#include "recipes/recipes_reset.h"
#include "recipes/recipe_file.h"

#include "recipes/recipe_editor.h"
#include "recipes/recipe_table.h"

void ResetRecipes() {
    ClearRecipe();
    gOpenedRecipe.clear();
    gRecipeLastCommand = 0;
    gRecipeModified = false;
}
