/*
 * Carries out a category choice, a name search and a sort for a dialog that has the shared control
 * ids. Each action leaves its names in gFoodList, has them sorted by the global criterion and
 * order, and then copies them into the food list box, so the fill has to come last.
 */
#include "nutrition/food_search_actions.h"

#include <string>

#include "common/dialogs.h"
#include "common/error_box.h"
#include "nutrition/category_list.h"
#include "nutrition/category_search.h"
#include "nutrition/food_list.h"
#include "nutrition/food_search.h"
#include "nutrition/food_search_lists.h"
#include "nutrition/food_sort.h"
#include "nutrition/food_sort_dialog.h"
#include "platform/windows.h"

namespace {
constexpr int kNameFieldLimit = 78;
constexpr std::size_t kShortestName = 3;
}  // namespace

int ListSelectedCategory(HWND dialog, std::string_view fillFailureText) {
    HCURSOR previous = SetCursor(LoadCursor(HINSTANCE(), IDC_WAIT));
    const int position = ListBox_GetCurSel(GetDlgItem(dialog, kCategoryListBox));
    gCurrentCategory = CategoryForListIndex(position);
    ListBox_ResetContent(GetDlgItem(dialog, kFoodListBox));
    // CategorySearch refills gFoodList, which SortFoods then puts in order; the list box was
    // emptied beforehand and stays so until the fill.
    CategorySearch(gCurrentCategory);
    SortFoods(gCurrentCategory, gSortCriterion, gSortOrder);
    FillFoodListBox(dialog, true, fillFailureText);
    SetCursor(previous);
    return position;
}

bool ListFoodsByName(HWND dialog, std::string_view tooShortText, std::string_view fillFailureText) {
    char typed[kNameFieldLimit + 1];
    GetDlgItemText(dialog, kFoodNameField, typed, sizeof typed);
    // The field is cleared before the length check, so a rejected text has to be typed anew.
    SetDlgItemText(dialog, kFoodNameField, "");
    std::string text = typed;
    // "EG" is turned away here, "EGG" goes on to the search.
    if (text.size() < kShortestName) {
        ShowInputError(tooShortText, dialog, kUntaskedMessageStyle);
        SetFocus(GetDlgItem(dialog, kFoodNameField));
        return false;
    }
    // The names to come belong to no single category, so none stays highlighted.
    ListBox_SetCurSel(GetDlgItem(dialog, kCategoryListBox), -1);
    HCURSOR previous = SetCursor(LoadCursor(HINSTANCE(), IDC_WAIT));
    SearchFoods(text, CompleteSearchChosen(dialog) ? CompleteSearch : QuickSearch);
    // The cursor goes back before the message box, which would otherwise wait for an answer under
    // the hourglass.
    if (gFoodList.count == 0) {
        SetCursor(previous);
        MessageBox(dialog, "Unable to find a matching food in database.", text,
                   MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
        SetFocus(GetDlgItem(dialog, kFoodNameField));
        return false;
    }
    SortFoods(gCurrentCategory, gSortCriterion, gSortOrder);
    SetCursor(previous);
    FillFoodListBox(dialog, false, fillFailureText);
    return true;
}

void SortListOnView(HWND dialog, std::string_view fillFailureText) {
    OpenDialog("FOOD_SORT", FOODSORTDIALOGPROC, dialog);
    SetFoodListLabel(dialog);
    FillFoodListBox(dialog, true, fillFailureText);
}
