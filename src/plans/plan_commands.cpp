/*
 * Carries out the plan menu commands by setting gPlanKind and then opening dialogs in turn. The
 * kind has to be set first, because the dialogs and the file code read it to choose files,
 * captions and controls. For week plans the name dialog comes before the editor, and gPlan.name
 * carries the outcome between them.
 */
#include "plans/plan_commands.h"

#include "common/dialogs.h"
#include "common/menu_commands.h"
#include "common/report_view.h"
#include "plans/exercise_dialog.h"
#include "plans/plan_dialogs.h"
#include "plans/plan_name_dialogs.h"
#include "plans/plan_table.h"

namespace {
const char* WeekEditorName() { return gPlanKind == WeekMealPlan ? "MealPlan" : "Exercise_Plan"; }

void NewWeekPlan(HWND window, PlanKind kind) {
    gPlanKind = kind;
    ClearPlan();
    OpenDialog("PLAN_NEWNAME", PLANNEWNAMEDIALOGPROC, window);
    // An empty name means that no plan was named, so the editor does not open.
    if (gPlan.name[0] != '\0') OpenDialog(WeekEditorName(), PLANDIALOGPROC, window);
}

void OpenWeekPlan(HWND window, PlanKind kind) {
    gPlanKind = kind;
    OpenDialog("OPEN_PLAN", PLANOPENDIALOGPROC, window);
    if (gPlan.name[0] != '\0') OpenDialog(WeekEditorName(), PLANDIALOGPROC, window);
    // Runs whether or not a plan was opened.
    RefreshReportView();
}

void EditDayPlan(HWND window, PlanKind kind) {
    gPlanKind = kind;
    OpenDialog(kind == DayMealPlan ? "DAYMEAL" : "DAYEXERCISE", DAYPLANDIALOGPROC, window);
}
}  // namespace

void HandlePlanCommand(HWND window, UINT command) {
    switch (command) {
    case CmdDayExercisePlan: EditDayPlan(window, DayExercisePlan); return;
    case CmdViewExerciseList: OpenDialog("EXERCISE_VIEW", EXERCISESEARCHDIALOGPROC, window); return;
    case CmdNewWeekExercisePlan: NewWeekPlan(window, WeekExercisePlan); return;
    case CmdOpenWeekExercisePlan: OpenWeekPlan(window, WeekExercisePlan); return;
    case CmdDayMealPlan: EditDayPlan(window, DayMealPlan); return;
    case CmdNewWeekMealPlan: NewWeekPlan(window, WeekMealPlan); return;
    case CmdOpenWeekMealPlan: OpenWeekPlan(window, WeekMealPlan); return;
    default: return;
    }
}
