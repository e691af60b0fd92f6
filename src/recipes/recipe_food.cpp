#include "recipes/recipe_food.h"

#include <array>
#include <cctype>
#include <optional>

#include "common/error_box.h"
#include "common/save_failure.h"
#include "common/status.h"
#include "common/text_helpers.h"
#include "nutrition/food_file_search.h"
#include "nutrition/food_files.h"
#include "nutrition/food_line_store.h"
#include "nutrition/food_record.h"
#include "nutrition/food_search.h"
#include "platform/win_types.h"
#include "recipes/recipe_file.h"
#include "recipes/recipe_table.h"

namespace {
constexpr std::size_t kShortestFoodLine = 40;

// Gram weight of one serving of the recipe in gFoodValues[0]; the other values are those of 100
// grams of the whole mixture, each ingredient weighing its food's serving weight times its units.
// False, silently, when an ingredient's food is not found.
bool MixIngredients() {
    gFoodValues.fill(0.0f);
    std::array<double, kNutrientCount> amounts{};
    double mixtureGrams = 0.0;
    const FoodFileSearch lookups;  // every ingredient's lookup in one look at the food files
    for (int row = 0; row < gRecipe.ingredientCount; ++row) {
        std::string name = IngredientFoodName(row);
        SearchFoods(name, ExactName);
        const std::string_view line = FoodStringView();
        if (line.size() < kShortestFoodLine) return false;
        if (gRecipe.serves <= 0) gRecipe.serves = 1;
        NutrientValues food;
        ParseFoodValues(line, food);
        const double grams = static_cast<double>(food[0]) * LeadingNumber(gRecipe.units[row]);
        gFoodValues[0] += static_cast<float>(grams / gRecipe.serves);
        mixtureGrams += grams;
        for (int index = 1; index < kNutrientCount; ++index) amounts[index] += grams * food[index];
    }
    for (int index = 1; index < kNutrientCount && mixtureGrams != 0.0; ++index) {
        gFoodValues[index] = static_cast<float>(amounts[index] / mixtureGrams);
    }
    return true;
}
}  // namespace

std::string IngredientFoodName(int row) {
    return UpperCase(std::string(NameBeforeLastBracket(gRecipe.ingredientText[row], 1)));
}

std::optional<std::string> RecipeFoodLine() {
    if (!MixIngredients()) return std::nullopt;
    char name[kRecipeNameSize];
    CopyInto(name, gRecipe.name);
    SanitiseField(name);
    std::string line = UpperCase(std::string("00700,RECI,") + name + ",1");
    for (float value : gFoodValues) line += "," + UpperCase(StoredFoodValue(value));
    return line + "\r\n";
}

int SaveRecipeFood() {
    const std::optional<std::string> line = RecipeFoodLine();
    if (!line) {
        ShowError("Unable to find a food listed in the RECIPE!");
        return kStatusFailed;
    }
    CopyInto(gFoodString, *line);
    return ReportRewrite(StoreFoodLine(kRecipeFoodFileName, *line), "Error opening RECIFOOD file.");
}
