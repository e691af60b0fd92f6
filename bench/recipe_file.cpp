// Recipes among many: saving a full recipe with its food line into a recipe.dbs of 1,000
// recipes, opening one, and the exact-name lookups of every ingredient of a full recipe.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/text_helpers.h"
#include "nutrition/food_file_search.h"
#include "nutrition/food_files.h"
#include "nutrition/food_record.h"
#include "nutrition/food_search.h"
#include "recipes/recipe_file.h"
#include "recipes/recipe_food.h"
#include "recipes/recipe_record.h"
#include "recipes/recipe_repair.h"
#include "recipes/recipe_table.h"
#include "recipes/recipes_reset.h"
#include "support/working_directory.h"

namespace {
constexpr int kStoredRecipes = 1000;
constexpr int kIngredients = 38;

// Ingredient texts of shipped foods whose text keeps its serving when cut to its width.
std::vector<std::string> IngredientTexts() {
    std::vector<std::string> texts;
    const std::string foods = WorkingDirectory::Read(kFoodFileName);
    for (std::size_t start = 0; start < foods.size() && texts.size() < kRecipeIngredientsFilled;
         start = foods.find('\n', start) + 1) {
        // The view begins at this line but runs to the end of the file, so the parsers have to
        // find the end of their fields themselves.
        const std::string_view line = std::string_view(foods).substr(start);
        const std::string text = ParseFoodName(line) + " [" + ParseServingSize(line) + "]";
        // The second test looks at the line's byte offset, not its number: a line starting at byte
        // 140 can be taken, one at 141 cannot. This spreads the choice over more of the file than
        // consecutive lines would.
        if (text.size() <= kIngredientTextSize - 2 && start % 7 == 0) texts.push_back(text);
    }
    return texts;
}

// Overwrites the global gRecipe, which the save and lookup calls work on. Texts repeat when there
// are fewer than `count`: with 30 texts, row 31 gets text 1. `texts` must not be empty, because
// its size is the divisor.
void FillRecipe(const std::string& name, const std::vector<std::string>& texts, int count) {
    ClearRecipe();
    CopyInto(gRecipe.name, name);
    gRecipe.serves = 4;
    for (int i = 0; i < count; ++i) {
        CopyInto(gRecipe.ingredientText[i], texts[static_cast<std::size_t>(i) % texts.size()]);
        CopyInto(gRecipe.units[i], "1.5");
    }
    gRecipe.ingredientCount = static_cast<std::int16_t>(count);
    CopyInto(gRecipe.notes, std::string(400, 'n'));
}

class ShippedFoods {
public:
    ShippedFoods() {
        // A fresh folder each run: what an earlier run saved is no other window's.
        ResetRecipes();
        WorkingDirectory::CopyData(kFoodFileName);
        NoteFoodFileLength();
        texts = IngredientTexts();
    }
    std::vector<std::string> texts;

private:
    WorkingDirectory directory_;
};

class ManyRecipes : public ShippedFoods {
public:
    // The base constructor has already filled `texts`. Each pass goes through gRecipe, so that
    // global is left holding "Recipe 999".
    ManyRecipes() {
        std::FILE* recipes = std::fopen(kRecipeFileName, "wb");
        std::string lines;
        for (int i = 0; i < kStoredRecipes; ++i) {
            const std::string name = "Recipe " + std::to_string(i);
            FillRecipe(name, texts, 10);
            WriteRecipeRecord(recipes);
            lines += "00700,RECI," + name + ",1" + std::string(37 * 4, ',') + "\r\n";
        }
        // Closing flushes the buffered records, so they are complete in the file before a
        // benchmark opens it.
        std::fclose(recipes);
        WorkingDirectory::Write(kRecipeFoodFileName, lines);
    }
};

void BM_SaveFullRecipeAmong1000(benchmark::State& state) {
    ManyRecipes recipes;
    for (auto _ : state) {
        // The fixture already stored a recipe of this name with ten ingredients. Refilling is part
        // of the timed pass and gives both saves the same starting recipe each time.
        FillRecipe("Recipe 500", recipes.texts, kIngredients);
        benchmark::DoNotOptimize(SaveRecipe());
        benchmark::DoNotOptimize(SaveRecipeFood());
    }
}

void BM_OpenLastOf1000(benchmark::State& state) {
    ManyRecipes recipes;
    for (auto _ : state) {
        // This record was written last, so a search from the front passes 999 others before it.
        benchmark::DoNotOptimize(OpenRecipe("Recipe 999"));
    }
}

// What every opening of recipes costs when recipes and lines agree: 1,000 recipes of 10
// ingredients, each line made again from its ingredients and compared.
void BM_RepairAgreeingRecipesAmong1000(benchmark::State& state) {
    ManyRecipes recipes;
    benchmark::DoNotOptimize(RepairRecipeFoods());  // the lines written as the recipes give them
    for (auto _ : state) benchmark::DoNotOptimize(RepairRecipeFoods());
}

// Each lookup reads recifood.dbs whole: with the lines of 1,000 recipes, and with none.
template <typename Foods>
void BM_ExactLookupOfEveryIngredient(benchmark::State& state) {
    Foods foods;
    // Must follow the fixture, because building ManyRecipes overwrites gRecipe.
    FillRecipe("Full", foods.texts, kRecipeIngredientsFilled);
    for (auto _ : state) {
        const FoodFileSearch lookups;  // as the recipe's food line is made: one search
        for (int row = 0; row < gRecipe.ingredientCount; ++row) {
            std::string name = IngredientFoodName(row);
            SearchFoods(name, ExactName);
            benchmark::DoNotOptimize(gFoodString);
        }
    }
}
}  // namespace

BENCHMARK(BM_SaveFullRecipeAmong1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenLastOf1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepairAgreeingRecipesAmong1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExactLookupOfEveryIngredient<ShippedFoods>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExactLookupOfEveryIngredient<ManyRecipes>)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
