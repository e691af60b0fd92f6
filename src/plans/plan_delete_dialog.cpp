/*
 * Lets the user mark plan rows in a list and takes them out of gPlan. The dialog fills the list
 * from the table, turns the selection into one flag a row and passes the flags to RemovePlanRows,
 * which does the removal without any window. Closing by OK or Cancel leaves the plan untouched.
 */
#include "plans/plan_delete_dialog.h"

#include <algorithm>
#include <cstring>

#include "common/error_box.h"
#include "platform/windows.h"

namespace {
constexpr int kRowList = 600;
constexpr int kDeleteButton = 601;

void FillRowList(HWND dialog) {
    HWND list = GetDlgItem(dialog, kRowList);
    for (int row = 0; row < gPlan.rowCount; ++row) {
        if (ListBox_AddString(list, gPlan.rowText[row]) < 0) {
            ShowError("Error filling DELETE LIST", dialog);
            return;
        }
    }
}

void DeleteSelectedRows(HWND dialog) {
    HWND list = GetDlgItem(dialog, kRowList);
    std::array<bool, kPlanRows> doomed{};
    const int listed = std::min<int>(ListBox_GetCount(list), gPlan.rowCount);
    // The list index serves as the row number, so the list must keep the rows in table order.
    for (int row = 0; row < listed; ++row) doomed[row] = ListBox_GetSel(list, row) > 0;
    RemovePlanRows(doomed);
}
}  // namespace

void RemovePlanRows(const std::array<bool, kPlanRows>& doomed) {
    int kept = 0;
    for (int row = 0; row < gPlan.rowCount; ++row) {
        if (doomed[row]) continue;
        // kept never passes row, so each row is read before it can be overwritten. With five rows
        // and 1 and 3 marked, row 2 moves to 1 and row 4 to 2.
        if (kept != row) {
            gPlan.unitCalories[kept] = gPlan.unitCalories[row];
            std::memcpy(gPlan.rowText[kept], gPlan.rowText[row], sizeof gPlan.rowText[row]);
            std::memcpy(gPlan.amount[kept], gPlan.amount[row], sizeof gPlan.amount[row]);
        }
        ++kept;
    }
    // This needs the old count, so rowCount is lowered only afterwards.
    for (int row = kept; row < gPlan.rowCount; ++row) BlankPlanRow(gPlan, row);
    gPlan.rowCount = static_cast<std::int16_t>(kept);
}

BOOL PLANDELETEROWDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    switch (message) {
    case WM_INITDIALOG: FillRowList(dialog); return TRUE;
    case WM_COMMAND:
        switch (GET_WM_COMMAND_ID(wParam)) {
        case kDeleteButton:
            DeleteSelectedRows(dialog);
            EndDialog(dialog, kDeleteButton);
            return TRUE;
        case IDOK:
        case IDCANCEL: EndDialog(dialog, GET_WM_COMMAND_ID(wParam)); return TRUE;
        default: return FALSE;
        }
    default: return FALSE;
    }
}
