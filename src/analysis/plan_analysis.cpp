/*
 * Analyses a day's or a week's meal plan. The plan is loaded into gPlan, PlanToBuffer writes its
 * report and leaves the nutrient amounts in gFoodValues, and the report view then opens on the
 * graph of those amounts. The report must therefore be written before the view is entered.
 */
#include "analysis/plan_analysis.h"

#include "analysis/plan_report.h"
#include "common/dialogs.h"
#include "common/error_box.h"
#include "common/menu_commands.h"
#include "common/report_view.h"
#include "common/report_view_state.h"
#include "common/text_helpers.h"
#include "plans/plan_editor.h"
#include "plans/plan_files.h"
#include "plans/plan_name_dialogs.h"
#include "plans/plan_table.h"
#include "platform/windows.h"

namespace {
// The plan to analyse in gPlan; false when none was chosen.
bool LoadMealPlan(HWND window, UINT command) {
    // An empty plan name after the dialog means that none was chosen. The day's plan is not tested
    // here; an empty one is stopped by the row count in AnalyseMealPlan.
    if (command == CmdAnalyseWeekMealPlan) {
        gPlanKind = WeekMealPlan;
        OpenDialog("OPEN_PLAN", PLANOPENDIALOGPROC, window);
        return gPlan.name[0] != '\0';
    }
    gPlanKind = DayMealPlan;
    LoadDayPlan();
    return true;
}

void SetTitles() {
    if (gPlanKind == WeekMealPlan) {
        FormatInto(gReportTitle, sizeof gReportTitle, "MEAL PLAN: %s", gPlan.name);
        CopyInto(gReportSubtitle, "AVERAGE DAILY NUTRIENTS (%RDAs)");
    } else {
        CopyInto(gReportTitle, "ONE DAY");
        CopyInto(gReportSubtitle, "MEAL PLAN NUTRIENTS (%RDAs)");
    }
}
}  // namespace

void AnalyseMealPlan(HWND window, UINT command) {
    if (!LoadMealPlan(window, command)) return;
    if (gPlan.rowCount == 0) {
        ShowError("Meal Plan is EMPTY.", window);
        return;
    }
    HCURSOR previous = SetCursor(LoadCursor(HINSTANCE(), IDC_WAIT));
    // ShowCursor keeps a count, so this call needs its FALSE partner below; a return added in
    // between would upset the balance.
    ShowCursor(TRUE);
    PlanToBuffer();
    SetTitles();
    EnterReportView(CmdReportGraphic, ReportKind::Nutrient);
    ShowCursor(FALSE);
    SetCursor(previous);
}

void ResetPlanAnalysis() { SetPlanReportWriter(PlanToBuffer); }
