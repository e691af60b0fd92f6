/*
 * Lists gRecipe's ingredients in a dialog and takes the selected ones out of the table. The list
 * is filled in row order when the dialog opens, and the deletion reads a list index as a row
 * number, so the two must stay in step. Only gRecipe changes here; storing it is left to the
 * caller.
 */
#include <cstring>

#include "common/error_box.h"
#include "platform/windows.h"
#include "recipes/recipe_dialogs.h"
#include "recipes/recipe_file.h"
#include "recipes/recipe_rows.h"
#include "recipes/recipe_table.h"

namespace {
constexpr int kIngredientList = 600;
constexpr int kDeleteButton = 601;

void FillIngredientList(HWND dialog) {
    SetWindowText(dialog, "Delete Ingredient");
    HWND list = GetDlgItem(dialog, kIngredientList);
    for (int row = 0; row < gRecipe.ingredientCount && row < kRecipeIngredients; ++row) {
        if (ListBox_AddString(list, gRecipe.ingredientText[row]) < 0) {
            ShowError("Error filling DELETE LIST");
            return;
        }
    }
}

// The rows kept close up in their order, each with its units.
void DeleteSelected(HWND dialog) {
    HWND list = GetDlgItem(dialog, kIngredientList);
    const int shown = ListBox_GetCount(list);
    int kept = 0;
    for (int row = 0; row < gRecipe.ingredientCount && row < kRecipeIngredients; ++row) {
        // A row the list never received, as after a failed fill, cannot be selected and is kept.
        if (row < shown && ListBox_GetSel(list, row) > 0) continue;
        // With rows A, B, C and B selected, kept is still 1 when row is 2, so C and its units move
        // to row 1 and the count becomes 2.
        if (kept != row) {
            std::memcpy(gRecipe.ingredientText[kept], gRecipe.ingredientText[row], kIngredientTextSize);
            std::memcpy(gRecipe.units[kept], gRecipe.units[row], kIngredientUnitsSize);
        }
        ++kept;
    }
    gRecipe.ingredientCount = static_cast<std::int16_t>(kept);
    for (int row = kept; row < kVisibleRows; ++row) {
        std::memset(gRecipe.ingredientText[row], 0, kIngredientTextSize);
        std::memset(gRecipe.units[row], 0, kIngredientUnitsSize);
    }
}
}  // namespace

BOOL RECIPEDELETEROWDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    switch (message) {
    case WM_INITDIALOG: FillIngredientList(dialog); return TRUE;
    case WM_COMMAND:
        switch (GET_WM_COMMAND_ID(wParam)) {
        case kDeleteButton:
            DeleteSelected(dialog);
            EndDialog(dialog, kDeleteButton);
            return TRUE;
        case IDOK:
        case IDCANCEL: EndDialog(dialog, GET_WM_COMMAND_ID(wParam)); return TRUE;
        }
        return FALSE;
    default: return FALSE;
    }
}
