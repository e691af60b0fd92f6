/*
 * Supplies the week plans' caption and save function to the shared plan editor, to which the
 * dialog procedure forwards each message. One dialog serves meals and exercise: gPlanKind picks
 * the title and the matching daily target whenever the caption is set.
 */
#include <string>

#include "plans/plan_dialogs.h"
#include "plans/plan_editor.h"
#include "plans/plan_files.h"
#include "platform/windows.h"
#include "user/user_record.h"

namespace {
void SetCaption(HWND dialog) {
    const bool meal = gPlanKind == WeekMealPlan;
    SetWindowText(dialog, std::string(meal ? "WEEK'S MEAL PLAN  [" : "WEEK'S EXERCISE PLAN  [") + gPlan.name +
                              "] [Target calories/day: " +
                              std::to_string(meal ? gUser.targetIntake : gUser.targetExpenditure) + "]");
}

constexpr PlanEditorKind kWeekEditor{SetCaption, SavePlan};
}  // namespace

BOOL PLANDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return PlanEditorMessage(dialog, message, wParam, lParam, kWeekEditor);
}
