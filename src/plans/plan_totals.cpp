#include "plans/plan_totals.h"

#include "common/text_helpers.h"
#include "plans/exercise_list.h"
#include "plans/plan_table.h"
#include "user/energy_targets.h"
#include "user/user_record.h"

namespace {
constexpr std::size_t kExerciseNameBlanks = 2;
constexpr double kPoundsPerKilogram = 2.2;

// Day plans have their one amount in day 0, whatever range is asked for. `rowValue` is read once
// a row, `term` makes the calories of one amount from it.
template <class RowValue, class Term>
int SumOverPlan(int firstDay, int lastDay, RowValue rowValue, Term term) {
    if (IsDayPlan(gPlanKind)) firstDay = lastDay = 0;
    float sum = 0.0f;
    for (int row = 0; row < gPlan.rowCount; ++row) {
        const float value = rowValue(row);
        for (int day = firstDay; day <= lastDay; ++day) {
            sum += term(value, PlanAmount(row, day));
        }
    }
    return TruncateToInt(sum);
}
}  // namespace

int SumMealCalories(int firstDay, int lastDay) {
    return SumOverPlan(
        firstDay, lastDay, [](int row) { return gPlan.unitCalories[row]; },
        [](float unitCalories, float servings) { return unitCalories * servings; });
}

int SumExerciseCalories(int firstDay, int lastDay) {
    return SumOverPlan(
        firstDay, lastDay,
        [](int row) { return ExerciseRate(NameBeforeLastBracket(gPlan.rowText[row], kExerciseNameBlanks)); },
        [](float rate, float minutes) { return minutes * rate * gUser.weight / kPoundsPerKilogram; });
}

int RestingCaloriesPerDay() { return TruncateToInt(RestingMetabolicRate()); }
