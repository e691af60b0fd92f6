#include <string>

#include "common/error_box.h"
#include "common/name_list_dialog.h"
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
        ShowError("Error filling RECIPE NAME LIST");
        return false;
    });
    // Only the name is emptied; the rest of gRecipe stays until a recipe is opened.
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
    if (command == kOpenButton && selected >= 0) {
        const std::string name = ListBox_GetText(list, selected);
        // An open that fails on a file that opens found no such name. Only the open can tell: a look
        // before it would leave a moment for another window's delete.
        if (OpenRecipe(name) != 0 && kRecipeFile.opens()) {
            DropVanishedEntry(dialog, kRecipeList, selected, name);
            return;
        }
    }
    EndDialog(dialog, command);
}
}  // namespace

BOOL RECIPEOPENDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    static constexpr NameListDialog kNames{kRecipeList, kOpenButton, kDeleteButton, FillRecipeList, ActOnSelection};
    return NameListDialogMessage(kNames, dialog, message, wParam);
}
