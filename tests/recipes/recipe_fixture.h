// A session over a tiny food database, and recipes made in gRecipe.
#pragma once

#include <chrono>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "common/text_helpers.h"
#include "nutrition/food_files.h"
#include "platform/rewrite_faults.h"
#include "recipes/recipe_file.h"
#include "recipes/recipe_table.h"
#include "support/session_test.h"
#include "support/working_directory.h"

// Two foods of the main file and one of a person's own, each with a few values and zeros after.
inline std::string FoodLine(const std::string& head, const std::string& values, int zeros) {
    std::string line = head + "," + values;
    for (int i = 0; i < zeros; ++i) line += ",0";
    return line + "\r\n";
}

// In the working directory: two foods of the main file, one of a person's own, no recipe yet.
// recipe.dbs as a save or a delete cut short between the two files leaves it: newer than
// recifood.dbs (within one tick of the file clock the two would read as written together).
inline void AsIfCutShortAfterTheRecipes() {
    namespace fs = std::filesystem;
    const fs::file_time_type lines =
        fs::exists(kRecipeFoodFileName) ? fs::last_write_time(kRecipeFoodFileName) : fs::file_time_type::clock::now();
    fs::last_write_time(kRecipeFileName, lines + std::chrono::seconds(2));
}

inline void WriteRecipeFoods() {
    WorkingDirectory::Write("dietfood.dat", FoodLine("00100,USDA,BANANA RAW,1 medium", "200,90,1.5,20", 33) +
                                                FoodLine("00200,USDA,OATS ROLLED,1/3 cup", "30,380,13,68,6.5", 32));
    WorkingDirectory::Write("newfoods.dbs", FoodLine("99999,USER,HONEY,1 TBSP", "20,300", 35));
    WorkingDirectory::Write("recifood.dbs", "");
    NoteFoodFileLength();
}

class RecipeSessionTest : public SessionTest {
protected:
    RecipeSessionTest() { WriteRecipeFoods(); }
    ~RecipeSessionTest() override { SetRewriteFaultHook(nullptr); }
};

struct Ingredient {
    const char* text;
    const char* units;
};

inline void MakeRecipe(const char* name, int serves, std::initializer_list<Ingredient> ingredients,
                       const char* notes = "") {
    ClearRecipe();
    CopyInto(gRecipe.name, name);
    gRecipe.serves = static_cast<std::int16_t>(serves);
    for (const Ingredient& ingredient : ingredients) {
        CopyInto(gRecipe.ingredientText[gRecipe.ingredientCount], ingredient.text);
        CopyInto(gRecipe.units[gRecipe.ingredientCount], ingredient.units);
        ++gRecipe.ingredientCount;
    }
    CopyInto(gRecipe.notes, notes);
}
