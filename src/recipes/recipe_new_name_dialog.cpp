/*
 * Runs the dialog that starts a new recipe: OK takes the name first and then the number of people,
 * and closes the dialog only when both are accepted. The results go straight into gRecipe.
 */
#include <algorithm>

#include "common/dialog_fields.h"
#include "common/error_box.h"
#include "common/text_helpers.h"
#include "platform/windows.h"
#include "recipes/recipe_dialogs.h"
#include "recipes/recipe_name_field.h"
#include "recipes/recipe_table.h"

namespace {
constexpr int kServesField = 122;
constexpr int kServesCharacters = 4;

void Done(HWND dialog) {
    if (!TakeNewRecipeName(dialog)) return;
    gRecipe.ingredientCount = 0;
    const double serves = ReadNumberField(dialog, kServesField, kServesCharacters);
    if (serves < 1.0) {
        ShowInputError("Recipe must SERVE at least 1 person.", dialog);
        SetDlgItemText(dialog, kServesField, "");
        SetFocus(GetDlgItem(dialog, kServesField));
        return;
    }
    // The fraction is dropped, so 2.5 becomes 2; the upper bound keeps the value within 16 bits.
    gRecipe.serves = static_cast<std::int16_t>(std::min(TruncateToInt(serves), 9999));
    EndDialog(dialog, IDOK);
}
}  // namespace

BOOL RECIPENEWNAMEDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    switch (message) {
    case WM_INITDIALOG: LimitRecipeNameField(dialog); return TRUE;
    case WM_COMMAND:
        switch (GET_WM_COMMAND_ID(wParam)) {
        case IDOK: Done(dialog); return TRUE;
        case IDCANCEL:
            // An OK refused for its serves has already put the name into gRecipe; emptying it here
            // leaves none behind.
            gRecipe.name[0] = '\0';
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    default: return FALSE;
    }
}
