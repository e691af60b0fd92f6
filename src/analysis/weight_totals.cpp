/*
 * Adds the plan in gPlan into the day arrays and the period's sums. Everything here accumulates,
 * so ClearDayTotals and fresh sums must come before the two Add functions, and each of these runs
 * once per analysis. Both read gPlan, which has to hold the meal plan for one call and the
 * exercise plan for the other.
 */
#include "analysis/weight_totals.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "analysis/weight_graph.h"
#include "common/record_bytes.h"
#include "common/text_helpers.h"
#include "plans/exercise_list.h"
#include "plans/plan_table.h"
#include "user/energy_targets.h"
#include "user/user_record.h"

namespace {
constexpr double kPoundsPerKilogram = 2.2;
constexpr std::size_t kExerciseNameBlanks = 2;

// A damaged plan file may hold a row's calories as no number; that row adds nothing.
double FiniteOrZero(float value) { return std::isfinite(value) ? value : 0.0; }
}  // namespace

int DaysOf(WeightPeriod period) { return period == WeightPeriod::Week ? kWeekDays : 1; }

void ClearDayTotals() {
    std::fill(std::begin(gDayIntake), std::end(gDayIntake), 0.0f);
    std::fill(std::begin(gDayExpenditure), std::end(gDayExpenditure), 0.0f);
}

void AddPlannedIntake(WeightPeriod period, WeightSums& sums) {
    for (int row = 0; row < gPlan.rowCount; ++row) {
        double unitCalories = FiniteOrZero(gPlan.unitCalories[row]);
        for (int day = 0; day < DaysOf(period); ++day) {
            float calories = static_cast<float>(unitCalories * PlanAmount(row, day));
            gDayIntake[day] += calories;
            sums.intake += calories;
        }
    }
}

void AddPlannedExpenditure(WeightPeriod period, WeightSums& sums) {
    for (int row = 0; row < gPlan.rowCount; ++row) {
        const auto& text = gPlan.rowText[row];
        std::string_view name = NameBeforeLastBracket(StoredText(text), kExerciseNameBlanks);
        double rate = ExerciseRate(name);
        for (int day = 0; day < DaysOf(period); ++day) {
            // The weight is stored in pounds and the rate applies per kilogram: 154 pounds make 70
            // kg, so an amount of 2 at a rate of 3 adds 420 calories.
            gDayExpenditure[day] += static_cast<float>(PlanAmount(row, day) * rate * gUser.weight / kPoundsPerKilogram);
        }
    }
    // Added once a day, outside the row loop, so a plan without rows still counts it. The sum
    // takes each day only when it is complete.
    float resting = RestingMetabolicRate();
    for (int day = 0; day < DaysOf(period); ++day) {
        gDayExpenditure[day] += resting;
        sums.expenditure += gDayExpenditure[day];
    }
}
