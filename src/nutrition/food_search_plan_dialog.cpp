#include "nutrition/food_search_plan_dialog.h"

#include <algorithm>
#include <string_view>

#include "common/error_box.h"
#include "common/report.h"
#include "nutrition/category_search.h"
#include "nutrition/food_list.h"
#include "nutrition/food_row.h"
#include "nutrition/food_search_actions.h"
#include "nutrition/food_search_lists.h"
#include "nutrition/food_sort.h"
#include "nutrition/sort_table.h"
#include "platform/windows.h"

namespace {
constexpr int kDoneButton = 2;
constexpr int kAddButton = 215;
constexpr std::string_view kFillFailure = "Error filling CATEGORY LIST";

void Open(HWND dialog) {
    // Without a text of its own the button keeps the one from the dialog template.
    if (gAddFoodTarget.addButtonText != nullptr) {
        SetDlgItemText(dialog, kAddButton, gAddFoodTarget.addButtonText);
    }
    ChooseSearchMode(dialog, kQuickSearchButton);
    FillCategoryList(dialog);
    // The sort variables are shared with the browsing dialog, so they are reset here, before the
    // list and any later sort depend on them.
    gSortCriterion = kSortAlphabetical;
    gSortOrder = kSortLowToHigh;
    ListBox_SetCurSel(GetDlgItem(dialog, kCategoryListBox), 0);
    gCurrentCategory = 0;
    CategorySearch(0);
    FillFoodListBox(dialog, true, kFillFailure);
}

// gReport holds the names chosen; only entries gFoodList still has are taken, as the list box
// keeps older entries after a search that found nothing.
void NoteChosenFoods(HWND list) {
    gReport.lineCount = 0;
    const int shown = std::min(ListBox_GetCount(list), gFoodList.count);
    for (int i = 0; i < shown; ++i) {
        // Only a positive answer means selected; 0 is unselected and LB_ERR is negative.
        if (ListBox_GetSel(list, i) > 0) {
            // Row i of the list box has to be entry i of gFoodList. The name is taken from there
            // because the list box may show it in lower case.
            ReportAppend(gFoodList.entries[i]);
        }
    }
}

// Each add looks its food up by exact name, which leaves gFoodList holding that food alone; the
// list on view is put back, so that the next Add, a sort or a printout still see what is shown.
void AddChosenFoods(HWND dialog) {
    HWND list = GetDlgItem(dialog, kFoodListBox);
    NoteChosenFoods(list);
    const FoodList onView = gFoodList;
    for (int i = 0; i < gReport.lineCount && gAddFoodTarget.add != nullptr; ++i) {
        if (gAddFoodTarget.add(gReport.lines[i]) == AddAnswer::Full) {
            ShowError(gAddFoodTarget.fullMessage, dialog);
            break;
        }
    }
    gFoodList = onView;
    ListBox_SetSel(list, FALSE, -1);
}

void Command(HWND dialog, int command, int notification) {
    switch (command) {
    case kNameSearchCommand: ListFoodsByName(dialog, "Type in at least 3 letters.", kFillFailure); return;
    case kFoodNameField: gCurrentCategory = kCategoryOfNameSearch; return;
    case kCategoryListBox:
        if (notification == LBN_SELCHANGE) {
            ListSelectedCategory(dialog, kFillFailure);
        }
        return;
    case kQuickSearchButton:
    case kCompleteSearchButton: ChooseSearchMode(dialog, command); return;
    case kSortButton: SortListOnView(dialog, kFillFailure); return;
    case kPrintListButton: PrintFoodList(dialog); return;
    case kAddButton: AddChosenFoods(dialog); return;
    case kDoneButton: EndDialog(dialog, kDoneButton); return;
    default: return;
    }
}
}  // namespace

BOOL FOODSEARCHPLANDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    switch (message) {
    case WM_INITDIALOG: Open(dialog); return TRUE;
    case WM_COMMAND: Command(dialog, GET_WM_COMMAND_ID(wParam), GET_WM_COMMAND_CMD(wParam)); return TRUE;
    default: return FALSE;
    }
}
