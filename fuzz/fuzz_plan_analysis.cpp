// The fuzzed bytes hold a meal plan record and an exercise plan record, separated by "\n--\n",
// decoded as the plan files would be (damage and all): the meal plan's report and nutrients, the
// day and week totals, the weight report and the plan totals the editors show.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "analysis/plan_report.h"
#include "analysis/weight_report.h"
#include "analysis/weight_totals.h"
#include "common/report.h"
#include "fuzz_check.h"
#include "input_parts.h"
#include "plans/plan_record_bytes.h"
#include "plans/plan_table.h"
#include "plans/plan_totals.h"
#include "user/user_record.h"
#include "user_choice.h"

namespace {
void DecodeInto(std::string_view bytes, PlanKind kind) {
    PlanRecordBytes record{};
    if (!bytes.empty()) std::memcpy(record.data(), bytes.data(), std::min(bytes.size(), record.size()));
    DecodePlan(record, gPlan);
    gPlanKind = kind;
}

void RequireReportInBounds() {
    Require(gReport.lineCount >= 0 && gReport.lineCount <= kReportLines, "the report stays in its buffer");
    for (int line = 0; line < gReport.lineCount; ++line) {
        Require(strnlen(gReport.lines[line], kReportLineSize) < kReportLineSize, "report lines are terminated");
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EnterScratchDirectory();
    const ChosenInput input = SplitChoice(data, size);
    const auto parts = SplitParts(input.data, input.size, 2);
    const bool week = (input.choice & 1) != 0;
    const WeightPeriod period = week ? WeightPeriod::Week : WeightPeriod::Day;
    gUser = UserRecord{};
    std::strcpy(gUser.name, "Fuzz");
    gUser.weight = (input.choice & 2) ? 150.0f : 0.0f;
    gUser.age = 30.0f;
    gUser.weightGoal = static_cast<float>(static_cast<int>(input.choice >> 2) - 32) / 4.0f;

    WeightSums sums;
    ClearDayTotals();
    DecodeInto(parts[0], week ? WeekMealPlan : DayMealPlan);
    SumMealCalories(0, week ? 6 : 0);
    PlanToBuffer();
    RequireReportInBounds();
    AddPlannedIntake(period, sums);

    DecodeInto(parts[1], week ? WeekExercisePlan : DayExercisePlan);
    SumExerciseCalories(0, week ? 6 : 0);
    RestingCaloriesPerDay();
    PlanToBuffer();
    RequireReportInBounds();
    AddPlannedExpenditure(period, sums);

    WriteWeightReport(period, sums);
    RequireReportInBounds();
    return 0;
}
