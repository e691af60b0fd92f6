// The analyses with full plans: a week meal plan of 89 shipped foods reported and charted, a week
// weight analysis of 89 meal rows against 89 exercise rows, and a repaint of one chart column as
// a sideways scroll uncovers it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "analysis/nutrient_graph.h"
#include "analysis/plan_report.h"
#include "analysis/weight_report.h"
#include "analysis/weight_totals.h"
#include "common/report.h"
#include "common/text_helpers.h"
#include "nutrition/food_files.h"
#include "nutrition/food_record.h"
#include "plans/exercise_list.h"
#include "plans/plan_food_rows.h"
#include "plans/plan_table.h"
#include "platform/blank_canvas.h"
#include "platform/device_context.h"
#include "platform/fake_driver.h"
#include "shell/session.h"
#include "support/typical_user.h"
#include "support/working_directory.h"
#include "user/rdas.h"
#include "user/user_record.h"

namespace {
// Draws nothing: what is measured is the painter, not a display.
class NullCanvas final : public BlankCanvas<> {
public:
    // Every character is 8 wide and 16 high whatever the font, so a label of 10 characters
    // measures 80 by 16 and the layout does not depend on installed fonts.
    SIZE textExtent(std::string_view text, const FontSpec&) override {
        return SIZE{8 * static_cast<int>(text.size()), 16};
    }
    // Keeps to the same 8 by 16 cell as textExtent, so that both ways of measuring text agree.
    TEXTMETRIC textMetrics(const FontSpec&) override {
        TEXTMETRIC metrics;
        metrics.tmHeight = 16;
        metrics.tmAveCharWidth = 8;
        return metrics;
    }
    int deviceCaps(int) override { return 768; }
};

constexpr int kColumnWidth = 48;
constexpr int kClientWidth = 800;
constexpr int kClientHeight = 580;
constexpr int kTop = 48;

// The planner's tables as a session starts, the shipped foods, a typical user and the week's
// plans of 89 rows each, every day of them filled.
class FullWeek {
public:
    // The driver is set and the data files are copied before InitSession runs; MealPlan later
    // reads the copied food file.
    FullWeek() {
        SetDriver(&driver_);
        WorkingDirectory::CopyData(kFoodFileName);
        WorkingDirectory::CopyData("exercise.alf");
        WorkingDirectory::CopyData("exercise.seq");
        InitSession();
        gUser = TypicalUser();
        // Entry 0 is left alone; entry 1 becomes 10, entry 2 becomes 20 and so on.
        for (int i = 1; i < kNutrientCount; ++i) gRdas[i] = static_cast<float>(10 * i);
        // Both builders fill the one global gPlan and return it, so the meal plan has to be stored
        // before ExercisePlan clears it.
        meals_ = MealPlan();
        exercises_ = ExercisePlan();
    }
    // Runs before driver_ is destroyed, so the global pointer is not left on a dead object.
    ~FullWeek() { SetDriver(nullptr); }

    const PlanRecord& meals() const { return meals_; }
    const PlanRecord& exercises() const { return exercises_; }
    bool quiet() const { return driver_.messageBoxes.empty(); }

private:
    // Amounts cycle through 1, 2 and 3, never 0: row 2 gets 3 on day 0, then 1, then 2.
    static void FillAmounts(int row) {
        for (int day = 0; day < kPlanDays; ++day)
            FormatInto(gPlan.amount[row][day], kPlanAmountSize, "%d", 1 + (row + day) % 3);
    }

    static PlanRecord MealPlan() {
        gPlanKind = WeekMealPlan;
        ClearPlan();
        const std::string foods = WorkingDirectory::Read(kFoodFileName);
        // Each step moves start to the byte after the next newline; the loop ends at the end of
        // the text or once the plan has its rows.
        for (std::size_t start = 0; start < foods.size() && gPlan.rowCount < kPlanRowsFilled;
             start = foods.find('\n', start) + 1) {
            AddFoodToPlan(ParseFoodName(std::string_view(foods).substr(start)));
        }
        for (int row = 0; row < gPlan.rowCount; ++row) FillAmounts(row);
        return gPlan;
    }

    static PlanRecord ExercisePlan() {
        ClearPlan();
        for (int row = 0; row < kPlanRowsFilled; ++row) {
            FormatInto(gPlan.rowText[row], kPlanRowTextSize, "%s  [1.00 cal/min]", gExerciseList[row].name);
            FillAmounts(row);
        }
        // The rows are written straight into gPlan, so their count is set by hand.
        gPlan.rowCount = kPlanRowsFilled;
        return gPlan;
    }

    WorkingDirectory directory_;
    FakeDriver driver_;
    PlanRecord meals_;
    PlanRecord exercises_;
};

void BM_WeekMealPlanReportedAndCharted(benchmark::State& state) {
    FullWeek week;
    NullCanvas canvas;
    HDC dc = NewDeviceContext(DeviceContext::Kind::Window, HWND(), &canvas);
    const RECT window{0, 0, kClientWidth, kClientHeight};
    // The constructor built the exercise plan last, so gPlan still holds that one until the meals
    // are put back.
    gPlan = week.meals();
    gPlanKind = WeekMealPlan;
    for (auto _ : state) {
        PlanToBuffer();
        DrawNutrientGraph(dc,
                          GraphArea{kColumnWidth, kNutrientGraphColumns, kClientWidth, kClientHeight, kTop, 0, window});
        benchmark::DoNotOptimize(gFoodValues);
    }
    FreeDeviceContext(dc);
    // A message box or a short plan turns the result into an error, as its time would stand for
    // less work.
    if (!week.quiet() || week.meals().rowCount != kPlanRowsFilled) state.SkipWithError("the plan was not whole");
}
BENCHMARK(BM_WeekMealPlanReportedAndCharted)->Unit(benchmark::kMicrosecond);

void BM_WeekWeightAnalysis(benchmark::State& state) {
    FullWeek week;
    for (auto _ : state) {
        // Fresh sums and cleared day totals keep one iteration from adding to the last. Both plan
        // copies are inside the timed loop.
        WeightSums sums;
        ClearDayTotals();
        gPlan = week.meals();
        AddPlannedIntake(WeightPeriod::Week, sums);
        gPlan = week.exercises();
        AddPlannedExpenditure(WeightPeriod::Week, sums);
        WriteWeightReport(WeightPeriod::Week, sums);
        benchmark::DoNotOptimize(gReport);
    }
}
BENCHMARK(BM_WeekWeightAnalysis)->Unit(benchmark::kMicrosecond);

// One step right at position 10: the strip of the last column and, by the bound, the next.
void BM_NutrientChartStripRepaint(benchmark::State& state) {
    FullWeek week;
    NullCanvas canvas;
    HDC dc = NewDeviceContext(DeviceContext::Kind::Window, HWND(), &canvas);
    gPlan = week.meals();
    // Done once, outside the loop, so only the painting is timed.
    PlanToBuffer();
    // Spans x from 752 to 800 and y from 48 to 580.
    const RECT strip{kClientWidth - kColumnWidth, kTop, kClientWidth, kClientHeight};
    for (auto _ : state) {
        DrawNutrientGraph(dc,
                          GraphArea{kColumnWidth, kNutrientGraphColumns, kClientWidth, kClientHeight, kTop, 10, strip});
        // Makes the compiler treat memory as read and written here, so the painter's stores are
        // not dropped.
        benchmark::ClobberMemory();
    }
    FreeDeviceContext(dc);
}
BENCHMARK(BM_NutrientChartStripRepaint)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
