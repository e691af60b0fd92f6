// recipe.dbs: the recipes in the order first saved, found by their heads.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/record_baseline.h"
#include "common/record_file.h"
#include "recipes/recipe_record.h"

// The recipe this window opened, named or saved last, as the file held it then.
extern RecordBaseline gOpenedRecipe;

constexpr const char* kRecipeFileName = "recipe.dbs";
inline constexpr RecordFile kRecipeFile{kRecipeFileName, kRecipeFormat};

// 1 when no stored recipe has the name as it would be stored (sanitised), whatever the case; 0
// otherwise. gRecipe is not touched.
[[nodiscard]] int RecipeNameIsFree(std::string_view name);
// Clears gRecipe and loads the recipe of exactly that name; gRecipe.name is empty when none.
int OpenRecipe(std::string_view name);
// Stores gRecipe (its name sanitised first) in place of its namesake, or at the end. When another
// window stored that name since this one opened or named the recipe, the person is asked first;
// No leaves the file as it is and answers kStatusFailed.
int SaveRecipe();
// A new recipe's name accepted (New, Save As): a recipe another window stores under it first is asked about.
void NoteRecipeNamed(std::string_view name);
// Removes the recipe, clears gRecipe, then removes its food line (a failure there is shown, and
// the recipe is gone all the same).
int DeleteRecipe(std::string name);
// Every stored recipe's name in file order, heads only; false when there is no file.
bool ForEachRecipeName(const std::function<bool(std::string_view name)>& take);
