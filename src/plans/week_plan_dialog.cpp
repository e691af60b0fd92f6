#include <string>

#include "plans/plan_controls.h"
#include "plans/plan_dialogs.h"
#include "plans/plan_editor.h"
#include "plans/plan_files.h"
#include "platform/windows.h"
#include "user/user_record.h"

namespace {
void Open(HWND dialog) {
    const bool meal = gPlanKind == WeekMealPlan;
    SetWindowText(dialog, std::string(meal ? "WEEK'S MEAL PLAN  [" : "WEEK'S EXERCISE PLAN  [") + gPlan.name +
                              "] [Target calories/day: " +
                              std::to_string(meal ? gUser.targetIntake : gUser.targetExpenditure) + "]");
    OpenPlanEditor(dialog);
}

void Save(HWND dialog) {
    StorePlanForSaving(dialog);
    SavePlan();
    EndDialog(dialog, kPlanSaveButton);
}
}  // namespace

BOOL PLANDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    switch (message) {
    case WM_INITDIALOG: Open(dialog); return TRUE;
    case WM_VSCROLL: ScrollPlanEditor(dialog, GET_WM_SCROLL_CODE(wParam), GET_WM_SCROLL_POS(wParam)); return TRUE;
    case WM_COMMAND: {
        const int command = GET_WM_COMMAND_ID(wParam);
        if (PlanCellNotified(dialog, command, GET_WM_COMMAND_CMD(wParam))) return TRUE;
        if (command == kPlanSaveButton) {
            Save(dialog);
            return TRUE;
        }
        return PlanEditorCommand(dialog, command) ? TRUE : FALSE;
    }
    default: return FALSE;
    }
}
