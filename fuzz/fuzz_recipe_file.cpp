// The fuzzed bytes are recipe.dbs: the first recipe is opened, saved back, opened again and
// deleted.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/rewrite.h"
#include "common/text_helpers.h"
#include "file_input.h"
#include "first_recipe.h"
#include "fuzz_check.h"
#include "platform/files.h"
#include "recipes/recipe_file.h"
#include "recipes/recipe_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteInputFile(kRecipeFileName, data, size);
    OpenFirstRecipe();
    if (gRecipe.name[0] == '\0') CopyInto(gRecipe.name, "Fuzzed");
    Require(gRecipe.ingredientCount >= 0 && gRecipe.ingredientCount <= kRecipeIngredients, "a count the table holds");
    if (SaveRecipe() == 0) {
        const std::string saved = gRecipe.name;
        Require(OpenRecipe(saved) == 0, "the saved recipe opens");
        Require(RecipeNameIsFree(saved) == 0, "the saved name is taken");
        // Only the exact name goes: a namesake differing in case stays, so the case-blind
        // RecipeNameIsFree may rightly still answer 0.
        if (DeleteRecipe(saved) == 0) Require(OpenRecipe(saved) != 0, "a deleted recipe no longer opens");
    }
    Require(!FileExists(kScratchFileName), "no scratch file is left behind");
    return 0;
}
