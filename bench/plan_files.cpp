// The plan files and totals: opening and saving a plan in a mealplan.dbs of 1,000 plans, the
// totals of a full 89-row week, and the editor's totals as cells are typed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "common/text_helpers.h"
#include "plans/exercise_list.h"
#include "plans/plan_dialogs.h"
#include "plans/plan_files.h"
#include "plans/plan_record_bytes.h"
#include "plans/plan_totals.h"
#include "support/user_dialog_harness.h"
#include "support/working_directory.h"
#include "user/user_record.h"

namespace {
constexpr int kPlans = 1000;

std::string NameOf(int index) { return "Plan " + std::to_string(index); }

// A full week: 89 rows, every day typed.
PlanRecord FullWeek(const std::string& name) {
    PlanRecord plan{};
    std::strncpy(plan.name, name.c_str(), kPlanNameSize - 1);
    plan.rowCount = kPlanRowsFilled;
    for (int row = 0; row < kPlanRowsFilled; ++row) {
        std::snprintf(plan.rowText[row], kPlanRowTextSize, "Food number %d [1 cup]", row);
        plan.unitCalories[row] = 100.0f + static_cast<float>(row);
        for (int day = 0; day < kPlanDays; ++day) std::snprintf(plan.amount[row][day], kPlanAmountSize, "%d", day);
    }
    return plan;
}

std::string PlanFile() {
    std::string bytes;
    PlanRecordBytes record;
    for (int i = 0; i < kPlans; ++i) {
        EncodePlan(FullWeek(NameOf(i)), record);
        bytes.append(record.begin(), record.end());
    }
    return bytes;
}

// The last plan is the one a search reads every record for.
void BM_OpenPlan(benchmark::State& state) {
    WorkingDirectory directory;
    WorkingDirectory::Write(kMealPlanFileName, PlanFile());
    gPlanKind = WeekMealPlan;
    const std::string last = NameOf(kPlans - 1);
    for (auto _ : state) benchmark::DoNotOptimize(OpenPlan(last));
}
BENCHMARK(BM_OpenPlan)->Unit(benchmark::kMillisecond);

// A stored plan saved again: the whole file is copied with the record replaced in place.
void BM_SavePlan(benchmark::State& state) {
    WorkingDirectory directory;
    WorkingDirectory::Write(kMealPlanFileName, PlanFile());
    gPlanKind = WeekMealPlan;
    gPlan = FullWeek(NameOf(kPlans / 2));
    gOpenedPlan.clear();  // a fresh folder each run: what an earlier run saved is no other window's
    for (auto _ : state) {
        gPlan.unitCalories[0] += 1.0f;
        benchmark::DoNotOptimize(SavePlan());
    }
}
BENCHMARK(BM_SavePlan)->Unit(benchmark::kMillisecond);

void BM_PlanNameIsFree(benchmark::State& state) {
    WorkingDirectory directory;
    WorkingDirectory::Write(kMealPlanFileName, PlanFile());
    gPlanKind = WeekMealPlan;
    for (auto _ : state) benchmark::DoNotOptimize(PlanNameIsFree("A new plan"));
}
BENCHMARK(BM_PlanNameIsFree)->Unit(benchmark::kMillisecond);

// What a full recalculation sums: the week and each of its days.
void BM_RecalcTotals_FullMealWeek(benchmark::State& state) {
    gPlanKind = WeekMealPlan;
    gPlan = FullWeek("Full");
    for (auto _ : state) {
        int sum = SumMealCalories(0, kPlanDays - 1);
        for (int day = 0; day < kPlanDays; ++day) sum += SumMealCalories(day, day);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_RecalcTotals_FullMealWeek)->Unit(benchmark::kMicrosecond);

// Exercise rows look their rate up by name in the list of 133.
void BM_RecalcTotals_FullExerciseWeek(benchmark::State& state) {
    WorkingDirectory directory;
    WorkingDirectory::CopyData(kExerciseFileAlphabetical);
    LoadExerciseList(kExerciseOrderAlphabetical);
    gPlanKind = WeekExercisePlan;
    gPlan = FullWeek("Full");
    for (int row = 0; row < kPlanRowsFilled; ++row) {
        CopyInto(gPlan.rowText[row], ExerciseRowText(gExerciseList[row].name, 1.0f));
    }
    gUser.weight = 150.0f;
    for (auto _ : state) {
        int sum = SumExerciseCalories(0, kPlanDays - 1);
        for (int day = 0; day < kPlanDays; ++day) sum += SumExerciseCalories(day, day);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_RecalcTotals_FullExerciseWeek)->Unit(benchmark::kMicrosecond);

// The week editor on a full plan, a cell typed over and over: the time of a run divided by its
// keystrokes, the planner's start included, is what one keystroke costs at most.
void BM_EditorKeystrokes_FullMealWeek(benchmark::State& state) {
    PlannerDirectory directory;
    constexpr int kKeystrokes = 500;
    std::string script;
    for (int i = 0; i < kKeystrokes; ++i) {
        script += "type " + std::to_string(470 + i % 49) + " \"" + std::to_string(i % 9) + "\"\n";
    }
    script += "click 2\n";
    for (auto _ : state) {
        UserDialogRun run = RunUserDialog("MealPlan", PLANDIALOGPROC, script, [] {
            gPlanKind = WeekMealPlan;
            gPlan = FullWeek("Full");
        });
        if (run.exitCode != 0) state.SkipWithError(run.diagnostics.c_str());
    }
    state.SetItemsProcessed(state.iterations() * kKeystrokes);
}
BENCHMARK(BM_EditorKeystrokes_FullMealWeek)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
