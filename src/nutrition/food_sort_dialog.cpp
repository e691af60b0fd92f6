/*
 * Lets the user choose the sort criterion and order, with radio buttons whose ids are the
 * criterion and order values themselves. Clicks only move the check marks; Done reads them into
 * the shared sort variables and sorts the current list before closing. The opener then has only to
 * redraw.
 */
#include "nutrition/food_sort_dialog.h"

#include "nutrition/food_sort.h"
#include "nutrition/sort_table.h"
#include "platform/windows.h"

namespace {
constexpr int kDoneButton = 1;
constexpr int kCancelButton = 2;

bool IsCriterionButton(int id) { return id >= kSortFirstNutrient && id <= kSortAlphabetical; }
bool IsOrderButton(int id) { return id == kSortLowToHigh || id == kSortHighToLow; }

void Done(HWND dialog) {
    // The first checked button wins; with none checked gSortCriterion keeps its value.
    for (int button = kSortFirstNutrient; button <= kSortAlphabetical; ++button) {
        if (IsDlgButtonChecked(dialog, button) != 0) {
            gSortCriterion = button;
            break;
        }
    }
    // Anything but a checked low-to-high button counts as high to low.
    gSortOrder = IsDlgButtonChecked(dialog, kSortLowToHigh) != 0 ? kSortLowToHigh : kSortHighToLow;
    HCURSOR previous = SetCursor(LoadCursor(HINSTANCE(), IDC_WAIT));
    SortFoods(gCurrentCategory, gSortCriterion, gSortOrder);
    SetCursor(previous);
    EndDialog(dialog, kDoneButton);
}
}  // namespace

BOOL FOODSORTDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    switch (message) {
    case WM_INITDIALOG:
        CheckRadioButton(dialog, kSortFirstNutrient, kSortAlphabetical, gSortCriterion);
        CheckRadioButton(dialog, kSortLowToHigh, kSortHighToLow, gSortOrder);
        return TRUE;
    case WM_COMMAND: {
        const int command = GET_WM_COMMAND_ID(wParam);
        if (command == kDoneButton) {
            Done(dialog);
            return TRUE;
        }
        if (command == kCancelButton) {
            // The shared sort variables and gFoodList have not been touched, so cancelling has
            // nothing to restore.
            EndDialog(dialog, kCancelButton);
            return TRUE;
        }
        if (IsCriterionButton(command)) {
            // The call clears every button in the id range, so the criterion ids must stay
            // consecutive and apart from the order ids.
            CheckRadioButton(dialog, kSortFirstNutrient, kSortAlphabetical, command);
            return TRUE;
        }
        if (IsOrderButton(command)) {
            CheckRadioButton(dialog, kSortLowToHigh, kSortHighToLow, command);
            return TRUE;
        }
        return FALSE;
    }
    default: return FALSE;
    }
}
