/*
 * Moves recipes between recipe.dbs and gRecipe, one record at a time. Opening or naming a recipe
 * sets the baseline in gOpenedRecipe that SaveRecipe saves through, so one of them comes before a
 * save. A missing file is shown as an error on opening, while a name not found is only answered
 * with kStatusFailed.
 */
#include "recipes/recipe_file.h"

#include <optional>
#include <string>

#include "common/error_box.h"
#include "common/record_baseline.h"
#include "common/save_failure.h"
#include "common/status.h"
#include "common/text_helpers.h"
#include "nutrition/food_files.h"
#include "nutrition/food_line_store.h"
#include "nutrition/food_record.h"
#include "recipes/recipe_record.h"
#include "recipes/recipe_table.h"

RecordBaseline gOpenedRecipe;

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
    // Stays true when there is no file or no record, as the callback then never runs.
    bool free = true;
    ForEachRecipeName([&](std::string_view stored) {
        // Each record overwrites the answer, so the walk has to end at the first match, or a later
        // name would set it back to true.
        free = UpperCase(stored) != wanted;
        return free;
    });
    return free ? 1 : 0;
}

int OpenRecipe(std::string_view name) {
    if (!kRecipeFile.opens()) return Failed("No recipes found on disk.");
    const std::optional<std::string> record = kRecipeFile.find(name);
    if (record) {
        gOpenedRecipe.set(kRecipeFile, name, *record);
        DecodeRecipe(*record);
    } else {
        ClearRecipe();
    }
    return record ? 0 : kStatusFailed;
}

int SaveRecipe() {
    // Sanitised before encoding, so the record and the name it is saved under agree.
    SanitiseField(gRecipe.name);
    const std::string name(gRecipe.name);
    // Every namesake is replaced: the food line stands for one recipe of the name.
    const RewriteStatus status = gOpenedRecipe.save(kRecipeFile, name, EncodeRecipe(), LaterNamesakes::Replaced);
    return ReportRewrite(status, "Error opening RECIPE file.");
}

void NoteRecipeNamed(std::string_view name) {
    std::string stored(name);
    SanitiseField(stored);
    gOpenedRecipe.take(kRecipeFile, stored);
}

// Taken by value because the name is still needed for the food line after ClearRecipe.
int DeleteRecipe(std::string name) {
    // The recipe goes first: a food line left behind by a failure or a crash after it is dropped
    // when recipes are next opened.
    const int removed = ReportRewrite(kRecipeFile.removeByName(name), "Error opening recipe database.");
    ClearRecipe();
    if (removed != 0) return removed;
    // Food lines are stored in upper case, so "Soup" is removed as "SOUP".
    const RewriteStatus lineRemoved = RemoveFoodLines(kRecipeFoodFileName, UpperCase(name));
    if (lineRemoved != RewriteStatus::SourceMissing) ReportRewrite(lineRemoved, "");
    return 0;
}
