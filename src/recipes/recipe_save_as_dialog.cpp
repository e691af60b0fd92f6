/*
 * Asks for another name for the current recipe: OK closes the dialog only once TakeNewRecipeName
 * has put an accepted name in gRecipe.name, and Cancel leaves the recipe as it was.
 */
#include "platform/windows.h"
#include "recipes/recipe_dialogs.h"
#include "recipes/recipe_name_field.h"

BOOL RECIPESAVEASDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    switch (message) {
    case WM_INITDIALOG: LimitRecipeNameField(dialog); return TRUE;
    case WM_COMMAND:
        switch (GET_WM_COMMAND_ID(wParam)) {
        case IDOK:
            if (TakeNewRecipeName(dialog)) EndDialog(dialog, IDOK);
            return TRUE;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        }
        return FALSE;
    default: return FALSE;
    }
}
