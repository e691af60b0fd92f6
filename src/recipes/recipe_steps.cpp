/*
 * Finds the recipe before or after the current one by refilling a list box with the stored names
 * on each call and stepping one index from the current name.
 */
#include "recipes/recipe_steps.h"

#include "common/error_box.h"
#include "platform/windows.h"
#include "recipes/recipe_file.h"
#include "recipes/recipe_table.h"

namespace {
constexpr int kOrderList = 901;
}

bool StepRecipeName(HWND dialog, bool forward, std::string& name) {
    HWND list = GetDlgItem(dialog, kOrderList);
    ListBox_ResetContent(list);
    const bool listed = ForEachRecipeName([&](std::string_view stored) {
        if (ListBox_AddString(list, stored) >= 0) return true;
        ShowError("Error filling LISTBOX LIST");
        return false;
    });
    if (!listed) return false;
    name = gRecipe.name;
    const int current = ListBox_FindString(list, -1, gRecipe.name);
    // A name not found gives -1, and forward would then reach entry 0; the test of `current` below
    // prevents that.
    const int next = current + (forward ? 1 : -1);
    if (current >= 0 && next >= 0 && next < ListBox_GetCount(list)) name = ListBox_GetText(list, next);
    return true;
}
