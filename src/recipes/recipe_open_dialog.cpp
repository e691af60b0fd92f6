#include <string>

#include "platform/windows.h"
#include "recipes/recipe_dialogs.h"
#include "recipes/recipe_file.h"
#include "recipes/recipe_table.h"

namespace {
constexpr int kRecipeList = 301;
constexpr int kOpenButton = 302;
constexpr int kDeleteButton = 303;

void FillRecipeList(HWND dialog) {
    HWND list = GetDlgItem(dialog, kRecipeList);
    ListBox_ResetContent(list);
    ForEachRecipeName([&](std::string_view name) {
        if (ListBox_AddString(list, name) >= 0) return true;
        ShowRecipeError("Error filling RECIPE NAME LIST");
        return false;
    });
    gRecipe.name[0] = '\0';
}

void ActOnSelection(HWND dialog, int command) {
    HWND list = GetDlgItem(dialog, kRecipeList);
    const int selected = ListBox_GetCurSel(list);
    if (command == kDeleteButton) {
        // The list shows what the file holds: an entry goes only with its recipe.
        if (selected >= 0 && DeleteRecipe(ListBox_GetText(list, selected)) == 0) ListBox_DeleteString(list, selected);
        return;
    }
    if (command == kOpenButton && selected >= 0) OpenRecipe(ListBox_GetText(list, selected));
    EndDialog(dialog, command);
}
}  // namespace

BOOL RECIPEOPENDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    switch (message) {
    case WM_INITDIALOG: FillRecipeList(dialog); return TRUE;
    case WM_COMMAND:
        switch (GET_WM_COMMAND_ID(wParam)) {
        case kRecipeList:
            if (GET_WM_COMMAND_CMD(wParam) == LBN_DBLCLK) ActOnSelection(dialog, kOpenButton);
            return TRUE;
        case kOpenButton:
        case kDeleteButton:
        case IDCANCEL: ActOnSelection(dialog, GET_WM_COMMAND_ID(wParam)); return TRUE;
        }
        return FALSE;
    default: return FALSE;
    }
}
