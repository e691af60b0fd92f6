// The fuzzed bytes hold a recipe (as recipe.dbs holds it), dietfood.dat and newfoods.dbs,
// separated by "\n--\n": the recipe's food line is built from its ingredients' lookups and stored
// in recifood.dbs, which holds one line of another recipe before.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/text_helpers.h"
#include "first_recipe.h"
#include "fuzz_check.h"
#include "input_parts.h"
#include "nutrition/food_files.h"
#include "nutrition/food_record.h"
#include "platform/files.h"
#include "platform/rewrite.h"
#include "platform/win_types.h"
#include "recipes/recipe_file.h"
#include "recipes/recipe_food.h"
#include "recipes/recipe_table.h"

namespace {
const std::string kOtherLine = [] {
    std::string line = "00700,RECI,OTHER [KEPT],1,100";  // a name no recipe can be stored under
    for (int i = 1; i < 37; ++i) line += ",1.5";
    return line + "\r\n";
}();

std::string ReadAll(const char* name) {
    std::string bytes;
    if (std::FILE* file = std::fopen(name, "rb")) {
        char buffer[4096];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, got);
        std::fclose(file);
    }
    return bytes;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = SplitParts(data, size, 3);
    WriteInputFile(kRecipeFileName, parts[0]);
    WriteInputFile(kFoodFileName, parts[1]);
    WriteInputFile(kNewFoodFileName, parts[2]);
    WriteInputFile(kRecipeFoodFileName, kOtherLine);
    NoteFoodFileLength();
    OpenFirstRecipe();
    if (gRecipe.name[0] == '\0') CopyInto(gRecipe.name, "Fuzzed");
    if (SaveRecipeFood() == 0) {
        Require(FoodStringView().size() <= static_cast<std::size_t>(kFoodLineMax), "the recipe's line fits a line");
        const std::string stored = ReadAll(kRecipeFoodFileName);
        Require(stored.starts_with(kOtherLine), "the other recipe's line stays first");
        Require(stored.size() > kOtherLine.size(), "the recipe's line is stored");
    } else {
        Require(ReadAll(kRecipeFoodFileName) == kOtherLine, "a failed save leaves recifood.dbs as it was");
    }
    Require(!FileExists(kScratchFileName), "no scratch file is left behind");
    return 0;
}
