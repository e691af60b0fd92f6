#include "recipes/recipe_file.h"

#include <optional>
#include <string>

#include "common/error_box.h"
#include "common/save_failure.h"
#include "common/status.h"
#include "common/text_helpers.h"
#include "nutrition/food_files.h"
#include "nutrition/food_line_store.h"
#include "nutrition/food_record.h"
#include "platform/files.h"
#include "recipes/recipe_record.h"
#include "recipes/recipe_table.h"

namespace {
int Failed(std::string_view message) {
    ShowError(message);
    return kStatusFailed;
}
}  // namespace

bool ForEachRecipeName(const std::function<bool(std::string_view name)>& take) {
    return kRecipeFile.forEach([&](std::string_view record) { return take(StoredRecipeName(record)); });
}

int RecipeNameIsFree(std::string_view name) {
    std::string wanted(name);
    SanitiseField(wanted);
    wanted = UpperCase(wanted);
    bool free = true;
    ForEachRecipeName([&](std::string_view stored) {
        free = UpperCase(stored) != wanted;
        return free;
    });
    return free ? 1 : 0;
}

int OpenRecipe(std::string_view name) {
    if (!FileExists(kRecipeFileName)) return Failed("No recipes found on disk.");
    const std::optional<std::string> record = kRecipeFile.find(name);
    if (record) {
        DecodeRecipe(*record);
    } else {
        ClearRecipe();
    }
    return record ? 0 : kStatusFailed;
}

int SaveRecipe() {
    SanitiseField(gRecipe.name);
    const std::string name(gRecipe.name);
    // Every namesake is replaced: the food line stands for one recipe of the name.
    const RewriteStatus status = kRecipeFile.replaceOrAppend(name, EncodeRecipe(), LaterNamesakes::Replaced);
    return ReportRewrite(status, "Error opening RECIPE file.");
}

int DeleteRecipe(std::string name) {
    // The food line goes first: a recipe without its line is whole and saved again at will, a
    // line without its recipe could never be deleted.
    const RewriteStatus lineRemoved = RemoveFoodLines(kRecipeFoodFileName, UpperCase(name));
    if (lineRemoved != RewriteStatus::Done && lineRemoved != RewriteStatus::SourceMissing) {
        return ReportRewrite(lineRemoved, "");
    }
    const int removed = ReportRewrite(kRecipeFile.removeByName(name), "Error opening recipe database.");
    ClearRecipe();
    return removed;
}
