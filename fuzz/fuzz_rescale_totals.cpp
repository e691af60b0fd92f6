// The first byte picks the old number of people; the next eight bytes are the new one (a double,
// any bits); the rest is a plan record (decoded as the plan files would) whose rows' first
// 40 units texts become the recipe's units. The units are rescaled and the plan's totals summed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz_check.h"
#include "plans/plan_record_bytes.h"
#include "plans/plan_table.h"
#include "plans/plan_totals.h"
#include "recipes/recipe_rows.h"
#include "recipes/recipe_table.h"
#include "user/user_record.h"
#include "user_choice.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ChosenInput input = SplitChoice(data, size);
    double newServes = 4.0;
    std::size_t used = 0;
    if (input.size >= sizeof newServes) {
        std::memcpy(&newServes, input.data, sizeof newServes);
        used = sizeof newServes;
    }
    PlanRecordBytes record{};
    std::memcpy(record.data(), input.data + used, std::min(input.size - used, record.size()));
    DecodePlan(record, gPlan);

    ClearRecipe();
    gRecipe.ingredientCount = static_cast<std::int16_t>(std::min<int>(gPlan.rowCount, kRecipeIngredients));
    for (int row = 0; row < gRecipe.ingredientCount; ++row) {
        std::memcpy(gRecipe.units[row], gPlan.amount[row][0], sizeof gRecipe.units[row] - 1);
    }
    RescaleUnits(static_cast<int>(input.choice) + 1, newServes);
    for (int row = 0; row < kRecipeIngredients; ++row) {
        Require(strnlen(gRecipe.units[row], kIngredientUnitsSize) < kIngredientUnitsSize, "units stay terminated");
    }

    gUser = UserRecord{};
    gUser.weight = static_cast<float>(input.choice) * 2.0f;
    gUser.age = 30.0f;
    for (PlanKind kind : {WeekMealPlan, DayMealPlan, WeekExercisePlan, DayExercisePlan}) {
        gPlanKind = kind;
        const int last = kind == WeekMealPlan || kind == WeekExercisePlan ? 6 : 0;
        SumMealCalories(0, last);
        SumExerciseCalories(0, last);
    }
    RestingCaloriesPerDay();
    return 0;
}
