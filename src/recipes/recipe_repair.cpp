#include "recipes/recipe_repair.h"

#include <map>
#include <optional>
#include <set>
#include <string>

#include "common/record_bytes.h"
#include "common/record_file.h"
#include "common/save_failure.h"
#include "common/status.h"
#include "common/text_helpers.h"
#include "nutrition/food_file_search.h"
#include "nutrition/food_files.h"
#include "nutrition/food_line_reader.h"
#include "nutrition/food_line_store.h"
#include "nutrition/food_list.h"
#include "nutrition/food_record.h"
#include "platform/files.h"
#include "recipes/recipe_file.h"
#include "recipes/recipe_food.h"
#include "recipes/recipe_record.h"
#include "recipes/recipe_table.h"

namespace {
// The food name a recipe's line is stored under.
std::string FoodNameOf(std::string_view recipeName) {
    std::string name(recipeName);
    SanitiseField(name);
    return UpperCase(name);
}

// The line each recipe's ingredients give, by food name; nothing for a name several recipes share
// or for a recipe with an ingredient no longer found.
std::map<std::string, std::optional<std::string>> LinesOfRecipes() {
    std::map<std::string, std::optional<std::string>> lines;
    const FoodFileSearch lookups;  // every recipe's lookups in one look at the food files
    kRecipeFile.forEach([&](std::string_view record) {
        DecodeRecipe(record);
        const std::string name = FoodNameOf(gRecipe.name);
        if (lines.contains(name)) {
            lines[name].reset();
        } else {
            lines[name] = RecipeFoodLine();
        }
        return true;
    });
    return lines;
}

std::map<std::string, std::string> StoredLines() {
    std::map<std::string, std::string> stored;
    RecordFile(kRecipeFoodFileName, kFoodLineFormat).forEach([&](std::string_view line) {
        stored.emplace(kFoodLineFormat.name(line), line);
        return true;
    });
    return stored;
}

int Report(RewriteStatus status) { return ReportRewrite(status, "Error opening RECIFOOD file."); }

// A save writes recipe.dbs before recifood.dbs, and a delete too: a recipe file newer than its food
// lines (or with no lines beside it) is the sign that one was cut short between the two.
bool RecipesNewerThanTheirLines() {
    const FileStamp recipes = FileStampOf(kRecipeFileName);
    if (recipes.size < 0) return false;
    const FileStamp lines = FileStampOf(kRecipeFoodFileName);
    return lines.size < 0 || recipes.modified > lines.modified;
}
}  // namespace

int RepairRecipeFoods() {
    if (!RecipesNewerThanTheirLines()) return 0;
    // Without the food file every lookup would say so: there is nothing to repair from.
    if (!FileExists(kFoodFileName)) return 0;
    // The lookups and the recipes pass through the shared tables; whoever used them keeps them.
    const RecipeRecord recipe = gRecipe;
    const NutrientValues values = gFoodValues;
    const FoodList list = gFoodList;
    const std::string foodString(StoredText(gFoodString));
    const auto lines = LinesOfRecipes();
    gRecipe = recipe;
    gFoodValues = values;
    gFoodList = list;
    CopyInto(gFoodString, foodString);

    const auto stored = StoredLines();
    int result = 0;
    for (const auto& [name, line] : lines) {
        const auto found = stored.find(name);
        if (!line || (found != stored.end() && found->second == *line)) continue;
        if (Report(StoreFoodLine(kRecipeFoodFileName, *line)) != 0) result = kStatusFailed;
    }
    // A recipe past a damaged record cannot be read, and its line is not taken for an orphan.
    if (kRecipeFile.readsToItsEnd()) {
        for (const auto& [name, line] : stored) {
            if (lines.contains(name) || name.empty()) continue;
            if (Report(RemoveFoodLines(kRecipeFoodFileName, name)) != 0) result = kStatusFailed;
        }
    }
    return result;
}
