#include "plans/plan_table.h"

#include <cstring>
#include <string_view>

#include "common/record_bytes.h"
#include "common/text_helpers.h"

PlanRecord gPlan;
std::int16_t gPlanKind = WeekMealPlan;

void ClearPlan() { gPlan = PlanRecord{}; }

void BlankPlanRow(PlanRecord& plan, int row) {
    plan.unitCalories[row] = 0.0f;
    std::memset(plan.rowText[row], 0, sizeof plan.rowText[row]);
    std::memset(plan.amount[row], 0, sizeof plan.amount[row]);
}

// Three characters hold at most 999 servings or minutes; "1e9" is no amount a person means.
constexpr double kMostAmount = 999.0;

float PlanAmount(int row, int day) {
    const double number = LeadingNumber(StoredText(gPlan.amount[row][day]));
    return number > 0.0 && number <= kMostAmount ? static_cast<float>(number) : 0.0f;
}
