// The recipe targets start from the first recipe their fuzzed recipe.dbs lists.
#pragma once

#include <string>
#include <string_view>

#include "recipes/recipe_file.h"

// Opens it; with none readable, gRecipe is left empty.
inline void OpenFirstRecipe() {
    std::string first;
    ForEachRecipeName([&](std::string_view name) {
        first = name;
        return false;
    });
    OpenRecipe(first);
}
