/*
 * Runs the food search dialog and hands a chosen food over to the nutrient report. Opening it
 * restores the saved category and sort, after which each command works on gFoodList and the food
 * list box through the shared search actions. Viewing nutrients looks the selected name up again,
 * builds the report in gReport and closes the dialog in favour of the report view.
 */
#include "nutrition/food_search_dialog.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "common/dialogs.h"
#include "common/main_window.h"
#include "common/menu_commands.h"
#include "common/printing.h"
#include "common/report.h"
#include "common/report_view.h"
#include "common/report_view_state.h"
#include "common/status.h"
#include "nutrition/category_list.h"
#include "nutrition/category_search.h"
#include "nutrition/food_list.h"
#include "nutrition/food_record.h"
#include "nutrition/food_search.h"
#include "nutrition/food_search_actions.h"
#include "nutrition/food_search_lists.h"
#include "nutrition/food_sort.h"
#include "nutrition/nutrient_report.h"
#include "nutrition/sort_table.h"
#include "platform/windows.h"
#include "user/user_record.h"

// These three outlive the dialog, so that reopening it, for instance after a nutrient report,
// shows the same category in the same order.
int gSavedSortCriterion = kSortAlphabetical;
int gSavedSortOrder = kSortLowToHigh;
int gSavedCategory = 0;

namespace {
// This is also the value of IDCANCEL, so the Escape key ends the dialog the same way as the
// button.
constexpr int kDoneButton = 2;
constexpr int kViewNutrientsButton = 216;
constexpr std::string_view kFillFailure = "Error filling FOOD LIST";

void Open(HWND dialog) {
    ChooseSearchMode(dialog, kQuickSearchButton);
    FillCategoryList(dialog);
    gSortCriterion = gSavedSortCriterion;
    gSortOrder = gSavedSortOrder;
    // A saved position can be -1, which the list box answers when nothing is selected; the first
    // category is taken then.
    const int position = gSavedCategory < 0 ? 0 : gSavedCategory;
    ListBox_SetCurSel(GetDlgItem(dialog, kCategoryListBox), position);
    gCurrentCategory = CategoryForListIndex(position);
    if (CategorySearch(gCurrentCategory) == kStatusFailed) {
        return;
    }
    // For the default order the list is shown just as CategorySearch left it.
    if (gSortCriterion != kSortAlphabetical || gSortOrder != kSortLowToHigh) {
        SortFoods(gCurrentCategory, gSortCriterion, gSortOrder);
        SetFoodListLabel(dialog);
    }
    FillFoodListBox(dialog, true, kFillFailure);
    gReturnToFoodSearch = 0;
}

void SelectFirstFood(HWND dialog) { ListBox_SetCurSel(GetDlgItem(dialog, kFoodListBox), 0); }

// Prints in two stages: PrintFoodList answers how many entries it dealt with, and the remainder
// goes through the report buffer. With 200 entries and an answer of 120, entries 120 to 199 are
// appended to gReport. Whatever report the buffer held before is lost, and it is left empty.
void PrintWholeList(HWND dialog) {
    const int printed = PrintFoodList(dialog);
    if (printed >= gFoodList.count) {
        return;
    }
    gReport.lineCount = 0;
    for (int i = printed; i < gFoodList.count; ++i) {
        ReportAppend(gFoodList.entries[i]);
    }
    PrintBuffer(dialog);
    gReport.lineCount = 0;
}

void ViewNutrients(HWND dialog) {
    HWND list = GetDlgItem(dialog, kFoodListBox);
    const int selected = ListBox_GetCurSel(list);
    if (selected == LB_ERR) {
        return;
    }
    // The zeroed slot takes at most 35 characters, so a terminator always remains.
    char entry[kFoodListSlotSize] = {};
    ListBox_GetText(list, selected).copy(entry, sizeof entry - 1);
    // Under any other criterion the entry ends in its sort value, and an exact search for name and
    // value together would miss the record.
    if (gSortCriterion != kSortAlphabetical) {
        TrimSortValue(entry);
    }
    std::string name = entry;
    SearchFoods(name, ExactName);
    if (gFoodString[0] == '\0') {
        return;
    }
    // A record the report refuses leaves gReport as it was: that is no report of this food.
    if (NutrientsToBuffer(0) == kStatusFailed) {
        return;
    }
    // string::copy writes no terminator, so the next line sets it, at the end of the name or in
    // the last byte of the title.
    name.copy(gReportTitle, sizeof gReportTitle - 1);
    gReportTitle[std::min(name.size(), sizeof gReportTitle - 1)] = '\0';
    std::snprintf(gReportSubtitle, sizeof gReportSubtitle, "%s", "NUTRIENTS REPORT (% RDA)");
    gReturnToFoodSearch = 1;
    EndDialog(dialog, kViewNutrientsButton);
    EnterReportView(CmdReportGraphic, ReportKind::Nutrient);
    // The main window owns this message because the dialog has already been told to end.
    if (gUser.name[0] == '\0') {
        MessageBox(gMainWindow, "Note that all the RDAS are ZERO.", "GRAPHIC REPORT MESSAGE", kUntaskedMessageStyle);
    }
}

void Command(HWND dialog, int command, int notification) {
    switch (command) {
    case kNameSearchCommand:
        if (ListFoodsByName(dialog, "Type in at least 3 letters into FoodName.", kFillFailure)) {
            SelectFirstFood(dialog);
        }
        return;
    // Any notification from the name field marks the list as a name search; ListFoodsByName relies
    // on this, as it sorts by gCurrentCategory without setting it.
    case kFoodNameField: gCurrentCategory = kCategoryOfNameSearch; return;
    case kCategoryListBox:
        if (notification == LBN_SELCHANGE) {
            gSavedCategory = ListSelectedCategory(dialog, kFillFailure);
            SelectFirstFood(dialog);
        }
        return;
    case kQuickSearchButton:
    case kCompleteSearchButton: ChooseSearchMode(dialog, command); return;
    case kSortButton:
        SortListOnView(dialog, kFillFailure);
        // The sort dialog changes the current criterion and order, which Open overwrites from the
        // saved pair, so they are saved here.
        gSavedSortCriterion = gSortCriterion;
        gSavedSortOrder = gSortOrder;
        return;
    case kPrintListButton: PrintWholeList(dialog); return;
    case kViewNutrientsButton: ViewNutrients(dialog); return;
    case kDoneButton:
        // Done forgets the category but keeps the sort, whereas leaving through the nutrient view
        // keeps both.
        gSavedCategory = 0;
        EndDialog(dialog, kDoneButton);
        return;
    default: return;
    }
}
}  // namespace

BOOL FOODSEARCHDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    switch (message) {
    case WM_INITDIALOG: Open(dialog); return TRUE;
    case WM_COMMAND: Command(dialog, GET_WM_COMMAND_ID(wParam), GET_WM_COMMAND_CMD(wParam)); return TRUE;
    default: return FALSE;
    }
}

void ViewFoods(HWND window) {
    OpenDialog("FOODSEARCH", FOODSEARCHDIALOGPROC, window);
    // Reached only once the modal dialog has closed, whichever button ended it.
    RefreshReportView();
}
