/*
 * Runs the day plan dialog, for meals or for exercise, by handing its messages to the shared plan
 * editor along with the functions that load and save the day's plan.
 */
#include <string>

#include "common/error_box.h"
#include "plans/plan_controls.h"
#include "plans/plan_dialogs.h"
#include "plans/plan_editor.h"
#include "plans/plan_files.h"
#include "platform/windows.h"
#include "user/user_record.h"

namespace {
// The day plan comes from its file at every opening.
void LoadAndSetCaption(HWND dialog) {
    LoadDayPlan();
    if (!GetDlgItem(dialog, kPlanScrollBar)) {
        ShowError("Error getting hwndScroll", dialog);
    }
    // Any kind but DayMealPlan gets the exercise caption and the expenditure target; a target of
    // 2000 ends the caption with "[Target cal: 2000]".
    const bool meal = gPlanKind == DayMealPlan;
    SetWindowText(dialog, std::string(meal ? "DAY'S MEAL PLAN [Target cal: " : "DAY'S EXERCISE PLAN [Target cal: ") +
                              std::to_string(meal ? gUser.targetIntake : gUser.targetExpenditure) + "]");
}

constexpr PlanEditorKind kDayEditor{LoadAndSetCaption, SaveDayPlan};
}  // namespace

BOOL DAYPLANDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return PlanEditorMessage(dialog, message, wParam, lParam, kDayEditor);
}
