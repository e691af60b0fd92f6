// The first byte's bits are the Next and Previous clicks made in the recipe editor; the rest is
// recipe.dbs, whose first recipe the editor opens on.
#include <cstddef>
#include <cstdint>
#include <string>

#include "dialog_run.h"
#include "first_recipe.h"
#include "fuzz_check.h"
#include "platform/files.h"
#include "platform/rewrite.h"
#include "recipes/recipe_dialogs.h"
#include "recipes/recipe_table.h"
#include "user_choice.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ChosenInput input = SplitChoice(data, size);
    WriteInputFile(kRecipeFileName, input.data, input.size);
    std::string script;
    for (int click = 0; click < 6; ++click) script += (input.choice >> click) & 1 ? "click 120\n" : "click 121\n";
    script += "dump recipe\nclick 2\n";
    RunDialog("RECIPE", RECIPEDIALOGPROC, script, OpenFirstRecipe);
    Require(gRecipe.ingredientCount >= 0 && gRecipe.ingredientCount <= kRecipeIngredients, "a count the table holds");
    Require(!FileExists(kScratchFileName), "no scratch file is left behind");
    return 0;
}
