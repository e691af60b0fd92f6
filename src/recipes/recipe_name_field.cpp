/*
 * Checks the name typed for a recipe and, once accepted, puts it in gRecipe.name and notes it for
 * the save to come.
 */
#include "recipes/recipe_name_field.h"

#include <string>

#include "common/dialog_fields.h"
#include "common/error_box.h"
#include "common/text_helpers.h"
#include "platform/windows.h"
#include "recipes/recipe_file.h"
#include "recipes/recipe_table.h"

namespace {
// One less than the buffer, leaving room for the terminating null.
constexpr int kNameCharacters = kRecipeNameSize - 1;
}

void LimitRecipeNameField(HWND dialog) { Edit_LimitText(GetDlgItem(dialog, kRecipeNameField), kNameCharacters); }

bool TakeNewRecipeName(HWND dialog) {
    const std::string name = GetDlgItemText(dialog, kRecipeNameField);
    if (RefusedStoredText(dialog, kRecipeNameField, name, kNameCharacters, "recipe name")) {
        return false;
    }
    // "A" is refused here, "AB" goes on to the lookup in the file.
    if (name.size() < 2) {
        ShowInputError("Type in a longer name please.", dialog);
    } else if (RecipeNameIsFree(name) == 0) {
        MessageBox(dialog, "Recipe already exists.", name, MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
    } else {
        CopyInto(gRecipe.name, name);
        NoteRecipeNamed(name);
        return true;
    }
    // Only a short or taken name gets here; text refused earlier stays in the field.
    SetDlgItemText(dialog, kRecipeNameField, "");
    SetFocus(GetDlgItem(dialog, kRecipeNameField));
    return false;
}
