/*
 * Turns a food picked in the search into the next ingredient row of gRecipe, and wraps that action
 * with its button and refusal texts for the search dialog.
 */
#include "recipes/recipe_food_rows.h"

#include <cstring>
#include <string>

#include "recipes/recipe_table.h"

static_assert(kIngredientTextSize == kFoodRowTextSize);

AddAnswer AddFoodToRecipe(std::string_view entry) {
    std::string text;
    const FoodRowTable table{gRecipe.ingredientText, gRecipe.ingredientCount, kRecipeIngredientsFilled,
                             kIngredientTextSize - 2};
    if (PrepareFoodRow(entry, table, text) == AddAnswer::Full) {
        return AddAnswer::Full;
    }
    if (!text.empty()) {
        const int row = gRecipe.ingredientCount;
        StoreFoodRowText(gRecipe.ingredientText[row], text);
        // A new recipe only sets the count to 0, so this row can still hold an earlier recipe's
        // units.
        std::memset(gRecipe.units[row], 0, sizeof gRecipe.units[row]);
        ++gRecipe.ingredientCount;
    }
    return AddAnswer::Done;
}

FoodRowTarget RecipeFoodRows() { return FoodRowTarget{AddFoodToRecipe, "Add to Recipe", "RECIPE already full."}; }
