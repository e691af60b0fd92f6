// The recipe being worked on.
#pragma once

#include <cstdint>

constexpr int kRecipeNameSize = 20;
constexpr int kRecipeIngredients = 40;
constexpr int kRecipeIngredientsFilled = 39;
constexpr int kIngredientTextSize = 36;
constexpr int kIngredientUnitsSize = 4;
constexpr int kRecipeNotesSize = 1024;
// The most people a recipe serves: what the Serves field's 4 characters hold.
constexpr int kMostServes = 9999;

// Row i of ingredientText and row i of units belong together; rows from ingredientCount on are not
// in use and may hold old text.
struct RecipeRecord {
    char name[kRecipeNameSize];
    std::int16_t ingredientCount;
    std::int16_t notesLength;
    std::int16_t serves;
    char ingredientText[kRecipeIngredients][kIngredientTextSize];
    char units[kRecipeIngredients][kIngredientUnitsSize];
    char notes[kRecipeNotesSize];  // lines end with CR LF
};

extern RecipeRecord gRecipe;

void ClearRecipe();
