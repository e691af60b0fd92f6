// The printed plan of a full 89-row week meal plan with its nutrient breakdown: 89 lookups by
// exact name in the shipped database.
#include <benchmark/benchmark.h>

#include <cctype>
#include <cstring>
#include <string>

#include "analysis/plan_report.h"
#include "common/nutrient_table.h"
#include "common/report.h"
#include "common/text_helpers.h"
#include "nutrition/food_files.h"
#include "nutrition/food_record.h"
#include "plans/plan_table.h"
#include "support/working_directory.h"
#include "user/user_record.h"

namespace {
// Rows for the first shipped foods whose row texts keep their whole names.
void FillWithShippedFoods() {
    const std::string foods = WorkingDirectory::Read(kFoodFileName);
    gPlan = PlanRecord{};
    for (std::size_t start = 0; start < foods.size() && gPlan.rowCount < kPlanRowsFilled;
         start = foods.find('\n', start) + 1) {
        const std::string_view line = std::string_view(foods).substr(start);
        std::string text = ParseFoodName(line) + " [" + ParseServingSize(line) + "]";
        if (text.size() >= kPlanRowTextSize) continue;
        for (std::size_t i = 1; i < text.size(); ++i) text[i] = static_cast<char>(std::tolower(text[i]));
        const int row = gPlan.rowCount++;
        CopyInto(gPlan.rowText[row], text);
        gPlan.unitCalories[row] = ParseCalories(line);
        for (int day = 0; day < kPlanDays; ++day) CopyInto(gPlan.amount[row][day], std::to_string(day % 3));
    }
}

void BM_PlanToBuffer_FullWeekMealPlan(benchmark::State& state) {
    WorkingDirectory directory;
    WorkingDirectory::CopyData(kFoodFileName);
    NoteFoodFileLength();
    BuildNutrientTable();
    std::strcpy(gUser.name, "Bench");
    gPlanKind = WeekMealPlan;
    FillWithShippedFoods();
    if (gPlan.rowCount != kPlanRowsFilled) state.SkipWithError("too few shipped foods");
    for (auto _ : state) {
        PlanToBuffer();
        benchmark::DoNotOptimize(gReport);
    }
}
BENCHMARK(BM_PlanToBuffer_FullWeekMealPlan)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
