#include <string>

#include "plans/plan_controls.h"
#include "plans/plan_dialogs.h"
#include "plans/plan_editor.h"
#include "plans/plan_files.h"
#include "platform/windows.h"
#include "user/user_record.h"

namespace {
void Open(HWND dialog) {
    LoadDayPlan();
    if (!GetDlgItem(dialog, kPlanScrollBar)) {
        MessageBox(dialog, "Error getting hwndScroll", "Quorvin ERROR", MB_ICONEXCLAMATION | MB_TASKMODAL);
    }
    const bool meal = gPlanKind == DayMealPlan;
    SetWindowText(dialog, std::string(meal ? "DAY'S MEAL PLAN [Target cal: " : "DAY'S EXERCISE PLAN [Target cal: ") +
                              std::to_string(meal ? gUser.targetIntake : gUser.targetExpenditure) + "]");
    OpenPlanEditor(dialog);
}

void Save(HWND dialog) {
    StorePlanForSaving(dialog);
    SaveDayPlan();
    EndDialog(dialog, kPlanSaveButton);
}
}  // namespace

BOOL DAYPLANDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    switch (message) {
    case WM_INITDIALOG: Open(dialog); return TRUE;
    case WM_VSCROLL: ScrollPlanEditor(dialog, GET_WM_SCROLL_CODE(wParam), GET_WM_SCROLL_POS(wParam)); return TRUE;
    case WM_COMMAND: {
        const int command = GET_WM_COMMAND_ID(wParam);
        if (PlanCellNotified(dialog, command, GET_WM_COMMAND_CMD(wParam))) return TRUE;
        switch (command) {
        case kPlanSaveButton: Save(dialog); return TRUE;
        case kPlanClearButton: ClearPlanEditor(dialog); return TRUE;
        default: return PlanEditorCommand(dialog, command) ? TRUE : FALSE;
        }
    }
    default: return FALSE;
    }
}
