/*
 * Compares planned eating with planned exercise. A meal plan and then an exercise plan pass
 * through the same gPlan, and each is added to the sums and has its name put in a title before the
 * next load replaces it. WriteWeightReport then works from the sums, and the report view opens
 * unless a plan was missing.
 */
#include "analysis/weight_analysis.h"

#include <cstring>
#include <string>

#include "analysis/weight_report.h"
#include "analysis/weight_totals.h"
#include "common/dialogs.h"
#include "common/menu_commands.h"
#include "common/record_bytes.h"
#include "common/report_view.h"
#include "common/report_view_state.h"
#include "common/text_helpers.h"
#include "plans/plan_files.h"
#include "plans/plan_name_dialogs.h"
#include "plans/plan_table.h"

namespace {
// The plan of `kind` into gPlan: a week's as chosen in OPEN_PLAN, the day's from its file. False
// when there is none.
bool LoadPlan(HWND window, PlanKind kind) {
    // Set before loading, because neither the dialog nor LoadDayPlan is passed the kind.
    gPlanKind = kind;
    if (IsDayPlan(kind)) {
        LoadDayPlan();
    } else {
        OpenDialog("OPEN_PLAN", PLANOPENDIALOGPROC, window);
    }
    return gPlan.name[0] != '\0';
}

void TitleWithPlanName(char (&title)[kReportTitleSize], const char* format) {
    // The %s in the format needs terminated text, which the string's c_str supplies.
    std::string name(StoredText(gPlan.name));
    FormatInto(title, sizeof title, format, name.c_str());
}
}  // namespace

int WeightAnalysis(HWND window, UINT command) {
    bool week = command == CmdWeekWeightGoals;
    WeightPeriod period = week ? WeightPeriod::Week : WeightPeriod::Day;
    WeightSums sums;
    // Cleared before the first plan is asked for, so a cancelled analysis does not keep the totals
    // of an earlier one.
    ClearDayTotals();
    if (!LoadPlan(window, week ? WeekMealPlan : DayMealPlan)) return kWeightAnalysisCancelled;
    // If the exercise plan is then cancelled, this title has already changed while the report has
    // not been written.
    TitleWithPlanName(gReportTitle, "MEAL PLAN: %s");
    AddPlannedIntake(period, sums);
    // The exercise plan takes the meal plan's place in gPlan.
    if (!LoadPlan(window, week ? WeekExercisePlan : DayExercisePlan)) return kWeightAnalysisCancelled;
    TitleWithPlanName(gReportSubtitle, "EXERCISE PLAN: %s");
    AddPlannedExpenditure(period, sums);
    WriteWeightReport(period, sums);
    return 0;
}

void AnalyseWeightGoals(HWND window, UINT command) {
    if (WeightAnalysis(window, command) == kWeightAnalysisCancelled) return;
    if (command == CmdWeekWeightGoals) {
        EnterReportView(CmdReportGraphic, ReportKind::WeekWeight);
    } else {
        EnterReportView(CmdReportText, ReportKind::DayWeight);
    }
}
